#pragma once

#include "model/templates.h"
#include "pipeline/request.h"
#include "pipeline/table_plan.h"
#include "sync/decide.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace orvane {

class Store;

// What to sync: the tables (in any order) or every table of the store, into the project.
struct SyncRequest : GenerationRequest {
    QString projectDir;
    // Relative to the project folder; empty: as recorded, else as found in the project.
    QString javaRoot, webRoot, sqlRoot;
    bool check = false; // write nothing, only say what would be done
    bool adopt = false; // take files Orvane did not write as the user's edited versions
    bool diff = false;  // fill SyncedFile::diff and SyncResult::ownDiff
    QString encoding;   // the project's encoding; empty: as recorded (UTF-8 at first)
    // The template files given (import, list head, list bottom), their texts in `templates`:
    // recorded in the project. One not given is read as recorded, else `templates` holds.
    std::array<QString, 3> templateFiles;
};

struct SyncedFile {
    QString path; // relative to the project folder
    SyncStatus status = SyncStatus::Unchanged;
    QByteArray diff; // with SyncRequest::diff, of a file that is (or would be) written
    QString encoding; // the one it is read and written in
    QString from;     // a moved file: its path before
    bool counted = false; // only counted, not listed: a deletion reported before
    QString statusName() const { return SyncStatusName(status, encoding); }
    bool listed() const { return !counted && IsListed(status); }
};

struct SyncResult {
    QStringList notes;       // the layout chosen or changed, tables that left the project
    QList<SyncedFile> files; // in the order of the tables, the struts configuration last
    QString error;           // one line; the sync stopped (what it had written is said)
    // Set when the sync was refused before it wrote anything (error is its message): the
    // plan's refusals, and what stands in the project where a file goes.
    std::optional<PlanRefusal> refusal;
    int written = 0;         // files written (or, with check, that would be)
    // With SyncRequest::diff: the changes under .orvane (bases, record), so that the patch
    // leaves the project as the sync would.
    QByteArray ownDiff;
    QString encoding; // the project's encoding the sync used
    int skipped = 0;  // selection fragments not written: their table lacks the fields they call
    bool needsRoots = false; // refused: the folder does not look like a web application

    bool ok() const { return error.isEmpty(); }
    int count(SyncStatus s) const;
    // A file needs the user: a conflict, a file not Orvane's, a file not in its encoding, a
    // read-only file that would change.
    bool needsUser() const;
    // "2 new, 5 updated, 1 merged, 1 conflict, 40 unchanged"
    QString summary() const;
};

// Generates the tables (and the project's struts-config.xml) and merges each file into the
// project folder, from one consistent read of the store. The tables are planned by the one
// plan (PlanTables: the same name checks and refusals) with the project's placer; every path is
// looked at before anything is written; a refusal writes nothing.
SyncResult SyncProject(const Store &store, const SyncRequest &request);

// A sync planned now and written later, for a front end that shows the plan first. While it
// lives it holds the project's lock, as a running sync does, and `store` must outlive it.
class SyncPlan {
public:
    ~SyncPlan();
    SyncPlan(const SyncPlan &) = delete;
    SyncPlan &operator=(const SyncPlan &) = delete;

    // What the sync will do, as SyncProject with check reports it; a refused plan has its error.
    const SyncResult &result() const;
    // Writes the plan once (after that, or for a refused plan, gives the result again). A file
    // it writes that changed since the plan refuses the whole write: nothing is written.
    SyncResult write();

    struct Planned;

private:
    friend std::unique_ptr<SyncPlan> PlanSync(const Store &store, const SyncRequest &request);
    explicit SyncPlan(std::unique_ptr<Planned> planned);
    std::unique_ptr<Planned> m;
};

// The plan of SyncProject(store, request) without writing; request.check is not looked at.
std::unique_ptr<SyncPlan> PlanSync(const Store &store, const SyncRequest &request);

} // namespace orvane
