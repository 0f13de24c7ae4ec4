#include "generation/text.h"
#include "generators/pages/pages.h"

namespace orvane {

QString GenerateSelectionList(const GenerationContext &ctx)
{
    const QString &cls = ctx.ClassName;
    QString s;
    s += IndentLine(1, QStringLiteral("<select name=\"") + ctx.KeyField + QStringLiteral("\">"));
    s += IndentLine(2, QStringLiteral("<option value=\"\" selected>未指定</option>"));
    s += IndentLine(1, QStringLiteral("<%"));
    s += IndentLine(1, cls + QStringLiteral("[] a") + cls + QStringLiteral("=(") + cls
                           + QStringLiteral("[])request.getAttribute(\"a") + cls + QStringLiteral("\");"));
    s += IndentLine(1, QStringLiteral("if(a") + cls + QStringLiteral("!=null)"));
    s += IndentLine(1, QStringLiteral("for (int i=0;i<a") + cls + QStringLiteral(".length;i++){"));
    s += IndentLine(2, QStringLiteral("%>"));
    // The option getters exist only when the table has fields «ClassName»ID and «ClassName»Name.
    s += IndentLine(2, QStringLiteral("<option value=\"<%=a") + cls + QStringLiteral("[i].get") + cls
                           + QStringLiteral("ID()%>\"><%=a") + cls + QStringLiteral("[i].get") + cls
                           + QStringLiteral("Name()%></option>"));
    s += IndentLine(1, QStringLiteral("<%}%>"));
    s += IndentLine(2, QStringLiteral("</select>"));
    return s;
}

} // namespace orvane
