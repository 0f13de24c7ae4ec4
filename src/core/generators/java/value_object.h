#pragma once

#include "model/context.h"
#include "model/records.h"

namespace orvane {

// The value object «ClassName», section by section in the order of its pane.
// Package, header and class line; their last line break is the pane's.
QString GenerateVoOpening(const GenerationContext &ctx);
QString GenerateVoMembers(const FieldRows &rows);
// The two constructors; the last line break is the pane's.
QString GenerateVoConstructors(const GenerationContext &ctx, const FieldRows &rows);
QString GenerateVoAccessors(const FieldRows &rows);
QString GenerateVoToString(const FieldRows &rows);

} // namespace orvane
