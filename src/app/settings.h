#pragma once

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace orvane {

// Where the window keeps what it remembers between runs (size, place, splitter, column widths,
// active tab, the last export folder): organisation and application "Orvane", whatever the
// program that shows the window calls itself.
inline QSettings WindowSettings() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane")); }

// Asks for a folder, starting where the last one chosen under `key` was (home when that is
// gone), and remembers the choice; empty when the user cancels.
inline QString ChooseRememberedFolder(QWidget *window, const char *key, const QString &caption)
{
    QSettings settings = WindowSettings();
    QString start = settings.value(QLatin1String(key)).toString();
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(window, caption, start);
    if (!folder.isEmpty())
        settings.setValue(QLatin1String(key), folder);
    return folder;
}

} // namespace orvane
