#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

// What a sync does with one file of the project, from the file, its base (what Orvane wrote
// there at the last sync) and the newly generated text.
enum class SyncStatus {
    New,        // absent, no base: written
    Updated,    // as Orvane left it: the new text written
    Merged,     // edited, and the generated text changed: both, merged
    Conflict,   // edited where the generated text changed too: written with markers
    Deleted,    // deleted by the user since the last sync: stays deleted
    NotOrvanes, // a file Orvane did not write: left alone
    Adopted,    // such a file taken as the user's version of the generated one
    NotUtf8,    // not UTF-8 text: left alone
    Kept,       // edited, and the generated text did not change
    Unchanged,  // already what is generated
};
constexpr int kSyncStatusCount = 10;

// The name a report line gives: "new", "updated", ..., "not Orvane's".
QString SyncStatusName(SyncStatus status);
// Whether a report lists a file of this status (kept and unchanged ones are only counted).
bool IsListed(SyncStatus status);
// Whether a file of this status needs the user: a conflict, a file not Orvane's, one not UTF-8.
bool NeedsUser(SyncStatus status);

struct FileDecision {
    SyncStatus status = SyncStatus::Unchanged;
    bool writeFile = false;
    QByteArray result;     // writeFile: the file's new bytes
    bool writeBase = false; // the base becomes the generated text
};

// The merge table for one file. `project` and `base` are absent when there is no such file;
// `generated` holds "\n" line ends and becomes "\r\n" for a file whose lines end so.
FileDecision DecideFile(const std::optional<QByteArray> &project, const std::optional<QByteArray> &base,
                        const QByteArray &generated, bool adopt);

} // namespace orvane
