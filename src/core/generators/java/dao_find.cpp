// The static finders of the data-access class and getBean, which maps one result row.
#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"
#include "generators/naming.h"

namespace orvane {

namespace {

// The declarations after the head and trace lines that findAll and both findByCond start with.
void ListDeclarations(Emitter &e)
{
    // Declared ahead of the try block that StaticPrologue opens, because the finally block and the
    // return statement need these variables too.
    e.line(2, "ResultSet rs = null;");
    e.line(2, "«ClassName» result = null;");
    e.line(2, "Collection results = new ArrayList();");
    dao::StaticPrologue(e);
}

// Where the finders' finally blocks differ from one another, line by line.
struct FinallyLines {
    // The defaults are the commonest form of each line; a finder names only the members in which
    // it differs.
    bool closesResultSetTwice = false;
    bool reportsResultSetClose = true; // the result set's close failure appends to Msg
    // Views, not copies: they must point to text that outlives the call, as string literals do.
    QUtf8StringView psNull = "ps=null ;";
    QUtf8StringView freeConnection = "dbConn.freeConnection(con);";
};

// The finally block of a finder: closes the result set and the statement, frees the connection.
void FinderFinally(Emitter &e, const FinallyLines &lines)
{
    // Expects rs, ps, con and dbConn to be declared by the lines before it. The blanks at the line
    // ends are part of the generated text.
    e.line(2, "finally { ");
    e.line(3, "if (rs != null) {");
    e.line(4, "try {");
    e.line(5, "rs.close();");
    // JDBC ignores a close on a result set that is already closed, so the second call has no
    // effect at run time.
    if (lines.closesResultSetTwice)
        e.line(5, "rs.close();");
    e.line(4, "} ");
    e.line(4, "catch (SQLException sqlException) { ");
    // Without this line the catch block is still emitted, but empty, since Java needs it for the
    // checked exception; the failure then leaves no trace in Msg.
    if (lines.reportsResultSetClose)
        e.line(5, "«AddMessage»; ");
    e.line(4, "} ");
    e.line(4, "rs = null; ");
    e.line(3, "} ");
    // A finder that ran through has already closed ps and set it to null, so this block acts only
    // when an exception came in between.
    e.line(3, "if (ps != null) { ");
    e.line(4, "try { ");
    e.line(5, "ps.close(); ");
    e.line(4, "} ");
    e.line(4, "catch (SQLException sqlException) { ");
    e.line(5, "«AddMessage»; ");
    e.line(4, "} ");
    e.line(5, lines.psNull);
    e.line(3, "} ");
    // Outside both null checks, so it runs whether or not a statement or result set was opened,
    // and after both have been closed.
    e.line(3, lines.freeConnection);
    e.line(2, "} ");
}

} // namespace

// The generated find returns null both when no row matches and when an SQLException was caught;
// only the log and Msg tell the two apart. An empty SecondKeyField selects the form with one key.
QString GenerateDaoFind(const GenerationContext &ctx, const FieldRows &allFields)
{
    const bool twoKeys = !ctx.SecondKeyField.isEmpty();
    Emitter e = dao::MethodEmitter(ctx);
    e.set("FieldList", FieldNameList(allFields));
    if (twoKeys) {
        e.line(1, "public  static «ClassName» find(«KeyJavaType» «KeyField»,«SecondKeyJavaType» «SecondKeyField»){");
        e.line(2, "log.trace(\"运行到find():\"+«KeyField»+\";\"+«SecondKeyField»);");
    } else {
        e.line(1, "public  static «ClassName» find(«KeyJavaType» «KeyField»){");
        e.line(2, "log.trace(\"运行到find():\"+«KeyField»);");
    }
    e.line(2, "ResultSet rs = null;");
    e.line(2, "«ClassName» result = null;");
    dao::StaticPrologue(e);
    if (twoKeys)
        e.line(3, "sql=\"select «FieldList» from «TableName» where «KeyField»=?  and «SecondKeyField»=? \";");
    else
        e.line(3, "sql=\"select «FieldList» from «TableName» where «KeyField»=?   \";");
    e.line(3, "ps = con.prepareStatement(sql);");
    // The numbers follow the "?" marks in the where clause: the key is 1 and the second key, if
    // there is one, is 2. The SQL and these lines must change together.
    e.line(3, "ps.set«KeyAccessor»(1,«KeyField»);");
    if (twoKeys)
        e.line(3, "ps.set«SecondKeyAccessor»(2,«SecondKeyField»);");
    e.line(3, "rs = ps.executeQuery();");
    // Only the first row is read; further matches are ignored.
    e.line(3, "if (rs.next()) {");
    e.line(4, "result = getBean(rs);");
    e.line(3, "}");
    // Closing the statement also closes its result set under JDBC, so the rs.close() in the
    // finally block then finds it closed.
    e.line(3, "ps.close();");
    e.line(3, "ps = null;");
    // Closes the try block that StaticPrologue opened.
    e.line(2, "} ");
    e.line(2, "catch (SQLException sqlException) {");
    e.line(3, "log.error(sqlException.getMessage()+sql,sqlException);");
    e.line(3, "«AddMessage»; ");
    e.line(2, "} ");
    FinderFinally(e, {.freeConnection = "dbConn.freeConnection(con); "});
    e.line(2, "return result; ");
    e.line(1, "} ");
    return e.text();
}

// Sorts by the first key only, in descending order, even for a table with two keys.
QString GenerateDaoFindAll(const GenerationContext &ctx, const FieldRows &allFields)
{
    Emitter e = dao::MethodEmitter(ctx);
    e.set("FieldList", FieldNameList(allFields));
    e.line(1, "public  static «ClassName»[] findAll(){");
    e.line(2, "log.trace(\"运行到findAll():\");");
    ListDeclarations(e);
    e.line(3, "sql=\"select «FieldList» from «TableName»\";");
    e.line(3, "sql += \" order by «KeyField» desc\";");
    e.line(3, "ps = con.prepareStatement(sql);");
    e.line(3, "rs = ps.executeQuery();");
    e.line(3, "while (rs.next()) {");
    e.line(4, "result = getBean(rs);");
    e.line(4, "results.add(result);");
    e.line(3, "}");
    e.line(3, "ps.close();");
    e.line(3, "ps = null;");
    e.line(2, "} ");
    e.line(2, "catch (SQLException sqlException) {");
    e.line(3, "log.error(sqlException.getMessage()+sql,sqlException);");
    // The SQL text goes into Msg after the message, which works because AddMessage ends without a
    // semicolon.
    e.line(5, "«AddMessage»+sql; ");
    e.line(2, "} ");
    FinderFinally(e, {.closesResultSetTwice = true});
    // An empty table gives an array of length 0, not null. After a caught SQLException the rows
    // collected so far are returned.
    e.line(2, "return («ClassName»[])results.toArray(new «ClassName»[0]);");
    e.line(1, "} ");
    return e.text();
}

// Paging is done in Java: the query itself is not limited, and the loop skips and stops by
// counting rows.
QString GenerateDaoFindByCondPaged(const GenerationContext &ctx, const FieldRows &allFields)
{
    Emitter e = dao::MethodEmitter(ctx);
    e.set("FieldList", FieldNameList(allFields));
    e.line(1, "public  static «ClassName»[] findByCond(DoFunction doFunction, String condition){");
    e.line(2, "log.trace(\"运行到findAll(DoFunction doFunction, String condition):\"+condition);");
    ListDeclarations(e);
    e.line(3, "sql=\"select «FieldList» from «TableName»\";");
    // The "1=1" lets condition be empty or go on with " and ...". It is joined to the SQL as text,
    // so a Java null would add the word null to the statement.
    e.line(3, "sql += \" where 1=1 \" + condition;");
    e.line(3, "ps = con.prepareStatement(sql);");
    e.line(3, "rs = ps.executeQuery();");
    e.line(3, "int i = 0;");
    // Start row 11 with 10 rows a page gives the bound 11 + 10 - 1 = 20: rows 1 to 10 are skipped,
    // 11 to 20 are kept. rs.next() is tested first, so row 21 is still fetched if it exists.
    e.line(3, "while (rs.next() && i < (doFunction.getStartRow() + doFunction.getRowOfPage() - 1)) {");
    // Raised before the comparison, so i is the number of the current row counted from 1, and
    // start rows count from 1 as well.
    e.line(4, "i++;");
    e.line(4, "if (i < doFunction.getStartRow()) continue;");
    e.line(4, "result = getBean(rs);");
    e.line(4, "results.add(result);");
    e.line(3, "}");
    e.line(3, "ps.close();");
    e.line(3, "ps = null;");
    e.line(2, "} ");
    e.line(2, "catch (SQLException sqlException) {");
    e.line(3, "log.error(sqlException.getMessage()+sql,sqlException);");
    e.line(4, "«AddMessage»; ");
    e.line(3, "} ");
    FinderFinally(e, {.reportsResultSetClose = false});
    e.line(2, "return («ClassName»[])results.toArray(new «ClassName»[0]);");
    e.line(1, "} ");
    return e.text();
}

// An overload of the paged finder without the row window: every row that meets the condition is
// returned, and condition follows the same rule.
QString GenerateDaoFindByCond(const GenerationContext &ctx, const FieldRows &allFields)
{
    Emitter e = dao::MethodEmitter(ctx);
    e.set("FieldList", FieldNameList(allFields));
    e.line(1, "public  static «ClassName»[] findByCond(String condition){");
    e.line(2, "log.trace(\"运行到findAll(String condition):\"+condition);");
    ListDeclarations(e);
    e.line(3, "sql=\"select «FieldList» from «TableName» \";");
    e.line(3, "sql += \" where 1=1 \" + condition;");
    e.line(3, "ps = con.prepareStatement(sql);");
    e.line(3, "rs = ps.executeQuery();");
    e.line(3, "while (rs.next()) {");
    e.line(4, "result = getBean(rs);");
    e.line(4, "results.add(result);");
    e.line(3, "}");
    e.line(3, "ps.close();");
    e.line(3, "ps = null;");
    e.line(2, "} ");
    e.line(2, "catch (SQLException sqlException) {");
    e.line(3, "log.error(sqlException.getMessage()+sql,sqlException);");
    e.line(4, "«AddMessage»; ");
    e.line(2, "} ");
    FinderFinally(e, {.psNull = "ps=null; "});
    e.line(2, "return («ClassName»[])results.toArray(new «ClassName»[0]);");
    e.line(1, "} ");
    return e.text();
}

// The generated getBean neither moves the cursor nor catches anything: its caller must have called
// rs.next() with success, and handles the SQLException.
QString GenerateDaoGetBean(const GenerationContext &ctx, const FieldRows &allFields)
{
    Emitter e;
    e.set("ClassName", ctx.ClassName);
    e.line(1, "public static «ClassName» getBean(ResultSet rs) throws SQLException{");
    // The variable has the same name as its class. Java reads the name as the variable in the
    // lines below, so the setters are called on the object.
    e.line(2, "«ClassName» «ClassName» = new «ClassName»();");
    for (const FieldRow &r : allFields) {
        e.set("FieldName", r.FieldName).set("Accessor", AccessorType(r.JavaType));
        // Columns are read by name, so their order in the select does not matter, but each of them
        // must be in it. The finders ensure this by building FieldList from the same rows.
        e.line(2, "«ClassName».set«FieldName»(rs.get«Accessor»(\"«FieldName»\"));");
    }
    e.line(2, "return «ClassName»;");
    e.line(1, "}");
    return e.text();
}

} // namespace orvane
