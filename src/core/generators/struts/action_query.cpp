#include "text/text.h"
#include "generators/naming.h"
#include "generators/struts/action_sections.h"

namespace orvane::action {

namespace {

// A request parameter read as an int: `fallback` when missing or empty, else parsed.
QString IntParameter(const QString &name, const QString &fallback)
{
    const QString param = "request.getParameter(\"" + name + "\")";
    return "(" + param + "==null||" + param + ".equals(\"\"))?" + fallback + ":Integer.parseInt(" + param + ")";
}

} // namespace

void AppendQuery(QString &out, const GenerationContext &ctx, const FieldRows &nonKeyFields)
{
    const QString &cls = ctx.ClassName;
    const QString &key = ctx.KeyField;
    const QString lower = LowerClassName(ctx);
    const auto line = [&out](int level, const QString &text) { AppendLine(out, level, text); };

    // findCond
    line(1, "private  void findCond(HttpServletRequest request) {");
    line(2, "int CurPage =(request.getParameter(\"CurPage\") == null|| request.getParameter(\"CurPage\").equals(\"\"))? "
            "1: Integer.parseInt(request.getParameter(\"CurPage\"));");
    line(2, "int AllCount=0;");
    line(2, "log.trace(\"目前跳转到\" + CurPage + \"页\");");
    line(2, "String condition = \"\";//and " + key + "=\" + request.getParameter(\"" + key + "\");");
    line(2, "DoFunction doFunction = new DoFunction();");
    line(2, "doFunction.setRowOfPage(getPageCount()); //不设置默认为20 ");
    line(2, "doFunction.setCurPage(CurPage);");
    line(2, "String  getCondition=nullToS(request.getParameter(\"Condition\"));");
    // Only what the list page's Query builds may reach the SQL; possessive, so it never recurses.
    line(2, R"(if(!getCondition.matches("( and [\\p{L}\\p{Nd}_]+ like '%(?:[^']|'')*+(?<=%)')*+")))");
    line(3, "getCondition=\"\";");
    line(2, "if(!getCondition.equals(\"\"))");
    line(3, "condition +=getCondition;");
    line(2, "int Pages =doFunction.getPages(\tdoFunction.getRowOfPage(),\"" + ctx.TableName + "\",condition); ");
    line(2, "AllCount=doFunction.getRow();");
    line(2, "log.trace(\"总页数:\" + Pages + \"页\");");
    line(2, "String Order=\"" + key + "\";");
    // The sort column goes into the SQL text, so only a plain name may replace the key.
    line(2, R"(if(request.getParameter("Order")!=null&&request.getParameter("Order").matches("[\\p{L}\\p{Nd}_]+")))");
    line(3, "Order=request.getParameter(\"Order\");");
    line(2, "condition+=\"order by \"+Order+\" ASC\";");
    line(2, cls + "[] a" + cls + " = " + ctx.DaoClassName + ".findByCond(doFunction, condition); ");
    line(2, "String PageInput=\"<Input type='hidden' name='CurPage' value=\"+CurPage+\">\";");
    line(2, "PageInput+=\"<Input type='hidden' name='Pages' value=\"+Pages+\">\";");
    line(2, R"(PageInput+="<Input type='hidden' name='Condition' value=\""+getCondition.replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;")+"\">";)");
    line(2, "request.setAttribute(\"PageInput\",PageInput);");
    line(2, "request.setAttribute(\"a" + cls + "\",a" + cls + ");");
    line(2, "request.setAttribute(\"PagesControl\", PagesControl(CurPage,Pages,AllCount));");
    line(1, "}");

    // getBean: one local per column, named like the column, then the setters in Seq order.
    line(1, "private Object getBean( HttpServletRequest request)  {");
    if (ctx.KeyJavaType == QLatin1String("int"))
        line(2, "int " + key + " = " + IntParameter(key, QStringLiteral("-1")) + ";");
    else
        line(2, ctx.KeyJavaType + " " + key + " = request.getParameter(\"" + key + "\");");
    line(2, cls + " " + lower + "=new " + cls + "();");
    for (const FieldRow &f : nonKeyFields) {
        const QString &name = f.FieldName;
        if (f.JavaType == QLatin1String("int"))
            line(2, "int " + name + " = " + IntParameter(name, QStringLiteral("0")) + ";        //" + f.CName + "  "
                        + f.Desca);
        else if (f.JavaType == QLatin1String("Timestamp"))
            line(2, f.JavaType + " " + name + " = str2DBTimestamp(request.getParameter(\"" + name + "\"));         //"
                        + f.CName + "     " + f.Desca);
        else
            line(2, f.JavaType + " " + name + " = request.getParameter(\"" + name + "\");         //" + f.CName + "     "
                        + f.Desca);
    }
    line(2, lower + ".set" + key + "(" + key + ");");
    for (const FieldRow &f : nonKeyFields)
        line(2, lower + ".set" + f.FieldName + "(" + f.FieldName + ");");
    line(2, "return " + lower + ";");
    line(1, "}");

    line(1, "}");
}

} // namespace orvane::action
