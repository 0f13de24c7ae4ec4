// The selection-list fragment: one option per record.
#include "generators/pages/pages.h"
#include "text/emitter.h"

namespace orvane {

QString GenerateSelectionList(const GenerationContext &ctx)
{
    Emitter e;
    e.set("ClassName", ctx.ClassName).set("KeyField", ctx.KeyField);
    e.line(1, "<select name=\"«KeyField»\">");
    e.line(2, "<option value=\"\" selected>未指定</option>");
    e.line(1, "<%");
    e.line(1, "«ClassName»[] a«ClassName»=(«ClassName»[])request.getAttribute(\"a«ClassName»\");");
    e.line(1, "if(a«ClassName»!=null)");
    e.line(1, "for (int i=0;i<a«ClassName».length;i++){");
    e.line(2, "%>");
    // The option getters exist only when the table has fields «ClassName»ID and «ClassName»Name.
    // Escaped inline: a fragment is included into pages that may declare helpers of their own.
    e.line(2, R"(<option value="<%=String.valueOf(a«ClassName»[i].get«ClassName»ID()).replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;")%>"><%=String.valueOf(a«ClassName»[i].get«ClassName»Name()).replace("&","&amp;").replace("<","&lt;")%></option>)");
    e.line(1, "<%}%>");
    e.line(2, "</select>");
    return e.text();
}

} // namespace orvane
