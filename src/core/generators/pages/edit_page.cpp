// The edit page: the record as texts, its script, the field table and the buttons.
#include "generators/naming.h"
#include "generators/pages/page_parts.h"
#include "generators/pages/pages.h"
#include "text/escapes.h"

namespace orvane {

namespace {

// Copies the value object's fields into one text variable each.
void ServerBlock(Emitter &e, const FieldRows &rows)
{
    e.line(0, "<%");
    e.line(2, "ExtendCalendar Exc=new ExtendCalendar();");
    e.line(2, "String Status=\"Edit\";");
    e.line(2, "if(request.getAttribute(\"Status\")!=null)");
    e.line(3, "Status=(String)request.getAttribute(\"Status\");");
    e.line(2, "«ClassName» «LowerClassName»=(«ClassName»)request.getAttribute(\"«ClassName»\");");
    for (const FieldRow &r : rows) {
        const QString cname = Trimmed(r.CName);
        e.set("FieldName", r.FieldName).set("CName", CommentText(cname)).set("Desca", CommentText(Trimmed(r.Desca)));
        if (cname.isEmpty())
            e.line(2, "String  «FieldName»=\"\";");
        else
            e.line(2, "String  «FieldName»=\"\";   //«CName»    «Desca»");
    }
    e.line(2, "if(«LowerClassName»!=null){");
    for (const FieldRow &r : rows) {
        e.set("FieldName", r.FieldName);
        // Only a primitive int or long can never be null.
        if (IsIntType(r.JavaType) || IsLongType(r.JavaType)) {
            e.line(3, "«FieldName»=String.valueOf(«LowerClassName».get«FieldName»());");
        } else {
            e.line(3, "if(«LowerClassName».get«FieldName»()!=null)");
            e.line(4, "«FieldName»=String.valueOf(«LowerClassName».get«FieldName»());");
        }
    }
    e.line(2, "}");
    e.line(0, "%>");
}

void EditScript(Emitter &e, const FieldRows &rows)
{
    QString required;
    for (const FieldRow &r : rows)
        if (!r.YNNull)
            required += QLatin1Char('\'') + r.FieldName + QStringLiteral("','") + ScriptStringText(r.CName)
                        + QStringLiteral("','R',");
    e.set("Required", required);

    e.line(1, "<script >");
    e.line(2, "function Save()");
    e.line(2, "{");
    e.line(3, "if(MM_validateForm(«Required»'FileName','CName','R')==false)");
    e.line(4, "return false;");
    e.line(3, "form1.Act.value=\"Add\";");
    e.line(3, "if(form1.Status.value!='Add'&&form1.Status.value!='ReAdd'){");
    e.line(4, "<%if(«LowerClassName»!=null){%>");
    e.line(5, "form1.Act.value=\"Edit\";");
    e.line(4, "<%");
    e.line(4, "}");
    e.line(4, "%>");
    e.line(3, "}");
    e.line(3, "form1.submit();");
    e.line(3, "return false;");
    e.line(2, "}");
    e.line(2, "function reback()");
    e.line(2, "{");
    e.line(3, "form1.Act.value=\"List\";");
    e.line(3, "form1.submit();");
    e.line(3, "return false;");
    e.line(2, "}");
    e.line(2, "function Del()");
    e.line(2, "{");
    e.line(3, "if(!confirm(\"是否确定要删除此笔使用者记录\uFF1F\"))");
    e.line(4, "return false;");
    e.line(3, "form1.Act.value=\"Del\";");
    e.line(3, "form1.submit();");
    e.line(3, "return false;");
    e.line(2, "}");
    pages::ShowMsgFunction(e);
    e.line(1, "</script>");
}

void FieldTable(Emitter &e, const FieldRows &rows)
{
    e.line(2, "<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table2'>");
    for (const FieldRow &r : rows) {
        const QString cname = Trimmed(r.CName);
        e.set("FieldName", r.FieldName).set("Label", PageText(cname.isEmpty() ? r.FieldName : cname));
        const std::optional<qint64> width = EditInputWidth(r);
        e.set("Width", width ? QStringLiteral("MaxLength=%1 ").arg(*width) : QString());
        e.line(3, "<tr align=left>");
        e.line(4, "<td >«Label»</td>");
        // Quoted and escaped: an unquoted value is cut at its first blank by the browser. Without
        // a width the attribute goes with its blank: "MaxLength= name=F" is no name at all.
        e.line(4, "<td ><INPUT  «Width»name=«FieldName»  value=\"<%=«FieldName»"
                  ".replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\")%>\">\u3000</td>");
        e.line(3, "</tr>");
    }
    e.line(2, "</table>");
    e.line(2, "</td>");
    e.line(2, "</tr>");
}

void ButtonRow(Emitter &e)
{
    e.line(3, "<tr>");
    e.line(4, "<%=request.getAttribute(\"OrderInput\")%>");
    e.line(4, "<%=request.getAttribute(\"CurPageInput\")%>");
    e.line(4, "<%=request.getAttribute(\"ConditionInput\")%>");
    // Sends the status back with the form; Save reads it from here to choose between Add and Edit.
    e.line(4, "<input type=\"hidden\" value=\"<%=Status%>\" name=\"Status\">");
    e.line(4, "<td colspan=\"4\" align=\"center\">");
    e.line(4, "<input type=\"button\" value=\"    存档    \" name=\"OK\" onclick=\"Save()\">");
    // The delete button needs an existing record, so it is left out without a value object or when
    // Status is Add.
    e.line(4, "<%if («LowerClassName» != null&&!Status.equals(\"Add\")){%>");
    e.line(4, "<input type=\"button\" value=\"    删除   \" name=\"Kill\" onclick=\"Del()\">");
    e.line(4, "<%");
    e.line(4, "}");
    e.line(4, "%>");
    e.line(4, "<input type=\"button\" value=\"   回上页   \" name=\"back\" onclick=\"reback()\">");
    // Has no value of its own; Save, Del and reback fill it before they submit.
    e.line(4, "<input type=\"hidden\" name=\"Act\" id=\"Act\">");
    e.line(4, "</td>");
    e.line(4, "</tr>");
    // Ends the outer table that GenerateEditPage opened, not one begun in this function.
    e.line(4, "</table>");
}

} // namespace

QString GenerateEditPage(const GenerationContext &ctx, const FieldRows &allFields, const QString &listHead,
                         const QString &bottom)
{
    Emitter e;
    e.set("PackName", ctx.PackName).set("ClassName", ctx.ClassName).set("LowerClassName", LowerClassName(ctx.ClassName));

    pages::PackageImport(e);
    e.line(1, "<%@ page import=\"org.tarnel.util.*\"%>");
    e.line(1, "<%@ page contentType=\"text/html; charset=UTF-8\" %>");
    // ShowMsgFunction prints its message through js(), which is declared here, so the page needs
    // both pieces.
    pages::EscapeHelpers(e);
    e.line(1, "<script language=\"JavaScript\" src=\"include/js.js\"></script>");
    e.line(1, "<HTML>");
    e.line(2, "<head>");
    e.line(3, "<title></title>");
    e.line(3, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
    e.line(2, "</head>");
    // Must precede the script and the table, because their JSP code uses the local variables
    // declared in this block.
    ServerBlock(e, allFields);
    EditScript(e, allFields);
    e.line(2, "<body onload=\"ShowMsg()\">");
    pages::TemplateBlock(e, listHead);
    e.line(2, "<form METHOD=POST name=form1 id=form1 action=\"«LowerClassName».do\">");
    e.line(2, "<table cellSpacing='0' cellPadding='0' width='85%' border='1' ID='Table1'>");
    e.line(3, "<tr bgcolor='#3B5994'>");
    e.line(3, "<td><b><font face='标楷体' color='#FFFFFF' size='4'>档维护</font></b></td>");
    e.line(3, "</tr>");
    e.line(3, "<tr>");
    e.line(3, "<td>");
    FieldTable(e, allFields);
    ButtonRow(e);
    e.line(2, "</form>");
    pages::TemplateBlock(e, bottom);
    return e.text();
}

QString GenerateEditPage(const GenerationContext &ctx, const FieldRows &allFields)
{
    // Passes on the two templates held by the context and leaves all writing to the longer
    // overload.
    return GenerateEditPage(ctx, allFields, ctx.templates.listHead, ctx.templates.bottom);
}

} // namespace orvane
