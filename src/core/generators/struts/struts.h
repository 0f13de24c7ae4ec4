#pragma once

#include "model/context.h"
#include "model/records.h"

namespace orvane {

// The Struts 1.1 action class «ClassName»Action and its struts-config.xml.
QString GenerateStrutsAction(const GenerationContext &ctx, const FieldRows &nonKeyFields);
QString GenerateStrutsConfig(const GenerationContext &ctx);

} // namespace orvane
