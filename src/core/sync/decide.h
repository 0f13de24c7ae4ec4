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
    NotUtf8,    // not text in its encoding (or the result cannot be): left alone
    Kept,       // edited, and the generated text did not change
    Unchanged,  // already what is generated
    ReadOnly,   // would be written, but its mode grants no write permission: left alone
    Reverted,   // again as before the last sync: merged against the base before it
    Moved,      // the table's names changed: the file merged into its new path, the old one gone
};
constexpr int kSyncStatusCount = 13;

// The name a report line gives: "new", "updated", ..., "not Orvane's". NotUtf8 is named by
// the file's encoding: "not GBK".
QString SyncStatusName(SyncStatus status, const QString &encoding = QString());
// Whether a report lists a file of this status (kept and unchanged ones are only counted).
bool IsListed(SyncStatus status);
// Whether a file of this status needs the user: a conflict, a file not Orvane's, one not in its
// encoding, a read-only one that would change.
bool NeedsUser(SyncStatus status);

struct FileDecision {
    SyncStatus status = SyncStatus::Unchanged;
    bool writeFile = false;
    QByteArray result;     // writeFile: the file's new bytes
    bool writeBase = false; // the base becomes the generated text
};

// The merge table for one file. `project` and `base` are absent when there is no such file;
// the texts are UTF-8, compared and merged with their line ends made alike, and the result is
// written in the file's most common line end. With `adopt`, a file without a base is compared
// with the generated text two ways, each difference a conflict.
FileDecision DecideFile(const std::optional<QByteArray> &project, const std::optional<QByteArray> &base,
                        const QByteArray &generated, bool adopt);

} // namespace orvane
