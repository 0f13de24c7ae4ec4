#pragma once

#include <QStringList>
#include <QTextStream>

namespace orvane {

class Store;
struct ImportOptions;

// orvane-gen import, its arguments already checked: reads the scripts and writes their tables
// in one transaction, one line per table on out (TableID, TableName, columns) and the warnings
// on err; with dryRun it prints what would be imported and changes nothing. Throws ImportError
// (FILE:LINE: message) or StoreError, and then nothing is imported.
int RunImportCommand(Store &store, const QStringList &files, const ImportOptions &options, bool dryRun,
                     QTextStream &out, QTextStream &err);

} // namespace orvane
