// The Struts action class: its three sections, written by one emitter.
#include "generators/naming.h"
#include "generators/struts/action_sections.h"
#include "generators/struts/struts.h"

namespace orvane {

QString GenerateStrutsAction(const GenerationContext &ctx, const FieldRows &nonKeyFields, const FieldRows &allFields)
{
    Emitter e;
    e.set("ClassName", ctx.ClassName).set("LowerClassName", LowerClassName(ctx.ClassName));
    e.set("ActionClassName", ActionClassName(ctx.ClassName)).set("DaoClassName", ctx.DaoClassName);
    e.set("PackName", ctx.PackName).set("ActionPackName", ActionPackName(ctx.PackName)).set("TableName", ctx.TableName);
    e.set("KeyField", ctx.KeyField).set("KeyJavaType", ctx.KeyJavaType).set("SecondKeyField", ctx.SecondKeyField);
    e.set("SearchNames", action::SearchNames(allFields)).set("SearchCount", allFields.size());
    action::Head(e, ctx);
    action::Handlers(e, ctx);
    action::Query(e, ctx, nonKeyFields);
    return e.text();
}

} // namespace orvane
