#pragma once

#include "model/context.h"
#include "model/records.h"

namespace orvane {

// The value object: members, constructors, accessors and toString of «ClassName».
QString GenerateVoMembers(const FieldRows &rows);
QString GenerateVoConstructors(const GenerationContext &ctx, const FieldRows &rows);
QString GenerateVoAccessors(const FieldRows &rows);
QString GenerateVoToString(const FieldRows &rows);

} // namespace orvane
