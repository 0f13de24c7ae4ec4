// What the data-access class's methods share, and the class's opening and head.
#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"
#include "generators/naming.h"
#include "text/text.h"

namespace orvane {

namespace dao {

// The bindings are filled in whenever a line with their placeholders is emitted, so a caller can
// add its own, such as FieldList, before its first line. The second key is bound even when it is
// empty; a generator has to test SecondKeyField before it emits a line that uses it.
Emitter MethodEmitter(const GenerationContext &ctx)
{
    Emitter e;
    e.set("ClassName", ctx.ClassName).set("TableName", ctx.TableName).set("PackName", ctx.PackName);
    e.set("DaoClassName", ctx.DaoClassName).set("KeyLength", ctx.KeyLength);
    e.set("KeyField", ctx.KeyField).set("KeyJavaType", ctx.KeyJavaType);
    e.set("KeyAccessor", AccessorType(ctx.KeyJavaType));
    e.set("SecondKeyField", ctx.SecondKeyField).set("SecondKeyJavaType", ctx.SecondKeyJavaType);
    e.set("SecondKeyAccessor", AccessorType(ctx.SecondKeyJavaType));
    // A raw string, so the backslashes reach the Java source as written. The Java then turns
    // double quotes and line breaks in the message into single quotes. With no ";" at the end, a
    // caller can append to the expression, as findAll does with +sql.
    e.set("AddMessage", QStringLiteral(R"(Msg+=sqlException.getMessage().replaceAll("\"","'").replaceAll("\n","'"))"));
    return e;
}

// The rows must come in the order of the statement's "?" marks. With first = 1 and three rows the
// lines get 1, 2 and 3, and 4 is returned for the next parameter; without rows, first comes back
// unchanged.
qsizetype ParameterLines(Emitter &e, const FieldRows &rows, qsizetype first)
{
    qsizetype n = first;
    for (const FieldRow &r : rows) {
        e.set("Accessor", AccessorType(r.JavaType)).set("N", n++).set("FieldName", r.FieldName);
        e.line(4, "ps.set«Accessor»(«N»,«ClassName».get«FieldName»());");
    }
    return n;
}

// Leaves the Java try block open: the calling generator must emit its closing brace and the catch
// or finally.
void InstancePrologue(Emitter &e)
{
    e.line(3, "DbConn dbConn = new DbConn();");
    e.line(3, "Connection con = null;");
    e.line(3, "PreparedStatement ps = null;");
    e.line(3, R"(String sql = "";)");
    e.line(3, "try {");
    // updateCon is null unless the object was built with the constructor that takes a Connection,
    // so a connection handed in is used in place of a new one.
    e.line(4, "if (updateCon == null) con = dbConn.getConnection();");
    e.line(4, "else con = updateCon;");
    e.line(4, "if (con==null){");
    e.line(5, R"(log.error("error:得到一个null的连接");)");
    e.line(5, R"(throw new NullPointerException("error:得到一个null的连接");)");
    e.line(4, "}");
}

// Static methods have no updateCon, so the connection always comes from DbConn. The try block
// stays open here too.
void StaticPrologue(Emitter &e)
{
    e.line(2, "DbConn dbConn = new DbConn();");
    e.line(2, "Connection con = null;");
    e.line(2, "PreparedStatement ps = null;");
    e.line(2, R"(String sql = "";)");
    e.line(3, "try {");
    e.line(3, "con = dbConn.getConnection();");
    e.line(3, "if (con==null){");
    e.line(4, R"(log.error("error:得到一个null的连接");)");
    e.line(4, R"(throw new NullPointerException("error:得到一个null的连接");)");
    e.line(3, "}");
}

} // namespace dao

QString GenerateDaoOpening(const GenerationContext &ctx)
{
    Emitter e;
    e.set("PackName", ctx.PackName).set("HeadInfo", ctx.HeadInfo);
    e.line(0, "package  «PackName»;");
    e.line(0, "«HeadInfo»");
    e.line(0, "import java.sql.Timestamp;");
    if (ctx.ImportBigDecimal)
        e.line(0, "import java.math.BigDecimal;");
    for (const QString &line : TemplateLines(ctx.templates.import)) {
        e.set("ImportLine", line);
        e.line(0, "«ImportLine»");
    }
    return e.text();
}

QString GenerateDaoHead(const GenerationContext &ctx)
{
    Emitter e = dao::MethodEmitter(ctx);
    e.line(0, "public class «DaoClassName» {");
    e.line(0, "\tprivate static Log log = LogFactory.getLog(\"«PackName».«DaoClassName»\");");
    // Msg is static, so all instances and the static finders share it, and constructing any
    // instance empties it.
    e.line(0, "\tpublic static String Msg=\"\";");
    e.line(0, "\tConnection updateCon = null;");
    e.line(0, "\tpublic «DaoClassName»() {");
    e.line(3, "Msg=\"\";"); // blanks here where the other lines have tabs
    e.line(0, "\t}");
    e.line(0, "\tpublic «DaoClassName»(Connection con) {");
    e.line(0, "\t\tthis.updateCon = con;");
    e.line(0, "\t\t Msg=\"\";");
    e.line(0, "\t}");
    return e.text();
}

// Two rows ID and NAME give "ID,NAME"; no rows give an empty string.
QString FieldNameList(const FieldRows &rows)
{
    QStringList names;
    names.reserve(rows.size());
    for (const FieldRow &r : rows)
        names << r.FieldName;
    return names.join(QLatin1Char(','));
}

} // namespace orvane
