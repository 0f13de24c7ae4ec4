#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace orvane {

// Makes every message box of the program at least as wide as its title needs (the window's
// title, which is long), so that the title bar does not cut it. Installed once for the whole
// application; later calls do nothing.
void FitMessageBoxTitles();

// A box with one button (`okText`) that tells the user something: `text` what happened,
// `reason` in the user's words why, `details` (the core's or the store's own text) under 详细信息.
void TellUser(QWidget *window, QMessageBox::Icon icon, const QString &okText, const QString &text,
              const QString &reason = {}, const QString &details = {});

} // namespace orvane
