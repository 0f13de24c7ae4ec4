// update, delete by key, delete over a key array and executeUpdate of the data-access class.
#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"
#include "generators/naming.h"

namespace orvane {

using dao::Lines;

namespace {

bool TwoKeys(const GenerationContext &ctx) { return !ctx.SecondKeyField.isEmpty(); }

// From the execution to the end of the method; update and delete by key share these lines
// except for the level of the message line in the first catch.
void ChangeTail(Lines &l, int catchMsgLevel)
{
    l(4, QStringLiteral("blnReturn = (ps.executeUpdate() == 1);"));
    l(4, QStringLiteral("ps.close();"));
    l(4, QStringLiteral("ps = null;"));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("catch (SQLException sqlException) {"));
    l(4, dao::ErrLog());
    l(catchMsgLevel, dao::Msg());
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("finally {"));
    l(4, QStringLiteral("if (ps != null) {"));
    l(4, QStringLiteral("try { "));
    l(5, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("ps = null; "));
    l(3, QStringLiteral("} "));
    l(4, QStringLiteral("if (updateCon == null)  dbConn.freeConnection(con); "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("return blnReturn; "));
    l(1, QStringLiteral("} "));
}

} // namespace

QString GenerateDaoUpdate(const GenerationContext &ctx, const FieldRows &plainFields)
{
    const QString &vo = ctx.ClassName;
    QStringList assignments;
    for (const FieldRow &r : plainFields)
        assignments << r.FieldName + QStringLiteral("= ? ");
    const QString setList = assignments.join(QLatin1Char(','));

    Lines l;
    l(1, QStringLiteral("public  boolean update(") + vo + QLatin1Char(' ') + vo + QStringLiteral("){"));
    l(3, QStringLiteral("log.trace(\"运行到Update:\"+") + vo + QStringLiteral(");"));
    l(3, QStringLiteral("boolean blnReturn = false;"));
    l.append(dao::InstancePrologue());
    QString where = ctx.KeyField + QStringLiteral("= ? ");
    if (TwoKeys(ctx))
        where += QStringLiteral("and ") + ctx.SecondKeyField + QStringLiteral("= ? ");
    l(4, QStringLiteral("sql=\"update ") + ctx.TableName + QStringLiteral(" set ") + setList + QStringLiteral(" where ")
             + where + QStringLiteral("\";"));
    l(4, QStringLiteral("ps = con.prepareStatement(sql);"));
    int index = 1;
    for (const FieldRow &r : plainFields)
        l(4, QStringLiteral("ps.set") + AccessorType(r.JavaType) + QLatin1Char('(') + QString::number(index++)
                 + QLatin1Char(',') + vo + QStringLiteral(".get") + r.FieldName + QStringLiteral("());"));
    l(4, QStringLiteral("ps.set") + AccessorType(ctx.KeyJavaType) + QLatin1Char('(') + QString::number(index++)
             + QLatin1Char(',') + vo + QStringLiteral(".get") + ctx.KeyField + QStringLiteral("());"));
    if (TwoKeys(ctx))
        l(4, QStringLiteral("ps.set") + AccessorType(ctx.SecondKeyJavaType) + QLatin1Char('(') + QString::number(index)
                 + QLatin1Char(',') + vo + QStringLiteral(".get") + ctx.SecondKeyField + QStringLiteral("());"));
    ChangeTail(l, 5);
    return l.text();
}

QString GenerateDaoDelete(const GenerationContext &ctx)
{
    const QString &key = ctx.KeyField;
    const QString &second = ctx.SecondKeyField;
    Lines l;
    if (TwoKeys(ctx))
        l(1, QStringLiteral("public boolean delete(") + ctx.KeyJavaType + QLatin1Char(' ') + key + QLatin1Char(',')
                 + ctx.SecondKeyJavaType + QLatin1Char(' ') + second + QStringLiteral("){"));
    else
        l(1, QStringLiteral("public boolean delete(") + ctx.KeyJavaType + QLatin1Char(' ') + key + QStringLiteral("){"));
    l(3, QStringLiteral("log.trace(\"运行到delete:\"+") + key + QStringLiteral(");"));
    l(3, QStringLiteral("boolean blnReturn = false;"));
    l.append(dao::InstancePrologue());
    if (TwoKeys(ctx))
        l(4, QStringLiteral("sql = \" delete from ") + ctx.TableName + QStringLiteral(" where ") + key
                 + QStringLiteral("=? and ") + second + QStringLiteral("=? \";"));
    else
        l(4, QStringLiteral("sql = \" delete from ") + ctx.TableName + QStringLiteral(" where ") + key
                 + QStringLiteral("=?\";"));
    l(4, QStringLiteral("ps = con.prepareStatement(sql);"));
    l(4, QStringLiteral("ps.set") + AccessorType(ctx.KeyJavaType) + QStringLiteral("(1,") + key + QStringLiteral(");"));
    if (TwoKeys(ctx))
        l(4, QStringLiteral("ps.set") + AccessorType(ctx.SecondKeyJavaType) + QStringLiteral("(2,") + second
                 + QStringLiteral(");"));
    ChangeTail(l, 4);
    return l.text();
}

QString GenerateDaoDeleteArray(const GenerationContext &ctx)
{
    const QString &key = ctx.KeyField;
    const QString &second = ctx.SecondKeyField;
    // The keys arrive as texts; an int key is parsed before the single delete is called.
    const QString keyArg = dao::IsInt(ctx.KeyJavaType)
                               ? QString(QStringLiteral("Integer.parseInt(") + key + QStringLiteral("[i])"))
                               : QString(key + QStringLiteral("[i]"));
    QString call = QStringLiteral(" delete(") + keyArg;
    if (TwoKeys(ctx))
        call += QLatin1Char(',')
                + (dao::IsInt(ctx.SecondKeyJavaType) ? QStringLiteral("Integer.parseInt(") + second + QLatin1Char(')')
                                                     : second);
    call += QStringLiteral(");");

    Lines l;
    if (TwoKeys(ctx))
        l(1, QStringLiteral("public boolean delete(String[] ") + key + QStringLiteral(",String ") + second
                 + QStringLiteral("){"));
    else
        l(1, QStringLiteral("public boolean delete(String[] ") + key + QStringLiteral("){"));
    l(2, QStringLiteral("log.trace(\"运行到delete(String[])\"+") + key + QStringLiteral(");"));
    l(2, QStringLiteral("boolean blnReturn = false;"));
    l(2, QStringLiteral("for (int i=0;i<") + key + QStringLiteral(".length;i++)"));
    l(3, call);
    l(2, QStringLiteral("return ") + key + QStringLiteral(".length>0;"));
    l(1, QStringLiteral("}"));
    return l.text();
}

QString GenerateDaoExecuteUpdate(const GenerationContext &)
{
    Lines l;
    l(1, QStringLiteral("public long executeUpdate(String sql) {"));
    l(2, QStringLiteral("log.trace(\"运行到executeUpdate\");"));
    l(2, QStringLiteral("long blnReturn = -1;"));
    l(2, QStringLiteral("DbConn dbConn = new DbConn();"));
    l(2, QStringLiteral("Connection con = null;"));
    l(2, QStringLiteral("PreparedStatement ps = null;"));
    l(3, QStringLiteral("try {"));
    l(4, QStringLiteral("if (updateCon == null) con = dbConn.getConnection();"));
    l(4, QStringLiteral("else con = updateCon;"));
    l(3, QStringLiteral("if (con==null){"));
    l(4, dao::NullLog());
    l(4, dao::NullThrow());
    l(3, QStringLiteral("}"));
    l(3, QStringLiteral("ps = con.prepareStatement(sql);"));
    l(3, QStringLiteral("blnReturn = ps.executeUpdate();"));
    l(3, QStringLiteral("ps.close();"));
    l(3, QStringLiteral("ps = null;"));
    l(2, QStringLiteral("}"));
    l(3, QStringLiteral("catch (SQLException sqlException) {"));
    l(4, dao::ErrLog());
    l(5, dao::Msg());
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("finally {"));
    l(4, QStringLiteral("if (ps != null) {"));
    l(4, QStringLiteral("try { "));
    l(5, QStringLiteral("ps.close(); "));
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("catch (SQLException sqlException) { "));
    l(5, dao::Msg());
    l(4, QStringLiteral("} "));
    l(4, QStringLiteral("ps = null; "));
    l(3, QStringLiteral("} "));
    l(4, QStringLiteral("if (updateCon == null)  dbConn.freeConnection(con); "));
    l(3, QStringLiteral("} "));
    l(3, QStringLiteral("return blnReturn; "));
    l(1, QStringLiteral("} "));
    return l.text();
}

} // namespace orvane
