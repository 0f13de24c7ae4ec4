#pragma once

#include "text/text.h"

#include <QString>

namespace orvane {

// A field of a tab-separated listing (tables, check, import): backslashes doubled and control
// characters escaped, so that every record stays one line of its fields.
inline QString ListingField(const QString &text) { return EscapeText(text); }

// A count with its noun: "1 table", "2 tables", "0 files".
inline QString Counted(qint64 count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace orvane
