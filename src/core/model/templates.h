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

QString DefaultImportTemplate();
QString DefaultListHeadTemplate();
QString DefaultBottomTemplate();

} // namespace orvane
