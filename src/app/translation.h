#pragma once

#include <QLocale>

namespace orvane {

// The window speaks Chinese, its own language, and English under an English locale (the first
// of the locale's UI languages decides: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG on Unix).
// Installs the program's translation, the core's (its check findings and import messages are
// English, so Chinese only) and Qt's own dialog texts for that language, replacing what an
// earlier call installed. Returns true for English.
bool InstallTranslations(const QLocale &locale);
// Whether the last InstallTranslations chose English, for what the window shows from its own
// files (the banner page).
bool EnglishWindow();

} // namespace orvane
