#pragma once

#include <QtGlobal>

class QWidget;

namespace orvane {

class Store;
struct Templates;

// The export's "into a project (keeps your edits)": asks for the project folder (the last one
// is remembered under "sync/project"), shows the plan of the sync — every file with what the
// sync would do to it, conflicts first — and syncs only when the user agrees, through the same
// core sync as `orvane-gen sync`. The result names the counts and lists the files that need the
// user (conflicts first), with a button that opens the selected one.
// `tableIds` empty: every table of the store.
void SyncFromWindow(QWidget *window, const Store &store, const QList<qint64> &tableIds, const Templates &templates);

} // namespace orvane
