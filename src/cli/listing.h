#pragma once

#include "text/text.h"

#include <QString>

namespace orvane {

// A field of a tab-separated listing (tables, check, import): backslashes doubled and control
// characters escaped, so that every record stays one line of its fields.
inline QString ListingField(const QString &text) { return EscapeText(text); }

} // namespace orvane
