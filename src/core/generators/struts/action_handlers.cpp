// The action's single-record handlers: add, findEdit, detail, edit and del.
#include "generators/naming.h"
#include "generators/struts/action_sections.h"

namespace orvane::action {

void Handlers(Emitter &e, const GenerationContext &ctx)
{
    const bool secondKey = !ctx.SecondKeyField.isEmpty();

    // add
    e.line(1, " private boolean add( HttpServletRequest request) {");
    // The local has the name of its class, so the Java calls below resolve to the variable.
    // findEdit has no such local and calls find on the class, so find must be static.
    e.line(2, "«DaoClassName» «DaoClassName»= new «DaoClassName»();");
    e.line(2, "«ClassName» «LowerClassName»= («ClassName»)getBean(request);");
    // The search takes both key parts when there are two, since a record with the same first part
    // may still be new.
    if (secondKey)
        e.line(2, "if(«DaoClassName».find(«LowerClassName».get«KeyField»(),«LowerClassName».get«SecondKeyField»())==null)"
                  "{//不存在则加入");
    else
        e.line(2, "if(«DaoClassName».find(«LowerClassName».get«KeyField»())==null){//不存在则加入");
    // Only a result of exactly 1 is success; otherwise the posted bean is set again, along with
    // Status and the message.
    e.line(3, "if («DaoClassName».insertMax(«LowerClassName») == 1) {");
    e.line(4, " log.trace(\"add ok\");");
    e.line(4, "request.setAttribute(\"«ClassName»\",«LowerClassName»);");
    e.line(4, "return true;");
    e.line(3, "}");
    e.line(3, "else{");
    e.line(4, "log.trace(\"add false\");");
    e.line(4, "request.setAttribute(\"Status\",\"Add\");");
    e.line(4, "request.setAttribute(\"«ClassName»\",«LowerClassName»);");
    e.line(4, "request.setAttribute(\"Msg\", \"新增失败!\"+«DaoClassName».Msg);");
    e.line(4, "return false;");
    e.line(3, "}");
    e.line(2, "}");
    e.line(2, "else{");
    e.line(4, "request.setAttribute(\"«ClassName»\",«LowerClassName»);");
    e.line(4, "request.setAttribute(\"Status\",\"Add\");");
    e.line(3, "request.setAttribute(\"Msg\", \"新增失败!记录已存在\");");
    e.line(3, "return false;");
    e.line(2, "}");
    e.line(1, "}");

    // findEdit and detail share their body. The record's key is the first value of its
    // parameter, parsed when it is a number; the second key, if any, comes from its single parameter.
    QString lookup = KeyFromText(ctx.KeyJavaType, "a" + ctx.KeyField + "[0]");
    if (secondKey) {
        // The cast form is for a type with no parse function: a text key named Code adds
        // ,(String)request.getParameter("Code") as the second argument.
        const QString param = "request.getParameter(\"" + ctx.SecondKeyField + "\")";
        lookup += KeyParseFunction(ctx.SecondKeyJavaType).isEmpty()
                      ? QString(",(String)" + param)
                      : QString("," + KeyFromText(ctx.SecondKeyJavaType, param));
    }
    e.set("LookupArguments", lookup);
    for (const char *method : {"findEdit", "detail"}) {
        e.set("Method", QString::fromUtf8(method));
        e.line(1, "private void «Method»(HttpServletRequest request){");
        e.line(2, "String[] a«KeyField» = request.getParameterValues(\"«KeyField»\");");
        // Without a key value no lookup is made and the bean attribute stays unset.
        e.line(2, "if (a«KeyField»==null||a«KeyField».length<1){");
        e.line(3, "return;");
        e.line(2, "}");
        e.line(2, "«ClassName» «LowerClassName» = «DaoClassName».find(«LookupArguments»);");
        e.line(2, "log.trace(\"«LowerClassName»:\"+«LowerClassName»);");
        e.line(2, "request.setAttribute(\"«ClassName»\", «LowerClassName»);");
        e.line(1, "}");
    }

    // edit
    e.line(1, "private  boolean edit(HttpServletRequest request) {");
    e.line(2, "«DaoClassName» «DaoClassName»= new «DaoClassName»();");
    e.line(2, "«ClassName» «LowerClassName»= («ClassName»)getBean(request);");
    e.line(2, "if («DaoClassName».update(«LowerClassName»)) {");
    e.line(3, " log.trace(\"update ok\");");
    e.line(3, "return true;");
    e.line(2, "}");
    e.line(2, "else{");
    e.line(3, "request.setAttribute(\"Msg\", \"修改失败!\"+«DaoClassName».Msg);");
    e.line(3, "request.setAttribute(\"«ClassName»\", «LowerClassName»);");
    e.line(3, "return false;");
    e.line(2, "}");
    e.line(1, "}");

    // del: the second key always goes as text.
    e.line(1, "private  boolean del(HttpServletRequest request) {");
    e.line(2, "«DaoClassName» «DaoClassName»= new «DaoClassName»();");
    e.line(2, "String[] a«KeyField»= request.getParameterValues(\"«KeyField»\");");
    // The whole array of first keys is passed, so one request can name several records, while the
    // second key is a single value for them all.
    if (secondKey)
        e.line(2, "if («DaoClassName».delete(a«KeyField»,(String)request.getParameter(\"«SecondKeyField»\"))) {");
    else
        e.line(2, "if («DaoClassName».delete(a«KeyField»)) {");
    e.line(3, " log.trace(\"delete ok\");");
    e.line(3, "return true;");
    e.line(2, "}");
    e.line(2, "else{");
    e.line(3, "request.setAttribute(\"Msg\", \"删除失败!\"+«DaoClassName».Msg);");
    e.line(3, "return false;");
    e.line(2, "}");
    e.line(1, "}");
}

} // namespace orvane::action
