#pragma once

#include "model/templates.h"

#include <QList>
#include <QString>
#include <functional>

namespace orvane {

class Store;

// What to export: the tables (by TableID, in this order) or every table of the store, into
// OUT/«ClassName»/«files».
struct ExportRequest {
    QList<qint64> tableIds;
    bool allTables = false;
    QString outDir;
    bool force = false; // replace files that exist already
    Templates templates = Templates::defaults();
};

struct ExportResult {
    int tablesWritten = 0;
    int filesWritten = 0;
    QString error; // one line; empty on success

    bool ok() const { return error.isEmpty(); }
};

// Called once before the first table (done 0) and after each table is generated; returning
// false cancels the export, which then writes nothing.
using ExportProgress = std::function<bool(int done, int total)>;

// Checks every name and target first, generates every table, and only then puts the files in
// place, so that a refused or failed export leaves nothing behind.
ExportResult ExportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress = {});

} // namespace orvane
