// What a sync does with one file: the merge table, the statuses' names.
#include "sync/decide.h"

#include "sync/merge.h"

namespace orvane {

namespace {

// A conflict the user has not resolved yet still carries the markers a sync wrote.
bool holdsConflictMarkers(const QByteArray &text)
{
    const QByteArray open = QByteArrayLiteral("<<<<<<< yours");
    const QByteArray close = QByteArrayLiteral("\n>>>>>>> generated");
    return (text.startsWith(open) || text.contains(QByteArray('\n' + open))) && text.contains(close);
}

// `text` goes into the file, and the generated text becomes its base.
FileDecision written(SyncStatus status, const QByteArray &text)
{
    FileDecision d;
    d.status = status;
    d.writeFile = true;
    d.result = text;
    d.writeBase = true;
    return d;
}

} // namespace

QString SyncStatusName(SyncStatus status)
{
    switch (status) {
    case SyncStatus::New:
        return QStringLiteral("new");
    case SyncStatus::Updated:
        return QStringLiteral("updated");
    case SyncStatus::Merged:
        return QStringLiteral("merged");
    case SyncStatus::Conflict:
        return QStringLiteral("conflict");
    case SyncStatus::Deleted:
        return QStringLiteral("deleted");
    case SyncStatus::NotOrvanes:
        return QStringLiteral("not Orvane's");
    case SyncStatus::Adopted:
        return QStringLiteral("adopted");
    case SyncStatus::NotUtf8:
        return QStringLiteral("not UTF-8");
    case SyncStatus::Kept:
        return QStringLiteral("kept");
    case SyncStatus::Unchanged:
        return QStringLiteral("unchanged");
    }
    return {};
}

bool IsListed(SyncStatus status) { return status != SyncStatus::Kept && status != SyncStatus::Unchanged; }

bool NeedsUser(SyncStatus status)
{
    return status == SyncStatus::Conflict || status == SyncStatus::NotOrvanes || status == SyncStatus::NotUtf8;
}

FileDecision DecideFile(const std::optional<QByteArray> &project, const std::optional<QByteArray> &base,
                        const QByteArray &generated, bool adopt)
{
    FileDecision d;
    if (!project) {
        if (base) {
            d.status = SyncStatus::Deleted; // the user's choice, kept
            return d;
        }
        return written(SyncStatus::New, generated);
    }
    const QByteArray &p = *project;
    if (!IsUtf8(p)) {
        d.status = SyncStatus::NotUtf8;
        return d;
    }
    // A file kept in CRLF is compared with, and merged from, the texts in CRLF.
    const bool crlf = EndsLinesInCrlf(p);
    const QByteArray n = crlf ? WithCrlf(generated) : generated;
    if (p == n) {
        d.status = SyncStatus::Unchanged;
        d.writeBase = !base || *base != generated;
        return d;
    }
    if (!base) {
        d.status = adopt ? SyncStatus::Adopted : SyncStatus::NotOrvanes;
        d.writeBase = adopt;
        return d;
    }
    const QByteArray b = crlf ? WithCrlf(*base) : *base;
    if (p == b)
        return written(SyncStatus::Updated, n);
    if (*base == generated) {
        d.status = holdsConflictMarkers(p) ? SyncStatus::Conflict : SyncStatus::Kept;
        return d;
    }
    const MergeOutcome m = MergeThree(b, p, n);
    if (!m.error.isEmpty() || (m.clean && m.text == p)) {
        // Nothing to write: the file already holds the change (a sync stopped before its base
        // was written), or the merge could not run, and the file stays as it is.
        d.status = m.error.isEmpty() ? SyncStatus::Kept : SyncStatus::Conflict;
        d.writeBase = m.error.isEmpty();
        return d;
    }
    return written(m.clean ? SyncStatus::Merged : SyncStatus::Conflict, m.text);
}

} // namespace orvane
