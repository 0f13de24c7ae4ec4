#include "generators/naming.h"
#include "generators/pages/page_parts.h"
#include "generators/pages/pages.h"

namespace orvane {

using pages::TemplateBlock;

namespace {

// Copies the value object's fields into one text variable each.
QString ServerBlock(const GenerationContext &ctx, const FieldRows &rows)
{
    const QString &cls = ctx.ClassName;
    const QString lower = LowerClassName(ctx);

    QString s;
    AppendLine(s, 0, QStringLiteral("<%"));
    AppendLine(s, 2, QStringLiteral("ExtendCalendar Exc=new ExtendCalendar();"));
    AppendLine(s, 2, QStringLiteral("String Status=\"Edit\";"));
    AppendLine(s, 2, QStringLiteral("if(request.getAttribute(\"Status\")!=null)"));
    AppendLine(s, 3, QStringLiteral("Status=(String)request.getAttribute(\"Status\");"));
    AppendLine(s, 2, cls + QLatin1Char(' ') + lower + QStringLiteral("=(") + cls + QStringLiteral(")request.getAttribute(\"")
                           + cls + QStringLiteral("\");"));
    for (const FieldRow &r : rows) {
        const QString cname = Trimmed(r.CName);
        QString line = QStringLiteral("String  ") + r.FieldName + QStringLiteral("=\"\";");
        if (!cname.isEmpty())
            line += QStringLiteral("   //") + cname + QStringLiteral("    ") + Trimmed(r.Desca);
        AppendLine(s, 2, line);
    }
    AppendLine(s, 2, QStringLiteral("if(") + lower + QStringLiteral("!=null){"));
    for (const FieldRow &r : rows) {
        const QString copy = r.FieldName + QStringLiteral("=String.valueOf(") + lower + QStringLiteral(".get")
                             + r.FieldName + QStringLiteral("());");
        // Only a primitive int can never be null.
        if (r.JavaType == QLatin1String("int")) {
            AppendLine(s, 3, copy);
        } else {
            AppendLine(s, 3, QStringLiteral("if(") + lower + QStringLiteral(".get") + r.FieldName
                                   + QStringLiteral("()!=null)"));
            AppendLine(s, 4, copy);
        }
    }
    AppendLine(s, 2, QStringLiteral("}"));
    AppendLine(s, 0, QStringLiteral("%>"));
    return s;
}

QString EditScript(const GenerationContext &ctx, const FieldRows &rows)
{
    QString validate = QStringLiteral("if(MM_validateForm(");
    for (const FieldRow &r : rows)
        if (!r.YNNull)
            validate += QLatin1Char('\'') + r.FieldName + QStringLiteral("','") + r.CName + QStringLiteral("','R',");
    validate += QStringLiteral("'FileName','CName','R')==false)");

    QString s;
    AppendLine(s, 1, QStringLiteral("<script >"));
    AppendLine(s, 2, QStringLiteral("function Save()"));
    AppendLine(s, 2, QStringLiteral("{"));
    AppendLine(s, 3, validate);
    AppendLine(s, 4, QStringLiteral("return false;"));
    AppendLine(s, 3, QStringLiteral("form1.Act.value=\"Add\";"));
    AppendLine(s, 3, QStringLiteral("if(form1.Status.value!='Add'&&form1.Status.value!='ReAdd'){"));
    AppendLine(s, 4, QStringLiteral("<%if(") + LowerClassName(ctx) + QStringLiteral("!=null){%>"));
    AppendLine(s, 5, QStringLiteral("form1.Act.value=\"Edit\";"));
    AppendLine(s, 4, QStringLiteral("<%"));
    AppendLine(s, 4, QStringLiteral("}"));
    AppendLine(s, 4, QStringLiteral("%>"));
    AppendLine(s, 3, QStringLiteral("}"));
    AppendLine(s, 3, QStringLiteral("form1.submit();"));
    AppendLine(s, 3, QStringLiteral("return false;"));
    AppendLine(s, 2, QStringLiteral("}"));
    AppendLine(s, 2, QStringLiteral("function reback()"));
    AppendLine(s, 2, QStringLiteral("{"));
    AppendLine(s, 3, QStringLiteral("form1.Act.value=\"List\";"));
    AppendLine(s, 3, QStringLiteral("form1.submit();"));
    AppendLine(s, 3, QStringLiteral("return false;"));
    AppendLine(s, 2, QStringLiteral("}"));
    AppendLine(s, 2, QStringLiteral("function Del()"));
    AppendLine(s, 2, QStringLiteral("{"));
    AppendLine(s, 3, QStringLiteral("if(!confirm(\"是否确定要删除此笔使用者记录\uFF1F\"))"));
    AppendLine(s, 4, QStringLiteral("return false;"));
    AppendLine(s, 3, QStringLiteral("form1.Act.value=\"Del\";"));
    AppendLine(s, 3, QStringLiteral("form1.submit();"));
    AppendLine(s, 3, QStringLiteral("return false;"));
    AppendLine(s, 2, QStringLiteral("}"));
    s += pages::ShowMsgFunction();
    AppendLine(s, 1, QStringLiteral("</script>"));
    return s;
}

QString FieldTable(const FieldRows &rows)
{
    QString s;
    AppendLine(s, 2, QStringLiteral("<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table2'>"));
    for (const FieldRow &r : rows) {
        const QString cname = Trimmed(r.CName);
        AppendLine(s, 3, QStringLiteral("<tr align=left>"));
        AppendLine(s, 4, QStringLiteral("<td >") + (cname.isEmpty() ? r.FieldName : cname) + QStringLiteral("</td>"));
        // Quoted and escaped: an unquoted value is cut at its first blank by the browser.
        AppendLine(s, 4, QStringLiteral("<td ><INPUT  MaxLength=") + Trimmed(r.lengthText()) + QStringLiteral(" name=")
                               + r.FieldName + QStringLiteral("  value=\"<%=") + r.FieldName
                               + QStringLiteral(".replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\")"
                                                ".replace(\"<\",\"&lt;\")%>\">\u3000</td>"));
        AppendLine(s, 3, QStringLiteral("</tr>"));
    }
    AppendLine(s, 2, QStringLiteral("</table>"));
    AppendLine(s, 2, QStringLiteral("</td>"));
    AppendLine(s, 2, QStringLiteral("</tr>"));
    return s;
}

QString ButtonRow(const GenerationContext &ctx)
{
    QString s;
    AppendLine(s, 3, QStringLiteral("<tr>"));
    AppendLine(s, 4, QStringLiteral("<%=request.getAttribute(\"OrderInput\")%>"));
    AppendLine(s, 4, QStringLiteral("<%=request.getAttribute(\"CurPageInput\")%>"));
    AppendLine(s, 4, QStringLiteral("<%=request.getAttribute(\"ConditionInput\")%>"));
    AppendLine(s, 4, QStringLiteral("<input type=\"hidden\" value=\"<%=Status%>\" name=\"Status\">"));
    AppendLine(s, 4, QStringLiteral("<td colspan=\"4\" align=\"center\">"));
    AppendLine(s, 4, QStringLiteral("<input type=\"button\" value=\"    存档    \" name=\"OK\" onclick=\"Save()\">"));
    AppendLine(s, 4, QStringLiteral("<%if (") + LowerClassName(ctx) + QStringLiteral(" != null&&!Status.equals(\"Add\")){%>"));
    AppendLine(s, 4, QStringLiteral("<input type=\"button\" value=\"    删除   \" name=\"Kill\" onclick=\"Del()\">"));
    AppendLine(s, 4, QStringLiteral("<%"));
    AppendLine(s, 4, QStringLiteral("}"));
    AppendLine(s, 4, QStringLiteral("%>"));
    AppendLine(s, 4, QStringLiteral("<input type=\"button\" value=\"   回上页   \" name=\"back\" onclick=\"reback()\">"));
    AppendLine(s, 4, QStringLiteral("<input type=\"hidden\" name=\"Act\" id=\"Act\">"));
    AppendLine(s, 4, QStringLiteral("</td>"));
    AppendLine(s, 4, QStringLiteral("</tr>"));
    AppendLine(s, 4, QStringLiteral("</table>"));
    return s;
}

} // namespace

QString GenerateEditPage(const GenerationContext &ctx, const FieldRows &allFields, const QString &listHead,
                         const QString &bottom)
{
    QString s;
    s += pages::PackageImport(ctx.PackName);
    AppendLine(s, 1, QStringLiteral("<%@ page import=\"org.tarnel.util.*\"%>"));
    AppendLine(s, 1, QStringLiteral("<%@ page contentType=\"text/html; charset=UTF-8\" %>"));
    s += pages::EscapeHelpers();
    AppendLine(s, 1, QStringLiteral("<script language=\"JavaScript\" src=\"include/js.js\"></script>"));
    AppendLine(s, 1, QStringLiteral("<HTML>"));
    AppendLine(s, 2, QStringLiteral("<head>"));
    AppendLine(s, 3, QStringLiteral("<title></title>"));
    AppendLine(s, 3, QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"));
    AppendLine(s, 2, QStringLiteral("</head>"));

    s += ServerBlock(ctx, allFields);
    s += EditScript(ctx, allFields);

    AppendLine(s, 2, QStringLiteral("<body onload=\"ShowMsg()\">"));
    s += TemplateBlock(listHead);
    AppendLine(s, 2, QStringLiteral("<form METHOD=POST name=form1 id=form1 action=\"") + LowerClassName(ctx)
                           + QStringLiteral(".do\">"));
    AppendLine(s, 2, QStringLiteral("<table cellSpacing='0' cellPadding='0' width='85%' border='1' ID='Table1'>"));
    AppendLine(s, 3, QStringLiteral("<tr bgcolor='#3B5994'>"));
    AppendLine(s, 3, QStringLiteral("<td><b><font face='标楷体' color='#FFFFFF' size='4'>档维护</font></b></td>"));
    AppendLine(s, 3, QStringLiteral("</tr>"));
    AppendLine(s, 3, QStringLiteral("<tr>"));
    AppendLine(s, 3, QStringLiteral("<td>"));

    s += FieldTable(allFields);
    s += ButtonRow(ctx);

    AppendLine(s, 2, QStringLiteral("</form>"));
    s += TemplateBlock(bottom);
    return s;
}

} // namespace orvane
