#pragma once

#include <QSettings>

namespace orvane {

// Where the window keeps what it remembers between runs (size, place, splitter, column widths,
// active tab, the last export folder): organisation and application "Orvane", whatever the
// program that shows the window calls itself.
inline QSettings WindowSettings() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane")); }

} // namespace orvane
