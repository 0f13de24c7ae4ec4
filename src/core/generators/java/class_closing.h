#pragma once

#include "model/context.h"

#include <QString>

namespace orvane {

// The closing brace of the value object and of the data-access class, ended by the pane.
QString GenerateClassClosing(const GenerationContext &ctx);

} // namespace orvane
