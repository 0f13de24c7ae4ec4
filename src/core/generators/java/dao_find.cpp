// The static finders of the data-access class and getBean, which maps one result row.
#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"
#include "generators/naming.h"

namespace orvane {

using dao::Lines;

namespace {

// The declarations that findAll and both findByCond start with.
void ListHead(Lines &l, const GenerationContext &ctx, const QString &head, const QString &trace)
{
    l(1, head);
    l(2, trace);
    l(2, QStringLiteral("ResultSet rs = null;"));
    l(2, ctx.ClassName + QStringLiteral(" result = null;"));
    l(2, QStringLiteral("Collection results = new ArrayList();"));
    l.append(dao::StaticPrologue());
}

QString ArrayReturn(const GenerationContext &ctx)
{
    return QStringLiteral("return (") + ctx.ClassName + QStringLiteral("[])results.toArray(new ") + ctx.ClassName
           + QStringLiteral("[0]);");
}

} // namespace

QString GenerateDaoFind(const GenerationContext &ctx, const FieldRows &allFields)
{
    const QString fieldList = FieldNameList(allFields);
    const QString &vo = ctx.ClassName;
    const QString &key = ctx.KeyField;
    const QString &second = ctx.SecondKeyField;
    const bool twoKeys = !second.isEmpty();
    Lines l;
    if (twoKeys) {
        l(1, QStringLiteral("public  static ") + vo + QStringLiteral(" find(") + ctx.KeyJavaType + QLatin1Char(' ') + key
                 + QLatin1Char(',') + ctx.SecondKeyJavaType + QLatin1Char(' ') + second + QStringLiteral("){"));
        l(2, QStringLiteral("log.trace(\"运行到find():\"+") + key + QStringLiteral("+\";\"+") + second
                 + QStringLiteral(");"));
    } else {
        l(1, QStringLiteral("public  static ") + vo + QStringLiteral(" find(") + ctx.KeyJavaType + QLatin1Char(' ') + key
                 + QStringLiteral("){"));
        l(2, QStringLiteral("log.trace(\"运行到find():\"+") + key + QStringLiteral(");"));
    }
    l(2, QStringLiteral("ResultSet rs = null;"));
    l(2, vo + QStringLiteral(" result = null;"));
    l.append(dao::StaticPrologue());
    const QString select = QStringLiteral("sql=\"select ") + fieldList + QStringLiteral(" from ") + ctx.TableName
                           + QStringLiteral(" where ") + key;
    if (twoKeys)
        l(3, select + QStringLiteral("=?  and ") + second + QStringLiteral("=? \";"));
    else
        l(3, select + QStringLiteral("=?   \";"));
    l(3, QStringLiteral("ps = con.prepareStatement(sql);"));
    l(3, QStringLiteral("ps.set") + AccessorType(ctx.KeyJavaType) + QStringLiteral("(1,") + key + QStringLiteral(");"));
    if (twoKeys)
        l(3, QStringLiteral("ps.set") + AccessorType(ctx.SecondKeyJavaType) + QStringLiteral("(2,") + second
                 + QStringLiteral(");"));
    l(3, QStringLiteral("rs = ps.executeQuery();"));
    l(3, QStringLiteral("if (rs.next()) {"));
    l(4, QStringLiteral("result = getBean(rs);"));
    l(3, QStringLiteral("}"));
    l(3, QStringLiteral("ps.close();"));
    l(3, QStringLiteral("ps = null;"));
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("catch (SQLException sqlException) {"));
    l(3, dao::ErrLog());
    l(3, dao::Msg());
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("finally { "));
    l(3, QStringLiteral("if (rs != null) {"));
    l(4, QStringLiteral("try {"));
    l(5, QStringLiteral("rs.close();"));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("rs = null; "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("if (ps != null) { "));
    l(4, QStringLiteral("try { "));
    l(5, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(5, QStringLiteral("ps=null ;"));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("dbConn.freeConnection(con); "));
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("return result; "));
    l(1, QStringLiteral("} "));
    return l.text();
}

QString GenerateDaoFindAll(const GenerationContext &ctx, const FieldRows &allFields)
{
    const QString fieldList = FieldNameList(allFields);
    Lines l;
    ListHead(l, ctx, QStringLiteral("public  static ") + ctx.ClassName + QStringLiteral("[] findAll(){"),
             QStringLiteral("log.trace(\"运行到findAll():\");"));
    l(3, QStringLiteral("sql=\"select ") + fieldList + QStringLiteral(" from ") + ctx.TableName + QStringLiteral("\";"));
    l(3, QStringLiteral("sql += \" order by ") + ctx.KeyField + QStringLiteral(" desc\";"));
    l(3, QStringLiteral("ps = con.prepareStatement(sql);"));
    l(3, QStringLiteral("rs = ps.executeQuery();"));
    l(3, QStringLiteral("while (rs.next()) {"));
    l(4, QStringLiteral("result = getBean(rs);"));
    l(4, QStringLiteral("results.add(result);"));
    l(3, QStringLiteral("}"));
    l(3, QStringLiteral("ps.close();"));
    l(3, QStringLiteral("ps = null;"));
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("catch (SQLException sqlException) {"));
    l(3, dao::ErrLog());
    l(5, dao::MsgSql());
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("finally { "));
    l(3, QStringLiteral("if (rs != null) {"));
    l(4, QStringLiteral("try {"));
    l(5, QStringLiteral("rs.close();"));
    l(5, QStringLiteral("rs.close();"));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("rs = null; "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("if (ps != null) { "));
    l(4, QStringLiteral("try { "));
    l(5, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(5, QStringLiteral("ps=null ;"));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("dbConn.freeConnection(con);"));
    l(2, QStringLiteral("} "));
    l(2, ArrayReturn(ctx));
    l(1, QStringLiteral("} "));
    return l.text();
}

QString GenerateDaoFindByCondPaged(const GenerationContext &ctx, const FieldRows &allFields)
{
    const QString fieldList = FieldNameList(allFields);
    Lines l;
    ListHead(l, ctx,
             QStringLiteral("public  static ") + ctx.ClassName
                 + QStringLiteral("[] findByCond(DoFunction doFunction, String condition){"),
             QStringLiteral("log.trace(\"运行到findAll(DoFunction doFunction, String condition):\"+condition);"));
    l(3, QStringLiteral("sql=\"select ") + fieldList + QStringLiteral(" from ") + ctx.TableName + QStringLiteral("\";"));
    l(3, QStringLiteral("sql += \" where 1=1 \" + condition;"));
    l(3, QStringLiteral("ps = con.prepareStatement(sql);"));
    l(3, QStringLiteral("rs = ps.executeQuery();"));
    l(3, QStringLiteral("int i = 0;"));
    l(3, QStringLiteral("while (rs.next() && i < (doFunction.getStartRow() + doFunction.getRowOfPage() - 1)) {"));
    l(4, QStringLiteral("i++;"));
    l(4, QStringLiteral("if (i < doFunction.getStartRow()) continue;"));
    l(4, QStringLiteral("result = getBean(rs);"));
    l(4, QStringLiteral("results.add(result);"));
    l(3, QStringLiteral("}"));
    l(3, QStringLiteral("ps.close();"));
    l(3, QStringLiteral("ps = null;"));
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("catch (SQLException sqlException) {"));
    l(3, dao::ErrLog());
    l(4, dao::Msg());
    l(3, QStringLiteral("} "));
    l(2, QStringLiteral("finally { "));
    l(3, QStringLiteral("if (rs != null) {"));
    l(4, QStringLiteral("try {"));
    l(5, QStringLiteral("rs.close();"));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("rs = null; "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("if (ps != null) { "));
    l(4, QStringLiteral("try { "));
    l(5, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(5, QStringLiteral("ps=null ;"));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("dbConn.freeConnection(con);"));
    l(2, QStringLiteral("} "));
    l(2, ArrayReturn(ctx));
    l(1, QStringLiteral("} "));
    return l.text();
}

QString GenerateDaoFindByCond(const GenerationContext &ctx, const FieldRows &allFields)
{
    const QString fieldList = FieldNameList(allFields);
    Lines l;
    ListHead(l, ctx, QStringLiteral("public  static ") + ctx.ClassName + QStringLiteral("[] findByCond(String condition){"),
             QStringLiteral("log.trace(\"运行到findAll(String condition):\"+condition);"));
    l(3, QStringLiteral("sql=\"select ") + fieldList + QStringLiteral(" from ") + ctx.TableName + QStringLiteral(" \";"));
    l(3, QStringLiteral("sql += \" where 1=1 \" + condition;"));
    l(3, QStringLiteral("ps = con.prepareStatement(sql);"));
    l(3, QStringLiteral("rs = ps.executeQuery();"));
    l(3, QStringLiteral("while (rs.next()) {"));
    l(4, QStringLiteral("result = getBean(rs);"));
    l(4, QStringLiteral("results.add(result);"));
    l(3, QStringLiteral("}"));
    l(3, QStringLiteral("ps.close();"));
    l(3, QStringLiteral("ps = null;"));
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("catch (SQLException sqlException) {"));
    l(3, dao::ErrLog());
    l(4, dao::Msg());
    l(2, QStringLiteral("} "));
    l(2, QStringLiteral("finally { "));
    l(3, QStringLiteral("if (rs != null) {"));
    l(4, QStringLiteral("try {"));
    l(5, QStringLiteral("rs.close();"));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("rs = null; "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("if (ps != null) { "));
    l(4, QStringLiteral("try { "));
    l(5, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(5, QStringLiteral("ps=null; "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("dbConn.freeConnection(con);"));
    l(2, QStringLiteral("} "));
    l(2, ArrayReturn(ctx));
    l(1, QStringLiteral("} "));
    return l.text();
}

QString GenerateDaoGetBean(const GenerationContext &ctx, const FieldRows &allFields)
{
    const QString &vo = ctx.ClassName;
    Lines l;
    l(1, QStringLiteral("public static ") + vo + QStringLiteral(" getBean(ResultSet rs) throws SQLException{"));
    l(2, vo + QLatin1Char(' ') + vo + QStringLiteral(" = new ") + vo + QStringLiteral("();"));
    for (const FieldRow &r : allFields)
        l(2, vo + QStringLiteral(".set") + r.FieldName + QStringLiteral("(rs.get") + AccessorType(r.JavaType)
                 + QStringLiteral("(\"") + r.FieldName + QStringLiteral("\"));"));
    l(2, QStringLiteral("return ") + vo + QLatin1Char(';'));
    l(1, QStringLiteral("}"));
    return l.text();
}

} // namespace orvane
