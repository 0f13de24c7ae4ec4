// insertAll, insert, insertMax and getMax of the data-access class.
#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"
#include "generators/naming.h"

namespace orvane {

using dao::Lines;

namespace {

// «FieldList» and «MarkList» in one pass, so the n-th name and the n-th "?" share a row.
struct Columns {
    QString names;
    QString marks;
};

Columns ColumnsOf(const FieldRows &rows)
{
    QStringList names, marks;
    for (const FieldRow &r : rows) {
        names << r.FieldName;
        marks << QStringLiteral("?");
    }
    return {names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))};
}

// One setter per row, numbered from `first`.
void ParameterLines(Lines &l, const GenerationContext &ctx, const FieldRows &rows, int first)
{
    int index = first;
    for (const FieldRow &r : rows)
        l(4, QStringLiteral("ps.set") + AccessorType(r.JavaType) + QLatin1Char('(') + QString::number(index++)
                 + QLatin1Char(',') + ctx.ClassName + QStringLiteral(".get") + r.FieldName + QStringLiteral("());"));
}

QString TraceLine(const GenerationContext &ctx)
{
    return QStringLiteral("log.trace(\"运行到") + ctx.ClassName + QStringLiteral("DAO.insert():\"+") + ctx.ClassName
           + QStringLiteral(");");
}

// insertAll and insert differ only in their head and in the message line of the inner catch.
QString PlainInsert(const GenerationContext &ctx, const FieldRows &rows, const QString &method, int innerMsgLevel,
                    const QString &innerMsg)
{
    const Columns cols = ColumnsOf(rows);
    Lines l;
    l(1, QStringLiteral("synchronized public long ") + method + QLatin1Char('(') + ctx.ClassName + QLatin1Char(' ')
             + ctx.ClassName + QStringLiteral("){"));
    l(3, TraceLine(ctx));
    l(3, QStringLiteral("long lngReturn = -1;"));
    l.append(dao::InstancePrologue());
    l(4, QStringLiteral("sql=\"insert into ") + ctx.TableName + QStringLiteral(" (") + cols.names
             + QStringLiteral(")values ( ") + cols.marks + QStringLiteral(")\";"));
    l(4, QStringLiteral("ps = con.prepareStatement(sql);"));
    ParameterLines(l, ctx, rows, 1);
    l(4, QStringLiteral("lngReturn =ps.executeUpdate();"));
    l(4, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("ps = null; "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("catch (SQLException sqlException) {"));
    l(4, dao::ErrLog());
    l(4, dao::Msg());
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("finally { "));
    l(4, QStringLiteral("if (ps != null) { "));
    l(5, QStringLiteral("try { "));
    l(6, QStringLiteral("ps.close(); "));
    l(5, QStringLiteral("} "));
    l(5, QStringLiteral("catch (SQLException sqlException) { "));
    l(innerMsgLevel, innerMsg);
    l(5, QStringLiteral("} "));
    l(6, QStringLiteral("ps=null ;"));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("if (updateCon == null)  dbConn.freeConnection(con); "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("return lngReturn; "));
    l(1, QStringLiteral("} "));
    return l.text();
}

} // namespace

QString GenerateDaoInsertAll(const GenerationContext &ctx, const FieldRows &allFields)
{
    return PlainInsert(ctx, allFields, QStringLiteral("insertAll"), 5, dao::Msg());
}

QString GenerateDaoInsert(const GenerationContext &ctx, const FieldRows &nonKeyFields)
{
    return PlainInsert(ctx, nonKeyFields, QStringLiteral("insert"), 6, dao::MsgTight());
}

QString GenerateDaoInsertMax(const GenerationContext &ctx, const FieldRows &nonKeyFields)
{
    const Columns cols = ColumnsOf(nonKeyFields);
    const QString &vo = ctx.ClassName;
    const QString setKey = vo + QStringLiteral(".set") + ctx.KeyField + QLatin1Char('(');
    const bool intKey = dao::IsInt(ctx.KeyJavaType);
    Lines l;
    l(1, QStringLiteral("synchronized public long insertMax(") + vo + QLatin1Char(' ') + vo + QStringLiteral("){"));
    l(3, TraceLine(ctx));
    l(3, QStringLiteral("ResultSet rs = null;"));
    l(3, QStringLiteral("long lngReturn = -1;"));
    l.append(dao::InstancePrologue());
    l(4, QStringLiteral("ps = con.prepareStatement(\"SELECT Max(") + ctx.KeyField + QStringLiteral(") from ")
             + ctx.TableName + QStringLiteral(" \");"));
    l(4, QStringLiteral("rs = ps.executeQuery(); "));
    l(4, QStringLiteral("if (rs!=null&&rs.next()){ "));
    l(5, intKey ? QString(setKey + QStringLiteral("rs.getInt(1)+1);"))
                : QString(setKey + QStringLiteral("getMax(rs.getInt(1),") + ctx.KeyLength + QStringLiteral("));")));
    l(4, QStringLiteral("}"));
    l(4, QStringLiteral("else"));
    l(5, intKey ? QString(setKey + QStringLiteral("1);"))
                : QString(setKey + QStringLiteral("getMax(0,") + ctx.KeyLength + QStringLiteral("));")));
    l(4, QStringLiteral("sql=\"insert into ") + ctx.TableName + QStringLiteral(" (") + ctx.KeyField + QLatin1Char(',')
             + cols.names + QStringLiteral(")values ( ?,") + cols.marks + QStringLiteral(")\";"));
    l(4, QStringLiteral("ps = con.prepareStatement(sql);"));
    l(4, QStringLiteral("ps.set") + AccessorType(ctx.KeyJavaType) + QStringLiteral("(1,") + vo + QStringLiteral(".get")
             + ctx.KeyField + QStringLiteral("());"));
    ParameterLines(l, ctx, nonKeyFields, 2);
    l(4, QStringLiteral("lngReturn =ps.executeUpdate();"));
    l(4, QStringLiteral("rs.close();"));
    l(4, QStringLiteral("rs = null;"));
    l(4, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("ps = null; "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("catch (SQLException sqlException) {"));
    l(4, dao::ErrLog());
    l(4, dao::Msg());
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("finally { "));
    l(4, QStringLiteral("if (rs != null) {"));
    l(5, QStringLiteral("try {"));
    l(6, QStringLiteral("rs.close();"));
    l(5, QStringLiteral("} "));
    l(5, QStringLiteral("catch (SQLException sqlException) { "));
    l(6, dao::Msg());
    l(5, QStringLiteral("} "));
    l(5, QStringLiteral("rs = null; "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("if (ps != null) { "));
    l(5, QStringLiteral("try { "));
    l(6, QStringLiteral("ps.close(); "));
    l(5, QStringLiteral("} "));
    l(5, QStringLiteral("catch (SQLException sqlException) { "));
    l(6, dao::Msg());
    l(5, QStringLiteral("} "));
    l(6, QStringLiteral("ps=null ;"));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("if (updateCon == null)  dbConn.freeConnection(con); "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("return lngReturn; "));
    l(1, QStringLiteral("} "));
    return l.text();
}

QString GenerateDaoGetMax(const GenerationContext &)
{
    Lines l;
    l(1, QStringLiteral("public  String getMax(int Num,int Len){"));
    l(2, QStringLiteral("Num++;"));
    l(2, QStringLiteral("String temp=String.valueOf(Num);"));
    l(2, QStringLiteral("String str=String.valueOf(Num);"));
    l(2, QStringLiteral("for(int i=0;i<Len-temp.length();i++)"));
    l(3, QStringLiteral("str=\"0\"+str;"));
    l(3, QStringLiteral("return str;"));
    l(1, QStringLiteral("}"));
    return l.text();
}

} // namespace orvane
