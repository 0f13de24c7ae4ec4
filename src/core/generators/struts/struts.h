#pragma once

#include "model/context.h"
#include "model/records.h"

namespace orvane {

// The Struts 1.1 action class «ClassName»Action and its struts-config.xml.
// nonKeyFields are bound from the request; allFields are the names the list page searches.
QString GenerateStrutsAction(const GenerationContext &ctx, const FieldRows &nonKeyFields, const FieldRows &allFields);
QString GenerateStrutsConfig(const GenerationContext &ctx);

} // namespace orvane
