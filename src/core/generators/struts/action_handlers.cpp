#include "text/text.h"
#include "generators/naming.h"
#include "generators/struts/action_sections.h"

namespace orvane::action {

namespace {

// The record lookup of findEdit and detail: the key from the first value of its parameter,
// parsed when it is an int; the second key, if any, from its single parameter.
QString LookupLine(const GenerationContext &ctx, const QString &lower)
{
    const QString key = ctx.KeyJavaType == QLatin1String("int")
                            ? QString("Integer.parseInt(a" + ctx.KeyField + "[0])")
                            : QString("a" + ctx.KeyField + "[0]");
    QString args = key;
    if (!ctx.SecondKeyField.isEmpty()) {
        const QString param = "request.getParameter(\"" + ctx.SecondKeyField + "\")";
        args += ctx.SecondKeyJavaType == QLatin1String("int") ? QString(",Integer.parseInt(" + param + ")")
                                                              : QString(",(String)" + param);
    }
    return ctx.ClassName + " " + lower + " = " + ctx.DaoClassName + ".find(" + args + ");";
}

} // namespace

void AppendHandlers(QString &out, const GenerationContext &ctx)
{
    const QString &cls = ctx.ClassName;
    const QString &dao = ctx.DaoClassName;
    const QString &key = ctx.KeyField;
    const QString lower = LowerClassName(ctx);
    const bool secondKey = !ctx.SecondKeyField.isEmpty();
    const auto line = [&out](int level, const QString &text) { AppendLine(out, level, text); };

    // add
    line(1, " private boolean add( HttpServletRequest request) {");
    line(2, dao + " " + dao + "= new " + dao + "();");
    line(2, cls + " " + lower + "= (" + cls + ")getBean(request);");
    if (secondKey)
        line(2, "if(" + dao + ".find(" + lower + ".get" + key + "()," + lower + ".get" + ctx.SecondKeyField
                    + "())==null){//不存在则加入");
    else
        line(2, "if(" + dao + ".find(" + lower + ".get" + key + "())==null){//不存在则加入");
    line(3, "if (" + dao + ".insertMax(" + lower + ") == 1) {");
    line(4, " log.trace(\"add ok\");");
    line(4, "request.setAttribute(\"" + cls + "\"," + lower + ");");
    line(4, "return true;");
    line(3, "}");
    line(3, "else{");
    line(4, "log.trace(\"add false\");");
    line(4, "request.setAttribute(\"Status\",\"Add\");");
    line(4, "request.setAttribute(\"" + cls + "\"," + lower + ");");
    line(4, "request.setAttribute(\"Msg\", \"新增失败!\"+" + dao + ".Msg);");
    line(4, "return false;");
    line(3, "}");
    line(2, "}");
    line(2, "else{");
    line(4, "request.setAttribute(\"" + cls + "\"," + lower + ");");
    line(4, "request.setAttribute(\"Status\",\"Add\");");
    line(3, "request.setAttribute(\"Msg\", \"新增失败!记录已存在\");");
    line(3, "return false;");
    line(2, "}");
    line(1, "}");

    // findEdit and detail share their body.
    const QString lookup = LookupLine(ctx, lower);
    for (const char *head : {"private void findEdit(HttpServletRequest request){",
                             "private void detail(HttpServletRequest request){"}) {
        line(1, QString::fromUtf8(head));
        line(2, "String[] a" + key + " = request.getParameterValues(\"" + key + "\");");
        line(2, "if (a" + key + "==null||a" + key + ".length<1){");
        line(3, "return;");
        line(2, "}");
        line(2, lookup);
        line(2, "log.trace(\"" + lower + ":\"+" + lower + ");");
        line(2, "request.setAttribute(\"" + cls + "\", " + lower + ");");
        line(1, "}");
    }

    // edit
    line(1, "private  boolean edit(HttpServletRequest request) {");
    line(2, dao + " " + dao + "= new " + dao + "();");
    line(2, cls + " " + lower + "= (" + cls + ")getBean(request);");
    line(2, "if (" + dao + ".update(" + lower + ")) {");
    line(3, " log.trace(\"update ok\");");
    line(3, "return true;");
    line(2, "}");
    line(2, "else{");
    line(3, "request.setAttribute(\"Msg\", \"修改失败!\"+" + dao + ".Msg);");
    line(3, "request.setAttribute(\"" + cls + "\", " + lower + ");");
    line(3, "return false;");
    line(2, "}");
    line(1, "}");

    // del: the second key always goes as text.
    line(1, "private  boolean del(HttpServletRequest request) {");
    line(2, dao + " " + dao + "= new " + dao + "();");
    line(2, "String[] a" + key + "= request.getParameterValues(\"" + key + "\");");
    if (secondKey)
        line(2, "if (" + dao + ".delete(a" + key + ",(String)request.getParameter(\"" + ctx.SecondKeyField
                    + "\"))) {");
    else
        line(2, "if (" + dao + ".delete(a" + key + ")) {");
    line(3, " log.trace(\"delete ok\");");
    line(3, "return true;");
    line(2, "}");
    line(2, "else{");
    line(3, "request.setAttribute(\"Msg\", \"删除失败!\"+" + dao + ".Msg);");
    line(3, "return false;");
    line(2, "}");
    line(1, "}");
}

} // namespace orvane::action
