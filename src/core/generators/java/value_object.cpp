// The value object: opening, members, constructors, accessors and toString.
#include "generators/java/value_object.h"

#include "text/emitter.h"

namespace orvane {

// The class brace stays open for the sections that follow; GenerateClassClosing supplies the
// closing one.
QString GenerateVoOpening(const GenerationContext &ctx)
{
    Emitter e;
    e.set("PackName", ctx.PackName).set("HeadInfo", ctx.HeadInfo).set("ClassName", ctx.ClassName);
    e.line(0, "package  «PackName»;");
    e.line(0, "«HeadInfo»");
    e.line(0, "import java.sql.Timestamp;");
    if (ctx.ImportBigDecimal)
        e.line(0, "import java.math.BigDecimal;");
    e.line(0, "public class «ClassName» implements java.io.Serializable{");
    return e.textWithoutLastBreak();
}

QString GenerateVoMembers(const FieldRows &rows)
{
    Emitter e;
    e.line(1, "public String Msg;");
    for (const FieldRow &r : rows) {
        e.set("JavaType", r.JavaType).set("FieldName", r.FieldName);
        e.line(1, "private «JavaType»  «FieldName»;");
    }
    return e.text();
}

// Needs at least one row: without any, both constructors would have an empty parameter list, which
// Java rejects as a duplicate.
QString GenerateVoConstructors(const GenerationContext &ctx, const FieldRows &rows)
{
    QStringList parameters;
    // Rows ID of type int and NAME of type String give "int  ID,String  NAME", with two blanks
    // inside each pair.
    for (const FieldRow &r : rows)
        parameters << r.JavaType + QStringLiteral("  ") + r.FieldName;

    Emitter e;
    e.set("ClassName", ctx.ClassName).set("Parameters", parameters.join(QLatin1Char(',')));
    e.line(1, "public «ClassName»(«Parameters»){");
    for (const FieldRow &r : rows) {
        e.set("FieldName", r.FieldName);
        e.line(2, "this.«FieldName» = «FieldName»;");
    }
    e.line(2, "this.Msg=\"\";");
    e.line(1, "}");
    // getBean creates its object with this constructor and then fills it through the setters.
    e.line(1, "public «ClassName»(){");
    e.line(2, "this.Msg=\"\";");
    e.line(1, "}");
    return e.textWithoutLastBreak();
}

// FieldName follows get and set unchanged, with no change of case; getBean and ParameterLines
// build their calls the same way, so the names must stay in step.
QString GenerateVoAccessors(const FieldRows &rows)
{
    Emitter e;
    for (const FieldRow &r : rows) {
        e.set("JavaType", r.JavaType).set("FieldName", r.FieldName);
        e.line(1, "public «JavaType» get«FieldName»(){");
        // A String getter returns trimmed text, and "" for null, while the field keeps the value
        // as it was set. Statements filled through the getters therefore receive the trimmed text.
        if (r.JavaType == kJavaString) {
            e.line(2, " if(«FieldName»!=null)");
            e.line(3, "return «FieldName».trim();");
            e.line(2, " else return \"\";");
        } else {
            e.line(2, "return «FieldName»;");
        }
        e.line(1, "}");
        e.line(1, "public void set«FieldName»(«JavaType» «FieldName»){");
        e.line(2, "this.«FieldName»=«FieldName»;");
        e.line(1, "}");
    }
    e.line(1, "public String getMsg(){");
    e.line(2, "return Msg;");
    e.line(1, "}");
    e.line(1, "public void setMsg(String Msg){");
    e.line(2, "this.Msg=Msg;");
    e.line(1, "}");
    return e.text();
}

QString GenerateVoToString(const FieldRows &rows)
{
    Emitter e;
    e.line(1, "public String toString(){");
    // In the raw string \n stays an escape for Java to read, not a line break in the generated
    // source.
    e.line(2, R"(StringBuffer stringBuffer = new StringBuffer(getClass().getName()+"::\n");)");
    for (const FieldRow &r : rows) {
        e.set("FieldName", r.FieldName);
        // Reads the field itself, not its getter, so a null shows as "null" and blanks are kept.
        // ID 7 gives "ID=7,", and the comma also separates the last field from Msg.
        e.line(2, R"(stringBuffer.append("«FieldName»="+«FieldName»+",");)");
    }
    e.line(2, R"(stringBuffer.append("Msg="+Msg);)");
    e.line(2, "return stringBuffer.toString();");
    e.line(0, "}");
    return e.text();
}

} // namespace orvane
