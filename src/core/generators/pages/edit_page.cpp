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
    s += IndentLine(0, QStringLiteral("<%"));
    s += IndentLine(2, QStringLiteral("ExtendCalendar Exc=new ExtendCalendar();"));
    s += IndentLine(2, QStringLiteral("String Status=\"Edit\";"));
    s += IndentLine(2, QStringLiteral("if(request.getAttribute(\"Status\")!=null)"));
    s += IndentLine(3, QStringLiteral("Status=(String)request.getAttribute(\"Status\");"));
    s += IndentLine(2, cls + QLatin1Char(' ') + lower + QStringLiteral("=(") + cls + QStringLiteral(")request.getAttribute(\"")
                           + cls + QStringLiteral("\");"));
    for (const FieldRow &r : rows) {
        const QString cname = Trimmed(r.CName);
        QString line = QStringLiteral("String  ") + r.FieldName + QStringLiteral("=\"\";");
        if (!cname.isEmpty())
            line += QStringLiteral("   //") + cname + QStringLiteral("    ") + Trimmed(r.Desca);
        s += IndentLine(2, line);
    }
    s += IndentLine(2, QStringLiteral("if(") + lower + QStringLiteral("!=null){"));
    for (const FieldRow &r : rows) {
        const QString copy = r.FieldName + QStringLiteral("=String.valueOf(") + lower + QStringLiteral(".get")
                             + r.FieldName + QStringLiteral("());");
        // Only a primitive int can never be null.
        if (r.JavaType == QLatin1String("int")) {
            s += IndentLine(3, copy);
        } else {
            s += IndentLine(3, QStringLiteral("if(") + lower + QStringLiteral(".get") + r.FieldName
                                   + QStringLiteral("()!=null)"));
            s += IndentLine(4, copy);
        }
    }
    s += IndentLine(2, QStringLiteral("}"));
    s += IndentLine(0, QStringLiteral("%>"));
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
    s += IndentLine(1, QStringLiteral("<script >"));
    s += IndentLine(2, QStringLiteral("function Save()"));
    s += IndentLine(2, QStringLiteral("{"));
    s += IndentLine(3, validate);
    s += IndentLine(4, QStringLiteral("return false;"));
    s += IndentLine(3, QStringLiteral("form1.Act.value=\"Add\";"));
    s += IndentLine(3, QStringLiteral("if(form1.Status.value!='Add'&&form1.Status.value!='ReAdd'){"));
    s += IndentLine(4, QStringLiteral("<%if(") + LowerClassName(ctx) + QStringLiteral("!=null){%>"));
    s += IndentLine(5, QStringLiteral("form1.Act.value=\"Edit\";"));
    s += IndentLine(4, QStringLiteral("<%"));
    s += IndentLine(4, QStringLiteral("}"));
    s += IndentLine(4, QStringLiteral("%>"));
    s += IndentLine(3, QStringLiteral("}"));
    s += IndentLine(3, QStringLiteral("form1.submit();"));
    s += IndentLine(3, QStringLiteral("return false;"));
    s += IndentLine(2, QStringLiteral("}"));
    s += IndentLine(2, QStringLiteral("function reback()"));
    s += IndentLine(2, QStringLiteral("{"));
    s += IndentLine(3, QStringLiteral("form1.Act.value=\"List\";"));
    s += IndentLine(3, QStringLiteral("form1.submit();"));
    s += IndentLine(3, QStringLiteral("return false;"));
    s += IndentLine(2, QStringLiteral("}"));
    s += IndentLine(2, QStringLiteral("function Del()"));
    s += IndentLine(2, QStringLiteral("{"));
    s += IndentLine(3, QStringLiteral("if(!confirm(\"是否确定要删除此笔使用者记录\uFF1F\"))"));
    s += IndentLine(4, QStringLiteral("return false;"));
    s += IndentLine(3, QStringLiteral("form1.Act.value=\"Del\";"));
    s += IndentLine(3, QStringLiteral("form1.submit();"));
    s += IndentLine(3, QStringLiteral("return false;"));
    s += IndentLine(2, QStringLiteral("}"));
    s += pages::ShowMsgFunction();
    s += IndentLine(1, QStringLiteral("</script>"));
    return s;
}

QString FieldTable(const FieldRows &rows)
{
    QString s;
    s += IndentLine(2, QStringLiteral("<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table2'>"));
    for (const FieldRow &r : rows) {
        const QString cname = Trimmed(r.CName);
        s += IndentLine(3, QStringLiteral("<tr align=left>"));
        s += IndentLine(4, QStringLiteral("<td >") + (cname.isEmpty() ? r.FieldName : cname) + QStringLiteral("</td>"));
        // Quoted and escaped: an unquoted value is cut at its first blank by the browser.
        s += IndentLine(4, QStringLiteral("<td ><INPUT  MaxLength=") + Trimmed(r.lengthText()) + QStringLiteral(" name=")
                               + r.FieldName + QStringLiteral("  value=\"<%=") + r.FieldName
                               + QStringLiteral(".replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\")"
                                                ".replace(\"<\",\"&lt;\")%>\">\u3000</td>"));
        s += IndentLine(3, QStringLiteral("</tr>"));
    }
    s += IndentLine(2, QStringLiteral("</table>"));
    s += IndentLine(2, QStringLiteral("</td>"));
    s += IndentLine(2, QStringLiteral("</tr>"));
    return s;
}

QString ButtonRow(const GenerationContext &ctx)
{
    QString s;
    s += IndentLine(3, QStringLiteral("<tr>"));
    s += IndentLine(4, QStringLiteral("<%=request.getAttribute(\"OrderInput\")%>"));
    s += IndentLine(4, QStringLiteral("<%=request.getAttribute(\"CurPageInput\")%>"));
    s += IndentLine(4, QStringLiteral("<%=request.getAttribute(\"ConditionInput\")%>"));
    s += IndentLine(4, QStringLiteral("<input type=\"hidden\" value=\"<%=Status%>\" name=\"Status\">"));
    s += IndentLine(4, QStringLiteral("<td colspan=\"4\" align=\"center\">"));
    s += IndentLine(4, QStringLiteral("<input type=\"button\" value=\"    存档    \" name=\"OK\" onclick=\"Save()\">"));
    s += IndentLine(4, QStringLiteral("<%if (") + LowerClassName(ctx) + QStringLiteral(" != null&&!Status.equals(\"Add\")){%>"));
    s += IndentLine(4, QStringLiteral("<input type=\"button\" value=\"    删除   \" name=\"Kill\" onclick=\"Del()\">"));
    s += IndentLine(4, QStringLiteral("<%"));
    s += IndentLine(4, QStringLiteral("}"));
    s += IndentLine(4, QStringLiteral("%>"));
    s += IndentLine(4, QStringLiteral("<input type=\"button\" value=\"   回上页   \" name=\"back\" onclick=\"reback()\">"));
    s += IndentLine(4, QStringLiteral("<input type=\"hidden\" name=\"Act\" id=\"Act\">"));
    s += IndentLine(4, QStringLiteral("</td>"));
    s += IndentLine(4, QStringLiteral("</tr>"));
    s += IndentLine(4, QStringLiteral("</table>"));
    return s;
}

} // namespace

QString GenerateEditPage(const GenerationContext &ctx, const FieldRows &allFields, const QString &listHead,
                         const QString &bottom)
{
    QString s;
    s += pages::PackageImport(ctx.PackName);
    s += IndentLine(1, QStringLiteral("<%@ page import=\"org.tarnel.util.*\"%>"));
    s += IndentLine(1, QStringLiteral("<%@ page contentType=\"text/html; charset=UTF-8\" %>"));
    s += IndentLine(1, QStringLiteral("<script language=\"JavaScript\" src=\"include/js.js\"></script>"));
    s += IndentLine(1, QStringLiteral("<HTML>"));
    s += IndentLine(2, QStringLiteral("<head>"));
    s += IndentLine(3, QStringLiteral("<title></title>"));
    s += IndentLine(3, QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"));
    s += IndentLine(2, QStringLiteral("</head>"));

    s += ServerBlock(ctx, allFields);
    s += EditScript(ctx, allFields);

    s += IndentLine(2, QStringLiteral("<body onload=\"ShowMsg()\">"));
    s += TemplateBlock(listHead);
    s += IndentLine(2, QStringLiteral("<form METHOD=POST name=form1 id=form1 action=\"") + LowerClassName(ctx)
                           + QStringLiteral(".do\">"));
    s += IndentLine(2, QStringLiteral("<table cellSpacing='0' cellPadding='0' width='85%' border='1' ID='Table1'>"));
    s += IndentLine(3, QStringLiteral("<tr bgcolor='#3B5994'>"));
    s += IndentLine(3, QStringLiteral("<td><b><font face='标楷体' color='#FFFFFF' size='4'>档维护</font></b></td>"));
    s += IndentLine(3, QStringLiteral("</tr>"));
    s += IndentLine(3, QStringLiteral("<tr>"));
    s += IndentLine(3, QStringLiteral("<td>"));

    s += FieldTable(allFields);
    s += ButtonRow(ctx);

    s += IndentLine(2, QStringLiteral("</form>"));
    s += TemplateBlock(bottom);
    return s;
}

} // namespace orvane
