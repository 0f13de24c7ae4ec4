#include "text/text.h"
#include "generators/pages/pages.h"

namespace orvane {

QString GenerateSelectionList(const GenerationContext &ctx)
{
    const QString &cls = ctx.ClassName;
    QString s;
    AppendLine(s, 1, QStringLiteral("<select name=\"") + ctx.KeyField + QStringLiteral("\">"));
    AppendLine(s, 2, QStringLiteral("<option value=\"\" selected>未指定</option>"));
    AppendLine(s, 1, QStringLiteral("<%"));
    AppendLine(s, 1, cls + QStringLiteral("[] a") + cls + QStringLiteral("=(") + cls
                           + QStringLiteral("[])request.getAttribute(\"a") + cls + QStringLiteral("\");"));
    AppendLine(s, 1, QStringLiteral("if(a") + cls + QStringLiteral("!=null)"));
    AppendLine(s, 1, QStringLiteral("for (int i=0;i<a") + cls + QStringLiteral(".length;i++){"));
    AppendLine(s, 2, QStringLiteral("%>"));
    // The option getters exist only when the table has fields «ClassName»ID and «ClassName»Name.
    AppendLine(s, 2, QStringLiteral("<option value=\"<%=String.valueOf(a") + cls + QStringLiteral("[i].get") + cls
                           + QStringLiteral(R"(ID()).replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;")%>"><%=String.valueOf(a)") + cls + QStringLiteral("[i].get") + cls
                           + QStringLiteral(R"(Name()).replace("&","&amp;").replace("<","&lt;")%></option>)"));
    AppendLine(s, 1, QStringLiteral("<%}%>"));
    AppendLine(s, 2, QStringLiteral("</select>"));
    return s;
}

} // namespace orvane
