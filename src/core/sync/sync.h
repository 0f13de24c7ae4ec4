#pragma once

#include "export/export.h"
#include "sync/decide.h"
#include "model/templates.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

class Store;

struct SyncRequest {
    QList<qint64> tableIds; // in any order; or every table of the store
    bool allTables = false;
    QString projectDir;
    // Relative to the project folder; empty: as recorded, else as found in the project.
    QString javaRoot, webRoot, sqlRoot;
    bool check = false; // write nothing, only say what would be done
    bool adopt = false; // take files Orvane did not write as the user's edited versions
    bool diff = false;  // fill SyncedFile::diff
    Templates templates = Templates::defaults();
    ExportTableSeen onTable;  // optional: each table as it is generated, as for export
    ExportTableNoted onNoted; // optional
    int jobs = 0;            // the threads that generate the tables, as ExportRequest::jobs
};

struct SyncedFile {
    QString path; // relative to the project folder
    SyncStatus status = SyncStatus::Unchanged;
    QByteArray diff; // with SyncRequest::diff, of a file that is (or would be) written
};

struct SyncResult {
    QStringList notes;       // the layout chosen or changed, tables that left the project
    QList<SyncedFile> files; // in the order of the tables, the struts configuration last
    QString error;           // one line; the sync stopped (what it had written is said)
    // Set when the sync was refused before it wrote anything (error is its message): the
    // export plan's refusals, and what stands in the project where a file goes.
    std::optional<ExportRefusal> refusal;
    int written = 0;         // files written (or, with check, that would be)

    bool ok() const { return error.isEmpty(); }
    int count(SyncStatus s) const;
    // A file needs the user: a conflict, a file not Orvane's, a file that is not UTF-8.
    bool needsUser() const;
    // "2 new, 5 updated, 1 merged, 1 conflict, 40 unchanged"
    QString summary() const;
};

// Generates the tables (and the project's struts-config.xml) and merges each file into the
// project folder, from one consistent read of the store. The tables are planned by the export's
// plan (PlanTables: the same name checks and refusals) with the project's placer; every path is
// looked at before anything is written; a refusal writes nothing.
SyncResult SyncProject(const Store &store, const SyncRequest &request);

} // namespace orvane
