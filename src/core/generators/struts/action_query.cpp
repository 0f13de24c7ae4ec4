// The action's findCond and getBean, and the closing brace of the class.
#include "generators/naming.h"
#include "generators/struts/action_sections.h"
#include "text/escapes.h"
#include "text/text.h"

namespace orvane::action {

QString SearchNames(const FieldRows &allFields)
{
    QStringList names;
    names.reserve(allFields.size());
    for (const FieldRow &r : allFields)
        names << Trimmed(r.FieldName).replace(QLatin1Char('$'), QLatin1String("\\\\$"));
    return names.join(QLatin1Char('|'));
}

void Query(Emitter &e, const GenerationContext &ctx, const FieldRows &nonKeyFields)
{
    // findCond
    e.line(1, "private  void findCond(HttpServletRequest request) {");
    e.line(2, R"(int CurPage =(request.getParameter("CurPage") == null|| request.getParameter("CurPage").equals(""))? 1: Integer.parseInt(request.getParameter("CurPage"));)");
    e.line(2, "int AllCount=0;");
    e.line(2, "log.trace(\"目前跳转到\" + CurPage + \"页\");");
    e.line(2, R"(String condition = "";//and «KeyField»=" + request.getParameter("«KeyField»");)");
    e.line(2, "DoFunction doFunction = new DoFunction();");
    e.line(2, "doFunction.setRowOfPage(getPageCount()); //不设置默认为20 ");
    e.line(2, "doFunction.setCurPage(CurPage);");
    e.line(2, "String  getCondition=nullToS(request.getParameter(\"Condition\"));");
    // Only what the list page's Query builds may reach the SQL: the table's own names, every %, _
    // and \ of a value escaped, quotes doubled; at most one term per search box, as the page
    // writes. Possessive, so it never recurses.
    e.line(2, R"(if(!getCondition.matches("( and (?:«SearchNames») like '%(?:[^'\\\\%_]|''|\\\\[\\\\%_])*+%' escape '\\\\'){0,«SearchCount»}+")))");
    e.line(3, "getCondition=\"\";");
    e.line(2, "if(!getCondition.equals(\"\"))");
    e.line(3, "condition +=getCondition;");
    e.line(2, "int Pages =doFunction.getPages(\tdoFunction.getRowOfPage(),\"«TableName»\",condition); ");
    e.line(2, "AllCount=doFunction.getRow();");
    e.line(2, "log.trace(\"总页数:\" + Pages + \"页\");");
    e.line(2, "String Order=\"«KeyField»\";");
    // The sort column goes into the SQL text, so only one of the table's own names may replace the key.
    e.line(2, R"~(if(request.getParameter("Order")!=null&&request.getParameter("Order").matches("(?:«SearchNames»)")))~");
    e.line(3, "Order=request.getParameter(\"Order\");");
    e.line(2, "condition+=\"order by \"+Order+\" ASC\";");
    e.line(2, "«ClassName»[] a«ClassName» = «DaoClassName».findByCond(doFunction, condition); ");
    e.line(2, "String PageInput=\"<Input type='hidden' name='CurPage' value=\"+CurPage+\">\";");
    e.line(2, "PageInput+=\"<Input type='hidden' name='Pages' value=\"+Pages+\">\";");
    e.line(2, R"(PageInput+="<Input type='hidden' name='Condition' value=\""+getCondition.replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;")+"\">";)");
    e.line(2, "request.setAttribute(\"PageInput\",PageInput);");
    e.line(2, "request.setAttribute(\"a«ClassName»\",a«ClassName»);");
    e.line(2, "request.setAttribute(\"PagesControl\", PagesControl(CurPage,Pages,AllCount));");
    e.line(1, "}");

    // getBean: one local per column, named like the column, then the setters in Seq order.
    // An int or long parameter that is missing or empty reads as -1 for the key and 0 for the
    // others, a BigDecimal as null; a text that is no number throws.
    e.line(1, "private Object getBean( HttpServletRequest request)  {");
    if (IsIntType(ctx.KeyJavaType))
        e.line(2, R"(int «KeyField» = (request.getParameter("«KeyField»")==null||request.getParameter("«KeyField»").equals(""))?-1:Integer.parseInt(request.getParameter("«KeyField»"));)");
    else if (IsLongType(ctx.KeyJavaType))
        e.line(2, R"(long «KeyField» = (request.getParameter("«KeyField»")==null||request.getParameter("«KeyField»").equals(""))?-1:Long.parseLong(request.getParameter("«KeyField»"));)");
    else
        e.line(2, R"(«KeyJavaType» «KeyField» = request.getParameter("«KeyField»");)");
    e.line(2, "«ClassName» «LowerClassName»=new «ClassName»();");
    for (const FieldRow &f : nonKeyFields) {
        e.set("FieldName", f.FieldName).set("JavaType", f.JavaType);
        e.set("CName", CommentText(f.CName)).set("Desca", CommentText(f.Desca));
        if (IsIntType(f.JavaType))
            e.line(2, R"(int «FieldName» = (request.getParameter("«FieldName»")==null||request.getParameter("«FieldName»").equals(""))?0:Integer.parseInt(request.getParameter("«FieldName»"));        //«CName»  «Desca»)");
        else if (IsLongType(f.JavaType))
            e.line(2, R"(long «FieldName» = (request.getParameter("«FieldName»")==null||request.getParameter("«FieldName»").equals(""))?0:Long.parseLong(request.getParameter("«FieldName»"));        //«CName»  «Desca»)");
        else if (f.JavaType == kJavaBigDecimal)
            e.line(2, R"(BigDecimal «FieldName» = (request.getParameter("«FieldName»")==null||request.getParameter("«FieldName»").equals(""))?null:new BigDecimal(request.getParameter("«FieldName»"));         //«CName»     «Desca»)");
        else if (f.JavaType == kJavaTimestamp)
            e.line(2, R"(«JavaType» «FieldName» = str2DBTimestamp(request.getParameter("«FieldName»"));         //«CName»     «Desca»)");
        else
            e.line(2, R"(«JavaType» «FieldName» = request.getParameter("«FieldName»");         //«CName»     «Desca»)");
    }
    e.line(2, "«LowerClassName».set«KeyField»(«KeyField»);");
    for (const FieldRow &f : nonKeyFields) {
        e.set("FieldName", f.FieldName);
        e.line(2, "«LowerClassName».set«FieldName»(«FieldName»);");
    }
    e.line(2, "return «LowerClassName»;");
    e.line(1, "}");

    e.line(1, "}");
}

} // namespace orvane::action
