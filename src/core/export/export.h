#pragma once

#include "model/records.h"
#include "model/templates.h"

#include <QList>
#include <QString>
#include <functional>

namespace orvane {

class Store;
struct TableInput;

// Called for each table just before it is generated, with what the run reads for it and every
// table row of the store, both from the export's one read: a front end can look at exactly what
// is exported (the CLI checks it) without reading the store again.
using ExportTableSeen = std::function<void(const TableInput &input, const QList<TableRow> &storeTables)>;

// What to export: the tables (by TableID, in this order) or every table of the store, into
// OUT/«ClassName»/«files».
struct ExportRequest {
    QList<qint64> tableIds;
    bool allTables = false;
    QString outDir;
    bool force = false; // replace files that exist already
    Templates templates = Templates::defaults();
    ExportTableSeen onTable; // optional
};

struct ExportResult {
    // The tables whose folders were put in place and their files; after a failure, those it
    // had put in place before it failed (0: nothing was written).
    int tablesWritten = 0;
    int filesWritten = 0;
    QString error; // one line; empty on success. Says what, if anything, was changed.

    bool ok() const { return error.isEmpty(); }
};

// Called once before the first table (done 0) and after each table is generated; returning
// false cancels the export, which then writes nothing.
using ExportProgress = std::function<bool(int done, int total)>;

// One export from one consistent read of the store. Every name and target is checked first and
// every table generated into a hidden staging folder inside OUT; only then is each table's
// folder put in place with one atomic swap, so that a folder holds either its old or its new
// files, also when the program is killed. A refused export writes nothing; the staging folder
// a killed export left is removed by the next export into the same OUT.
ExportResult ExportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress = {});

} // namespace orvane
