#pragma once

#include "export/plan.h"
#include "model/records.h"
#include "model/templates.h"
#include "pipeline/request.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace orvane {

class Store;

// What to export: the tables (by TableID, in this order) or every table of the store, into
// OUT/«ClassName»/«files». The threads generate and write the tables.
struct ExportRequest : GenerationRequest {
    QString outDir;
    bool force = false; // replace files that exist already
};

struct ExportResult {
    // The tables whose folders were put in place and their files; after a failure, those it
    // had put in place before it failed (0: nothing was written).
    int tablesWritten = 0;
    int filesWritten = 0;
    QString error; // one line; empty on success. Says what, if anything, was changed.
    // Set when the plan refused the export (error is its message): nothing was written.
    std::optional<PlanRefusal> refusal;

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
