// update, delete by key, delete over a key array and executeUpdate of the data-access class.
#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"
#include "generators/naming.h"

namespace orvane {

namespace {

// An empty SecondKeyField means the table has one key. Signatures, where clauses and parameter
// lines all branch on this test, so the number of ? in the SQL stays equal to the number of values
// bound.
bool TwoKeys(const GenerationContext &ctx) { return !ctx.SecondKeyField.isEmpty(); }

// From the execution to the end of the method; update and delete by key share these lines
// except for the level of the message line in the first catch.
void ChangeTail(Emitter &e, int catchMessageLevel)
{
    // The written method returns true for exactly one affected row. A key without a record affects
    // 0 rows, so 0 == 1 gives false.
    e.line(4, "blnReturn = (ps.executeUpdate() == 1);");
    e.line(4, "ps.close();");
    // Cleared after the normal close so that the finally block closes ps only when an exception
    // left it open.
    e.line(4, "ps = null;");
    e.line(3, "} ");
    e.line(3, "catch (SQLException sqlException) {");
    e.line(4, "log.error(sqlException.getMessage()+sql,sqlException);");
    // Update passes 5 and delete passes 4; the number changes the indentation of this line, not
    // what the Java code does.
    e.line(catchMessageLevel, "«AddMessage»; ");
    e.line(3, "} ");
    e.line(3, "finally {");
    e.line(4, "if (ps != null) {");
    e.line(4, "try { ");
    e.line(5, "ps.close(); ");
    e.line(4, "} ");
    e.line(4, "catch (SQLException sqlException) { ");
    e.line(5, "«AddMessage»; ");
    e.line(4, "} ");
    e.line(4, "ps = null; ");
    // Closes the null check on ps, not the finally block, whatever its level suggests. The release
    // of the connection below therefore also runs when no statement was prepared.
    e.line(3, "} ");
    // A connection set in updateCon stays open for further use; one taken from dbConn is given
    // back here.
    e.line(4, "if (updateCon == null)  dbConn.freeConnection(con); ");
    e.line(3, "} ");
    e.line(3, "return blnReturn; ");
    e.line(1, "} ");
}

} // namespace

// The set list and the parameter lines both walk plainFields in the same order, so each ? meets
// its own field. The keys follow because the where clause stands last in the SQL.
QString GenerateDaoUpdate(const GenerationContext &ctx, const FieldRows &plainFields)
{
    QStringList assignments;
    for (const FieldRow &r : plainFields)
        assignments << r.FieldName + QStringLiteral("= ? ");

    Emitter e = dao::MethodEmitter(ctx);
    e.set("SetList", assignments.join(QLatin1Char(',')));
    e.line(1, "public  boolean update(«ClassName» «ClassName»){");
    e.line(3, "log.trace(\"运行到Update:\"+«ClassName»);");
    e.line(3, "boolean blnReturn = false;");
    // Has to come before the SQL lines: they use sql, con and ps without declaring them, and
    // ChangeTail closes a try block that is already open by then.
    dao::InstancePrologue(e);
    if (TwoKeys(ctx))
        e.line(4, "sql=\"update «TableName» set «SetList» where «KeyField»= ? and «SecondKeyField»= ? \";");
    else
        e.line(4, "sql=\"update «TableName» set «SetList» where «KeyField»= ? \";");
    e.line(4, "ps = con.prepareStatement(sql);");
    // Returns the next free parameter number. With two plain fields they take 1 and 2, n becomes
    // 3, the key is bound at 3 and a second key at 4.
    qsizetype n = dao::ParameterLines(e, plainFields, 1);
    e.set("N", n++);
    e.line(4, "ps.set«KeyAccessor»(«N»,«ClassName».get«KeyField»());");
    if (TwoKeys(ctx)) {
        e.set("N", n);
        e.line(4, "ps.set«SecondKeyAccessor»(«N»,«ClassName».get«SecondKeyField»());");
    }
    ChangeTail(e, 5);
    return e.text();
}

QString GenerateDaoDelete(const GenerationContext &ctx)
{
    // Writes the delete of a single record, which the method from GenerateDaoDeleteArray calls
    // once per key.
    Emitter e = dao::MethodEmitter(ctx);
    if (TwoKeys(ctx))
        e.line(1, "public boolean delete(«KeyJavaType» «KeyField»,«SecondKeyJavaType» «SecondKeyField»){");
    else
        e.line(1, "public boolean delete(«KeyJavaType» «KeyField»){");
    e.line(3, "log.trace(\"运行到delete:\"+«KeyField»);");
    e.line(3, "boolean blnReturn = false;");
    dao::InstancePrologue(e);
    if (TwoKeys(ctx))
        e.line(4, "sql = \" delete from «TableName» where «KeyField»=? and «SecondKeyField»=? \";");
    else
        e.line(4, "sql = \" delete from «TableName» where «KeyField»=?\";");
    e.line(4, "ps = con.prepareStatement(sql);");
    // The numbers are fixed, since the where clause holds the only ? marks: the key is 1 and the
    // second key, if there is one, is 2.
    e.line(4, "ps.set«KeyAccessor»(1,«KeyField»);");
    if (TwoKeys(ctx))
        e.line(4, "ps.set«SecondKeyAccessor»(2,«SecondKeyField»);");
    ChangeTail(e, 4);
    return e.text();
}

QString GenerateDaoDeleteArray(const GenerationContext &ctx)
{
    // The array method needs no connection or SQL of its own, so neither InstancePrologue nor
    // ChangeTail is used.
    Emitter e = dao::MethodEmitter(ctx);
    // The keys arrive as texts; a number key is parsed before the single delete is called.
    e.set("KeyArgument", KeyFromText(ctx.KeyJavaType, ctx.KeyField + QStringLiteral("[i]")));
    // Not indexed, unlike the first key: one second key value applies to the whole array. With a
    // single key this placeholder is set but no line reads it.
    e.set("SecondKeyArgument", KeyFromText(ctx.SecondKeyJavaType, ctx.SecondKeyField));
    if (TwoKeys(ctx))
        e.line(1, "public boolean delete(String[] «KeyField»,String «SecondKeyField»){");
    else
        e.line(1, "public boolean delete(String[] «KeyField»){");
    e.line(2, "log.trace(\"运行到delete(String[])\"+«KeyField»);");
    e.line(2, "boolean blnReturn = false;");
    // For an int key Id the call becomes delete(Integer.parseInt(Id[i])). The argument types pick
    // the single delete, not this overload again.
    e.line(2, "for (int i=0;i<«KeyField».length;i++)");
    if (TwoKeys(ctx))
        e.line(3, " delete(«KeyArgument»,«SecondKeyArgument»);");
    else
        e.line(3, " delete(«KeyArgument»);");
    e.line(2, "return «KeyField».length>0;");
    e.line(1, "}");
    return e.text();
}

QString GenerateDaoExecuteUpdate(const GenerationContext &ctx)
{
    Emitter e = dao::MethodEmitter(ctx);
    e.line(1, "public long executeUpdate(String sql) {");
    e.line(2, "log.trace(\"运行到executeUpdate\");");
    // Stays -1 when a SQLException is caught, so a caller can tell a failed statement from one
    // that affected 0 rows.
    e.line(2, "long blnReturn = -1;");
    e.line(2, "DbConn dbConn = new DbConn();");
    e.line(2, "Connection con = null;");
    e.line(2, "PreparedStatement ps = null;");
    e.line(3, "try {");
    // Uses the connection in updateCon if one is set; the same test in the finally block decides
    // whether con is given back.
    e.line(4, "if (updateCon == null) con = dbConn.getConnection();");
    e.line(4, "else con = updateCon;");
    e.line(3, "if (con==null){");
    e.line(4, R"(log.error("error:得到一个null的连接");)");
    // Not a SQLException, so the catch below does not take it; it leaves the method after the
    // finally block.
    e.line(4, R"(throw new NullPointerException("error:得到一个null的连接");)");
    e.line(3, "}");
    e.line(3, "ps = con.prepareStatement(sql);");
    e.line(3, "blnReturn = ps.executeUpdate();");
    e.line(3, "ps.close();");
    e.line(3, "ps = null;");
    e.line(2, "}");
    e.line(3, "catch (SQLException sqlException) {");
    e.line(4, "log.error(sqlException.getMessage()+sql,sqlException);");
    e.line(5, "«AddMessage»; ");
    e.line(3, "} ");
    e.line(3, "finally {");
    e.line(4, "if (ps != null) {");
    e.line(4, "try { ");
    e.line(5, "ps.close(); ");
    e.line(4, "} ");
    e.line(4, "catch (SQLException sqlException) { ");
    e.line(5, "«AddMessage»; ");
    e.line(4, "} ");
    e.line(4, "ps = null; ");
    // Ends the null check on ps; the finally block goes on to the release of the connection.
    e.line(3, "} ");
    e.line(4, "if (updateCon == null)  dbConn.freeConnection(con); ");
    e.line(3, "} ");
    e.line(3, "return blnReturn; ");
    e.line(1, "} ");
    return e.text();
}

} // namespace orvane
