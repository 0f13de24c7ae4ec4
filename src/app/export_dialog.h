#pragma once

#include <QtGlobal>

class QWidget;

namespace orvane {

class Store;
struct Templates;

// The window's export: asks whether to export the current table or every table, and whether
// into a folder or into a project (keeps your edits: then SyncFromWindow goes on), asks for the
// folder (the last one is remembered under "export/folder"), lists the files it would replace
// and asks first, then writes through the same core export as `orvane-gen export`, with a
// progress dialog that can cancel when there are several tables. A refused, failed or cancelled
// export writes nothing. The result names the number of files and offers to open the folder.
// `currentTableId` is -1 when there is no stored current table row.
void ExportFromWindow(QWidget *window, const Store &store, qint64 currentTableId, const Templates &templates);

} // namespace orvane
