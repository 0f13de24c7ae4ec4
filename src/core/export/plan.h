#pragma once

// The plan of an export: the tables' plan (pipeline/table_plan.h) with the export's placer
// (ExportLayout: OUT/«ClassName»/«file»), and what stands in the output folder already and why,
// if at all, nothing may be written. The window asks for it before it writes; the export makes
// the same plan again inside its own read, so that what it checks is what it writes.

#include "model/records.h"
#include "model/templates.h"
#include "pipeline/table_plan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace orvane {

class Store;
struct ExportRequest;

// One table of an export: the plan's part, and the folder its files go into as a whole, with
// what stood there when it was looked at.
struct ExportTable : TablePlan {
    QString folder;     // the folder's name inside the output folder
    QString folderPath; // its path
    // Set by PlanExport: the paths of its files that exist already, by output kind, and what
    // stood at the folder (the export swaps it only if it is still the same).
    QStringList existing;
    bool folderExists = false;
    quint64 device = 0, inode = 0;
    uint mode = 0;
};

struct ExportPlan {
    // In the order the export writes them. After a refusal, the tables up to the one refused.
    QList<ExportTable> tables;
    std::optional<PlanRefusal> refusal;

    bool ok() const { return !refusal; }
    const ExportTable *find(qint64 tableId) const;
    // Every table's existing files, table after table.
    QStringList existingFiles() const;
};

// OUT/«ClassName»/«file»; refuses a second table whose ClassName folds to one already placed.
TablePlacer ExportLayout(const QString &outDir);

// The whole plan of ExportTables(store, request), from one read, without writing anything:
// PlanTables with ExportLayout(request.outDir), the fields' names (CheckCodeNames), then what
// stands in the output folder. Without
// request.force the first existing file refuses (Exists); with it, the existing files are only
// listed. Throws StoreError when the store cannot be read.
ExportPlan PlanExport(const Store &store, const ExportRequest &request);

// The export's tables: the plan of PlanTables placed by ExportLayout, each with its folder.
// Not yet looked at on the disk.
ExportPlan PlanExportTables(const Store &store, const ExportRequest &request);

} // namespace orvane
