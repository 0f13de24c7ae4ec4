#pragma once

#include "export/plan.h"
#include "model/records.h"
#include "model/templates.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace orvane {

class Store;
struct TableInput;

// Called for each table with what the run reads for it and every table row of the store (the
// same list for every table), both from the export's one read: a front end can look at exactly
// what is exported (the CLI checks it) without reading the store again. It runs on the export's
// worker threads, at the same time for different tables, so it may only read what it is given;
// what it returns goes to ExportTableNoted.
using ExportTableSeen = std::function<QString(const TableInput &input, const QList<TableRow> &storeTables)>;
// Gets what ExportTableSeen made of each table, on the calling thread and in table order: the
// calls are those of a loop that looks at each table just before it generates it, so a table
// whose generation fails is noted before the failure is reported, and no table after it.
using ExportTableNoted = std::function<void(const QString &note)>;

// What to export: the tables (by TableID, in this order) or every table of the store, into
// OUT/«ClassName»/«files».
struct ExportRequest {
    QList<qint64> tableIds;
    bool allTables = false;
    QString outDir;
    bool force = false; // replace files that exist already
    Templates templates = Templates::defaults();
    ExportTableSeen onTable;  // optional
    ExportTableNoted onNoted; // optional
    // The threads that generate and write the tables: 0, one per core; 1, the calling thread
    // alone. Whatever the number, the files, the messages and what a kill leaves are the same.
    int jobs = 0;
};

struct ExportResult {
    // The tables whose folders were put in place and their files; after a failure, those it
    // had put in place before it failed (0: nothing was written).
    int tablesWritten = 0;
    int filesWritten = 0;
    QString error; // one line; empty on success. Says what, if anything, was changed.
    // Set when the plan refused the export (error is its message): nothing was written.
    std::optional<ExportRefusal> refusal;

    bool ok() const { return error.isEmpty(); }
};

// Called once before the first table (done 0) and after each table is generated; returning
// false cancels the export, which then writes nothing.
using ExportProgress = std::function<bool(int done, int total)>;

// One export from one consistent read of the store. It makes the plan of PlanExport again in
// that read (a refusal comes back in ExportResult::refusal), generates every table into a hidden
// staging folder inside OUT, and only then puts each table's folder in place with one atomic
// swap, so that a folder holds either its old or its new files, also when the program is
// killed. A refused export writes nothing; the staging folder a killed export left is removed by the next export into the same OUT.
ExportResult ExportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress = {});

} // namespace orvane
