#include "generators/naming.h"
#include "generators/pages/page_parts.h"
#include "generators/pages/pages.h"

namespace orvane {

using pages::TemplateBlock;

namespace {

// The script block: FindAdd, FindEdit, Query and ShowMsg.
QString ListScript(const GenerationContext &ctx, const FieldRows &rows)
{
    const QString &key = ctx.KeyField;
    const QString &second = ctx.SecondKeyField;
    // A table with a second key needs both values to find its record.
    const bool passSecond = !second.isEmpty();

    QString s;
    s += pages::PackageImport(ctx.PackName);
    AppendLine(s, 1, QStringLiteral("<%@ page contentType=\"text/html; charset=UTF-8\" %>"));
    s += pages::EscapeHelpers();
    AppendLine(s, 1, QStringLiteral("<script language=\"JavaScript\" src=\"include/js.js\"></script>"));
    AppendLine(s, 1, QStringLiteral("<script >"));
    AppendLine(s, 2, QStringLiteral("function FindAdd()"));
    AppendLine(s, 2, QStringLiteral("{"));
    AppendLine(s, 3, QStringLiteral("form1.Act.value=\"FindAdd\";"));
    AppendLine(s, 3, QStringLiteral("form1.submit();"));
    AppendLine(s, 3, QStringLiteral("return false;"));
    AppendLine(s, 2, QStringLiteral("}"));
    if (passSecond)
        AppendLine(s, 2, QStringLiteral("function FindEdit(") + key + QLatin1Char(',') + second + QLatin1Char(')'));
    else
        AppendLine(s, 2, QStringLiteral("function FindEdit(") + key + QLatin1Char(')'));
    AppendLine(s, 2, QStringLiteral("{"));
    AppendLine(s, 3, QStringLiteral("form1.Act.value=\"FindEdit\";"));
    // The hidden key input and the key's search box share one name, so form1.«KeyField» is a
    // list of both; the hidden input comes first and is the element with that id.
    AppendLine(s, 3, QStringLiteral("document.getElementById('") + key + QStringLiteral("').value=") + key
                           + QLatin1Char(';'));
    if (passSecond)
        AppendLine(s, 3, QStringLiteral("form1.") + second + QStringLiteral(".value=") + second + QLatin1Char(';'));
    AppendLine(s, 3, QStringLiteral("form1.submit();"));
    AppendLine(s, 3, QStringLiteral("return false;"));
    AppendLine(s, 2, QStringLiteral("}"));
    AppendLine(s, 2, QStringLiteral("function Query()"));
    AppendLine(s, 2, QStringLiteral("{"));
    AppendLine(s, 3, QStringLiteral("form1.Condition.value='';"));
    for (const FieldRow &r : rows) {
        const QString name = Trimmed(r.FieldName);
        // The key's hidden input comes first in the form, its search box second.
        const QString box = (!Trimmed(key).isEmpty() && name == Trimmed(key)) ? name + QStringLiteral("[1]") : name;
        AppendLine(s, 3, QStringLiteral("if(form1.") + box + QStringLiteral(".value!='')"));
        AppendLine(s, 4, QStringLiteral("form1.Condition.value+=\" and ") + name + QStringLiteral(" like '%\"+form1.")
                               + box + QStringLiteral(".value.replace(/'/g,\"''\")+\"%'\";"));
    }
    AppendLine(s, 3, QStringLiteral("form1.submit();"));
    AppendLine(s, 3, QStringLiteral("return false;"));
    AppendLine(s, 2, QStringLiteral("}"));
    s += pages::ShowMsgFunction();
    AppendLine(s, 1, QStringLiteral("</script>"));
    return s;
}

QString SearchRow(const FieldRows &rows)
{
    QString s;
    AppendLine(s, 2, QStringLiteral("<tr>"));
    AppendLine(s, 3, QStringLiteral("<td colSpan='2'>"));
    AppendLine(s, 3, QStringLiteral("<table width='100%' ID='Table3'>"));
    AppendLine(s, 3, QStringLiteral("<tr>"));
    for (const FieldRow &r : rows) {
        const QString name = Trimmed(r.FieldName);
        AppendLine(s, 3, QStringLiteral("<td><font size='2'>") + Trimmed(r.CName)
                               + QStringLiteral("\uFF1A</font><input type='text' size='10' ID='") + name
                               + QStringLiteral("' NAME='") + name + QStringLiteral("'></td>"));
    }
    AppendLine(s, 3, QStringLiteral("<td><input type='button' value='查询' name='btQuery' ID='btQuery' "
                                      "onclick=\"Query()\"></td>"));
    AppendLine(s, 3, QStringLiteral("</tr>"));
    AppendLine(s, 3, QStringLiteral("</table>"));
    AppendLine(s, 3, QStringLiteral("</td>"));
    AppendLine(s, 2, QStringLiteral("</tr>"));
    return s;
}

QString ResultTable(const GenerationContext &ctx, const FieldRows &rows)
{
    const QString lower = LowerClassName(ctx);
    const QString &cls = ctx.ClassName;

    QString s;
    AppendLine(s, 2, QStringLiteral("<tr>"));
    AppendLine(s, 3, QStringLiteral("<td colspan='2'>"));
    AppendLine(s, 1, QStringLiteral("<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table4'>"));
    AppendLine(s, 2, QStringLiteral("<tr align=center  bgcolor='#7EA93C'>"));
    AppendLine(s, 3, QStringLiteral("<INPUT name=") + ctx.KeyField + QStringLiteral("All type=hidden onclick=\"SelectAll('")
                           + ctx.KeyField + QStringLiteral("')\">"));
    for (const FieldRow &r : rows) {
        const QString name = Trimmed(r.FieldName);
        const QString cname = Trimmed(r.CName);
        if (!cname.isEmpty())
            AppendLine(s, 3, QStringLiteral("<th style='border-style: solid; border-width: 1'> <a href='") + lower
                                   + QStringLiteral(".do?Order=") + name
                                   + QStringLiteral("'><b><font color='#FFFFFF' face='新细明体'>") + cname
                                   + QStringLiteral("</font></b></a></th>"));
        else
            AppendLine(s, 3, QStringLiteral("<th style='border-style: solid; border-width: 1'><a href='") + lower
                                   + QStringLiteral(".do?Order=") + name
                                   + QStringLiteral("'><b><font color='#FFFFFF' face='新细明体'>") + name
                                   + QStringLiteral("</font></b></a></th>"));
    }
    AppendLine(s, 2, QStringLiteral("</tr>"));
    AppendLine(s, 2, QStringLiteral("<%"));
    AppendLine(s, 2, cls + QStringLiteral("[] a") + cls + QStringLiteral("=(") + cls
                           + QStringLiteral("[])request.getAttribute(\"a") + cls + QStringLiteral("\");"));
    AppendLine(s, 2, QStringLiteral("if(a") + cls + QStringLiteral("!=null)"));
    AppendLine(s, 2, QStringLiteral("for (int i=0;i<a") + cls + QStringLiteral(".length;i++){"));
    AppendLine(s, 2, QStringLiteral("%>"));
    AppendLine(s, 2, QStringLiteral("<tr align=left bgcolor='#F6EF8A'>"));
    for (const FieldRow &r : rows) {
        // The getter keeps the field name as stored, blanks included.
        const QString value = QStringLiteral("<%=html(a") + cls + QStringLiteral("[i].get") + r.FieldName + QStringLiteral("())%>");
        if (r.Prim) {
            QString args = QStringLiteral("'<%=html(js(a") + cls + QStringLiteral("[i].get") + r.FieldName + QStringLiteral("()))%>'");
            if (!ctx.SecondKeyField.isEmpty())
                args += QStringLiteral(",'<%=html(js(a") + cls + QStringLiteral("[i].get") + ctx.SecondKeyField + QStringLiteral("()))%>'");
            AppendLine(s, 3, QStringLiteral("<td style='border-style: solid; border-width: 1'><a href='' "
                                              "onclick=\"return FindEdit(")
                                   + args + QStringLiteral(")\"> ") + value + QStringLiteral("</a></td>"));
        } else {
            AppendLine(s, 3, QStringLiteral("<td style='border-style: solid; border-width: 1'>") + value
                                   + QStringLiteral("</td>"));
        }
    }
    AppendLine(s, 2, QStringLiteral("</tr>"));
    AppendLine(s, 2, QStringLiteral("<%"));
    AppendLine(s, 2, QStringLiteral("}"));
    AppendLine(s, 2, QStringLiteral("%>"));
    AppendLine(s, 2, QStringLiteral("</table>"));
    AppendLine(s, 3, QStringLiteral("</td>"));
    AppendLine(s, 2, QStringLiteral("</tr>"));
    return s;
}

} // namespace

QString GenerateListPage(const GenerationContext &ctx, const FieldRows &allFields, const QString &listHead,
                         const QString &bottom)
{
    QString s = ListScript(ctx, allFields);

    AppendLine(s, 1, QStringLiteral("<HTML>"));
    AppendLine(s, 2, QStringLiteral("<head>"));
    AppendLine(s, 3, QStringLiteral("<title></title>"));
    AppendLine(s, 3, QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"));
    AppendLine(s, 2, QStringLiteral("</head>"));
    AppendLine(s, 2, QStringLiteral("<body onload=\"ShowMsg()\">"));
    s += TemplateBlock(listHead);

    AppendLine(s, 1, QStringLiteral("<form METHOD=POST name=form1 id=form1 action=\"") + LowerClassName(ctx)
                           + QStringLiteral(".do\">"));
    AppendLine(s, 3, QStringLiteral("<INPUT name=") + ctx.KeyField + QStringLiteral(" id=") + ctx.KeyField
                           + QStringLiteral(" type=hidden >"));
    AppendLine(s, 1, QStringLiteral("<input type=\"hidden\" name=\"Act\" id=\"Act\" value=\"\">"));
    AppendLine(s, 1, QStringLiteral("<table width='93%' height='100%' border='0' cellpadding='0' cellspacing='0' "
                                      "class='text12' id='Table2' style='border-collapse: collapse; border-width: 0'>"));
    AppendLine(s, 2, QStringLiteral("<tr>"));
    AppendLine(s, 3, QStringLiteral("<td colspan='2'><b><font face='标楷体' color='#993300' "
                                      "size='4'><h2>维护</h2></font></b></td>"));
    AppendLine(s, 2, QStringLiteral("</tr>"));

    s += SearchRow(allFields);

    AppendLine(s, 2, QStringLiteral("<tr>"));
    AppendLine(s, 3, QStringLiteral("<td width='30%' align='middle' height='40'>Message</td>"));
    AppendLine(s, 3, QStringLiteral("<td width='70%' align='middle'>"));
    AppendLine(s, 3, QStringLiteral("<font size=\"2\">"));
    AppendLine(s, 3, QStringLiteral("<%=request.getAttribute(\"PageInput\")%>"));
    AppendLine(s, 3, QStringLiteral("<%=request.getAttribute(\"PagesControl\")%>"));
    AppendLine(s, 3, QStringLiteral("</font>"));
    AppendLine(s, 3, QStringLiteral("</td>"));
    AppendLine(s, 2, QStringLiteral("</tr>"));

    s += ResultTable(ctx, allFields);

    AppendLine(s, 2, QStringLiteral("<tr>"));
    AppendLine(s, 3, QStringLiteral("<td>"));
    AppendLine(s, 3, QStringLiteral("<a href=\"\" onclick=\"return FindAdd()\">新增</a>"));
    AppendLine(s, 3, QStringLiteral("</td>"));
    AppendLine(s, 3, QStringLiteral("<td width='70%' align='middle'>"));
    AppendLine(s, 3, QStringLiteral("<font size=\"2\">"));
    AppendLine(s, 3, QStringLiteral("<%=request.getAttribute(\"PagesControl\")%>"));
    AppendLine(s, 3, QStringLiteral("</font>"));
    AppendLine(s, 3, QStringLiteral("</td>"));
    AppendLine(s, 2, QStringLiteral("</tr>"));
    AppendLine(s, 2, QStringLiteral("</table>"));
    AppendLine(s, 2, QStringLiteral("</center>"));
    AppendLine(s, 2, QStringLiteral("</form>"));
    s += TemplateBlock(bottom);
    return s;
}

} // namespace orvane
