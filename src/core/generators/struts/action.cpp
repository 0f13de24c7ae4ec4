#include "generators/struts/action_sections.h"
#include "generators/struts/struts.h"

namespace orvane {

QString GenerateStrutsAction(const GenerationContext &ctx, const FieldRows &nonKeyFields)
{
    QString out;
    action::AppendHead(out, ctx);
    action::AppendHandlers(out, ctx);
    action::AppendQuery(out, ctx, nonKeyFields);
    return out;
}

} // namespace orvane
