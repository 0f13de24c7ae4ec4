// insertAll, insert, insertMax and getMax of the data-access class.
#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"
#include "generators/naming.h"

namespace orvane {

namespace {

// «FieldList» and «MarkList»: the n-th name and the n-th "?" come from the same row.
void BindColumns(Emitter &e, const FieldRows &rows)
{
    // Three rows give "?,?,?". ParameterLines must later get the same rows in the same order, or
    // values would land in the wrong columns.
    QStringList marks;
    for (qsizetype i = 0; i < rows.size(); ++i)
        marks << QStringLiteral("?");
    e.set("FieldList", FieldNameList(rows)).set("MarkList", marks.join(QLatin1Char(',')));
}

// insertAll and insert differ only in their name and in the message line of the inner catch.
enum class Inner { Msg, MsgTight };

// The generated method returns the row count of executeUpdate, not a key; -1 means that an
// SQLException came before that count was known.
QString PlainInsert(const GenerationContext &ctx, const FieldRows &rows, const QString &method, Inner inner)
{
    Emitter e = dao::MethodEmitter(ctx);
    BindColumns(e, rows);
    e.set("Method", method);
    e.line(1, "synchronized public long «Method»(«ClassName» «ClassName»){");
    e.line(3, "log.trace(\"运行到«DaoClassName».insert():\"+«ClassName»);");
    e.line(3, "long lngReturn = -1;");
    dao::InstancePrologue(e);
    e.line(4, "sql=\"insert into «TableName» («FieldList»)values ( «MarkList»)\";");
    e.line(4, "ps = con.prepareStatement(sql);");
    // The marks are the only parameters of this statement, so numbering starts at 1.
    dao::ParameterLines(e, rows, 1);
    e.line(4, "lngReturn =ps.executeUpdate();");
    e.line(4, "ps.close(); ");
    e.line(4, "ps = null; ");
    e.line(3, "} ");
    e.line(3, "catch (SQLException sqlException) {");
    e.line(4, "log.error(sqlException.getMessage()+sql,sqlException);");
    e.line(4, "«AddMessage»; ");
    e.line(3, "} ");
    e.line(3, "finally { ");
    e.line(4, "if (ps != null) { ");
    e.line(5, "try { ");
    e.line(6, "ps.close(); ");
    e.line(5, "} ");
    e.line(5, "catch (SQLException sqlException) { ");
    if (inner == Inner::Msg)
        e.line(5, "«AddMessage»; ");
    else
        e.line(6, "«AddMessage»;");
    e.line(5, "} ");
    e.line(6, "ps=null ;");
    e.line(4, "} ");
    // A connection handed in through the constructor stays open for its owner, who can run further
    // statements on it.
    e.line(4, "if (updateCon == null)  dbConn.freeConnection(con); ");
    e.line(3, "} ");
    e.line(3, "return lngReturn; ");
    e.line(1, "} ");
    return e.text();
}

} // namespace

// The key is among the columns here, so the caller must have set it in the bean.
QString GenerateDaoInsertAll(const GenerationContext &ctx, const FieldRows &allFields)
{
    return PlainInsert(ctx, allFields, QStringLiteral("insertAll"), Inner::Msg);
}

// Takes the rows without the key, so the statement does not name that column and the database has
// to fill it.
QString GenerateDaoInsert(const GenerationContext &ctx, const FieldRows &nonKeyFields)
{
    return PlainInsert(ctx, nonKeyFields, QStringLiteral("insert"), Inner::MsgTight);
}

// The generated insertMax reads the largest key, stores the next one in the bean and inserts the
// bean. The caller can read the new key from the bean afterwards; the return value is only the row
// count, or -1 on an early SQLException.
QString GenerateDaoInsertMax(const GenerationContext &ctx, const FieldRows &nonKeyFields)
{
    Emitter e = dao::MethodEmitter(ctx);
    BindColumns(e, nonKeyFields);
    e.line(1, "synchronized public long insertMax(«ClassName» «ClassName»){");
    e.line(3, "log.trace(\"运行到«DaoClassName».insert():\"+«ClassName»);");
    e.line(3, "ResultSet rs = null;");
    e.line(3, "long lngReturn = -1;");
    dao::InstancePrologue(e);
    e.line(4, "ps = con.prepareStatement(\"SELECT Max(«KeyField») from «TableName» \");");
    e.line(4, "rs = ps.executeQuery(); ");
    // Max gives one row even for an empty table, holding null, which getInt and getLong read as 0.
    // The first key is therefore 1, or "0001" when it is text of length 4.
    e.line(4, "if (rs!=null&&rs.next()){ ");
    // An int or long key counts on from the largest; any other is the next number padded to
    // «KeyLength».
    if (IsIntType(ctx.KeyJavaType))
        e.line(5, "«ClassName».set«KeyField»(rs.getInt(1)+1);");
    else if (IsLongType(ctx.KeyJavaType))
        e.line(5, "«ClassName».set«KeyField»(rs.getLong(1)+1);");
    else
        e.line(5, "«ClassName».set«KeyField»(getMax(rs.getInt(1),«KeyLength»));");
    e.line(4, "}");
    e.line(4, "else");
    // The start values match those of an empty table above: 1 for a number, and getMax(0, …),
    // which adds the 1 itself, for text.
    if (IsIntType(ctx.KeyJavaType) || IsLongType(ctx.KeyJavaType))
        e.line(5, "«ClassName».set«KeyField»(1);");
    else
        e.line(5, "«ClassName».set«KeyField»(getMax(0,«KeyLength»));");
    // The key comes first in the column list, so it is parameter 1 and the other fields are
    // numbered from 2.
    e.line(4, "sql=\"insert into «TableName» («KeyField»,«FieldList»)values ( ?,«MarkList»)\";");
    e.line(4, "ps = con.prepareStatement(sql);");
    // Reads the key back from the bean, so it must follow the lines that set it there.
    e.line(4, "ps.set«KeyAccessor»(1,«ClassName».get«KeyField»());");
    dao::ParameterLines(e, nonKeyFields, 2);
    e.line(4, "lngReturn =ps.executeUpdate();");
    e.line(4, "rs.close();");
    e.line(4, "rs = null;");
    e.line(4, "ps.close(); ");
    e.line(4, "ps = null; ");
    e.line(3, "} ");
    e.line(3, "catch (SQLException sqlException) {");
    e.line(4, "log.error(sqlException.getMessage()+sql,sqlException);");
    e.line(4, "«AddMessage»; ");
    e.line(3, "} ");
    e.line(3, "finally { ");
    e.line(4, "if (rs != null) {");
    e.line(5, "try {");
    e.line(6, "rs.close();");
    e.line(5, "} ");
    e.line(5, "catch (SQLException sqlException) { ");
    e.line(6, "«AddMessage»; ");
    e.line(5, "} ");
    e.line(5, "rs = null; ");
    e.line(4, "} ");
    e.line(4, "if (ps != null) { ");
    e.line(5, "try { ");
    e.line(6, "ps.close(); ");
    e.line(5, "} ");
    e.line(5, "catch (SQLException sqlException) { ");
    e.line(6, "«AddMessage»; ");
    e.line(5, "} ");
    e.line(6, "ps=null ;");
    e.line(4, "} ");
    e.line(4, "if (updateCon == null)  dbConn.freeConnection(con); ");
    e.line(3, "} ");
    e.line(3, "return lngReturn; ");
    e.line(1, "} ");
    return e.text();
}

// The generated getMax adds 1 and pads with zeros on the left: getMax(41, 4) gives "0042". Padding
// keeps text keys of one length in number order, which Max over a text column depends on: "0009"
// sorts before "0010", but "9" after "10". A number longer than Len is returned whole.
QString GenerateDaoGetMax(const GenerationContext &)
{
    Emitter e;
    e.line(1, "public  String getMax(int Num,int Len){");
    e.line(2, "Num++;");
    // temp keeps the unpadded length while str grows. If the loop measured str, "42" with Len 4
    // would stop at "042".
    e.line(2, "String temp=String.valueOf(Num);");
    e.line(2, "String str=String.valueOf(Num);");
    e.line(2, "for(int i=0;i<Len-temp.length();i++)");
    e.line(3, "str=\"0\"+str;");
    e.line(3, "return str;");
    e.line(1, "}");
    return e.text();
}

} // namespace orvane
