// The list page: its script, the search boxes and the result table.
#include "generators/naming.h"
#include "generators/pages/page_parts.h"
#include "generators/pages/pages.h"
#include "text/escapes.h"

namespace orvane {

namespace {

// The script block: FindAdd, FindEdit, Query and ShowMsg.
void ListScript(Emitter &e, const GenerationContext &ctx, const FieldRows &rows)
{
    // A table with a second key needs both values to find its record.
    const bool passSecond = !ctx.SecondKeyField.isEmpty();

    // The page's import and content type are written here too, ahead of the script, so this
    // function has to run before anything else is written to the page.
    pages::PackageImport(e);
    e.line(1, "<%@ page contentType=\"text/html; charset=UTF-8\" %>");
    pages::EscapeHelpers(e);
    e.line(1, "<script language=\"JavaScript\" src=\"include/js.js\"></script>");
    e.line(1, "<script >");
    e.line(2, "function FindAdd()");
    e.line(2, "{");
    e.line(3, "form1.Act.value=\"FindAdd\";");
    e.line(3, "form1.submit();");
    e.line(3, "return false;");
    e.line(2, "}");
    // The parameter count has to match the onclick calls in ResultTable, which branch on the same
    // empty SecondKeyField.
    if (passSecond)
        e.line(2, "function FindEdit(«KeyField»,«SecondKeyField»)");
    else
        e.line(2, "function FindEdit(«KeyField»)");
    e.line(2, "{");
    e.line(3, "form1.Act.value=\"FindEdit\";");
    // The hidden key input and the key's search box share one name, so form1.«KeyField» is a
    // list of both; the hidden input comes first and is the element with that id.
    e.line(3, "document.getElementById('«KeyField»').value=«KeyField»;");
    // The second key gets no hidden input of its own; its search box carries the value to the
    // action.
    if (passSecond)
        e.line(3, "form1.«SecondKeyField».value=«SecondKeyField»;");
    e.line(3, "form1.submit();");
    e.line(3, "return false;");
    e.line(2, "}");
    e.line(2, "function Query()");
    e.line(2, "{");
    // Emptied first so that a repeated query does not add to the conditions of the previous one.
    e.line(3, "form1.Condition.value='';");
    // Both names are trimmed before they are compared, so blanks around a stored name cannot hide
    // that a field is the key.
    const QString key = Trimmed(ctx.KeyField);
    for (const FieldRow &r : rows) {
        // For a key Id the box is read as form1.Id[1], while another field, say Title, is read as
        // form1.Title.
        const QString name = Trimmed(r.FieldName);
        // The key's hidden input comes first in the form, its search box second.
        e.set("Name", name).set("Box", !key.isEmpty() && name == key ? name + QStringLiteral("[1]") : name);
        // An empty box adds no condition. The filled ones each begin with " and ", so they can be
        // appended one after another.
        e.line(3, "if(form1.«Box».value!='')");
        // A typed \, % or _ is matched as itself: escaped, with the escape character named.
        e.line(4, R"(form1.Condition.value+=" and «Name» like '%"+form1.«Box».value.replace(/[\\%_]/g,function(c){return "\\"+c;}).replace(/'/g,"''")+"%' escape '\\'";)");
    }
    e.line(3, "form1.submit();");
    e.line(3, "return false;");
    e.line(2, "}");
    pages::ShowMsgFunction(e);
    e.line(1, "</script>");
}

void SearchRow(Emitter &e, const FieldRows &rows)
{
    e.line(2, "<tr>");
    e.line(3, "<td colSpan='2'>");
    e.line(3, "<table width='100%' ID='Table3'>");
    e.line(3, "<tr>");
    for (const FieldRow &r : rows) {
        e.set("Name", Trimmed(r.FieldName)).set("CName", PageText(Trimmed(r.CName)));
        e.line(3, "<td><font size='2'>«CName»\uFF1A</font><input type='text' size='10' ID='«Name»' NAME='«Name»'></td>");
    }
    e.line(3, "<td><input type='button' value='查询' name='btQuery' ID='btQuery' onclick=\"Query()\"></td>");
    e.line(3, "</tr>");
    e.line(3, "</table>");
    e.line(3, "</td>");
    e.line(2, "</tr>");
}

void ResultTable(Emitter &e, const GenerationContext &ctx, const FieldRows &rows)
{
    e.line(2, "<tr>");
    e.line(3, "<td colspan='2'>");
    e.line(1, "<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table4'>");
    e.line(2, "<tr align=center  bgcolor='#7EA93C'>");
    e.line(3, "<INPUT name=«KeyField»All type=hidden onclick=\"SelectAll('«KeyField»')\">");
    for (const FieldRow &r : rows) {
        const QString cname = Trimmed(r.CName);
        e.set("Name", Trimmed(r.FieldName)).set("Label", PageText(cname.isEmpty() ? Trimmed(r.FieldName) : cname));
        // A column without a display name shows its field name, one blank nearer the cell's edge.
        if (!cname.isEmpty())
            e.line(3, "<th style='border-style: solid; border-width: 1'> <a href='«LowerClassName».do?Order=«Name»'>"
                      "<b><font color='#FFFFFF' face='新细明体'>«Label»</font></b></a></th>");
        else
            e.line(3, "<th style='border-style: solid; border-width: 1'><a href='«LowerClassName».do?Order=«Name»'>"
                      "<b><font color='#FFFFFF' face='新细明体'>«Label»</font></b></a></th>");
    }
    e.line(2, "</tr>");
    e.line(2, "<%");
    e.line(2, "«ClassName»[] a«ClassName»=(«ClassName»[])request.getAttribute(\"a«ClassName»\");");
    e.line(2, "if(a«ClassName»!=null)");
    e.line(2, "for (int i=0;i<a«ClassName».length;i++){");
    e.line(2, "%>");
    e.line(2, "<tr align=left bgcolor='#F6EF8A'>");
    for (const FieldRow &r : rows) {
        // The getter keeps the field name as stored, blanks included.
        e.set("FieldName", r.FieldName);
        // A value in an onclick argument is a script string inside an attribute: js, then html.
        if (!r.Prim)
            e.line(3, "<td style='border-style: solid; border-width: 1'><%=html(a«ClassName»[i].get«FieldName»())%></td>");
        else if (ctx.SecondKeyField.isEmpty())
            e.line(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return FindEdit("
                      "'<%=html(js(a«ClassName»[i].get«FieldName»()))%>')\"> <%=html(a«ClassName»[i].get«FieldName»())%></a></td>");
        else
            e.line(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return FindEdit("
                      "'<%=html(js(a«ClassName»[i].get«FieldName»()))%>','<%=html(js(a«ClassName»[i].get«SecondKeyField»()))%>')\"> "
                      "<%=html(a«ClassName»[i].get«FieldName»())%></a></td>");
    }
    e.line(2, "</tr>");
    e.line(2, "<%");
    e.line(2, "}");
    e.line(2, "%>");
    e.line(2, "</table>");
    e.line(3, "</td>");
    e.line(2, "</tr>");
}

} // namespace

QString GenerateListPage(const GenerationContext &ctx, const FieldRows &allFields, const QString &listHead,
                         const QString &bottom)
{
    Emitter e;
    e.set("PackName", ctx.PackName).set("ClassName", ctx.ClassName).set("LowerClassName", LowerClassName(ctx.ClassName));
    // Set once for the whole page; the script, the hidden input and the result links all read
    // these two.
    e.set("KeyField", ctx.KeyField).set("SecondKeyField", ctx.SecondKeyField);

    ListScript(e, ctx, allFields);
    e.line(1, "<HTML>");
    e.line(2, "<head>");
    e.line(3, "<title></title>");
    e.line(3, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
    e.line(2, "</head>");
    e.line(2, "<body onload=\"ShowMsg()\">");
    pages::TemplateBlock(e, listHead);
    e.line(1, "<form METHOD=POST name=form1 id=form1 action=\"«LowerClassName».do\">");
    // Must stay ahead of SearchRow. The key's search box repeats both name and id, and only this
    // order makes getElementById find the hidden input and [1] the search box.
    e.line(3, "<INPUT name=«KeyField» id=«KeyField» type=hidden >");
    // Empty until FindAdd or FindEdit names the action; Query leaves it as it is.
    e.line(1, "<input type=\"hidden\" name=\"Act\" id=\"Act\" value=\"\">");
    e.line(1, "<table width='93%' height='100%' border='0' cellpadding='0' cellspacing='0' class='text12' "
              "id='Table2' style='border-collapse: collapse; border-width: 0'>");
    e.line(2, "<tr>");
    e.line(3, "<td colspan='2'><b><font face='标楷体' color='#993300' size='4'><h2>维护</h2></font></b></td>");
    e.line(2, "</tr>");
    // The row lands in the table opened above and brings its own inner table for the boxes.
    SearchRow(e, allFields);
    e.line(2, "<tr>");
    e.line(3, "<td width='30%' align='middle' height='40'>Message</td>");
    e.line(3, "<td width='70%' align='middle'>");
    e.line(3, "<font size=\"2\">");
    e.line(3, "<%=request.getAttribute(\"PageInput\")%>");
    // The same paging controls are printed again below the results, while PageInput is printed
    // only here.
    e.line(3, "<%=request.getAttribute(\"PagesControl\")%>");
    e.line(3, "</font>");
    e.line(3, "</td>");
    e.line(2, "</tr>");
    ResultTable(e, ctx, allFields);
    e.line(2, "<tr>");
    e.line(3, "<td>");
    // FindAdd returns false, which stops the browser from following the empty href after the form
    // has been submitted.
    e.line(3, "<a href=\"\" onclick=\"return FindAdd()\">新增</a>");
    e.line(3, "</td>");
    e.line(3, "<td width='70%' align='middle'>");
    e.line(3, "<font size=\"2\">");
    e.line(3, "<%=request.getAttribute(\"PagesControl\")%>");
    e.line(3, "</font>");
    e.line(3, "</td>");
    e.line(2, "</tr>");
    e.line(2, "</table>");
    e.line(2, "</center>");
    e.line(2, "</form>");
    // Placed after the form has ended, so inputs in the bottom template are not submitted with it.
    pages::TemplateBlock(e, bottom);
    return e.text();
}

QString GenerateListPage(const GenerationContext &ctx, const FieldRows &allFields)
{
    // Takes both templates from the context; otherwise the result is that of the longer overload.
    return GenerateListPage(ctx, allFields, ctx.templates.listHead, ctx.templates.bottom);
}

} // namespace orvane
