#pragma once

#include <QString>

namespace orvane {

// The three template texts that generation reads. Each starts from its built-in default;
// the window's panes or the CLI's template files replace them.
struct Templates {
    QString import;   // import block of the data-access class (pane reImport)
    QString listHead; // head of the list and edit pages (pane ListHead)
    QString bottom;   // bottom of the list and edit pages (pane reBottom)

    static Templates defaults();
};

// A template file as read for a pane or a template option: a regular file of at most 1 MiB
// holding UTF-8. Anything else (a device, a pipe, a folder, a huge file, other bytes) is refused
// before or instead of its text being used.
struct TemplateFile {
    enum class Fault { None, Unreadable, NotRegular, TooLarge, NotUtf8 };
    QString text;
    Fault fault = Fault::None;
    QString reason; // technical, in English: "not a regular file", ... or the system's text
    bool ok() const { return fault == Fault::None; }
};

constexpr qint64 kTemplateFileLimit = 1024 * 1024;

TemplateFile ReadTemplateFile(const QString &path);

QString DefaultImportTemplate();
QString DefaultListHeadTemplate();
QString DefaultBottomTemplate();

} // namespace orvane
