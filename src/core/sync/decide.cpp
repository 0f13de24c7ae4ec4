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
    // The opening marker counts only at the start of a line, the closing one only after a line
    // break. Matching "\n" alone also finds them in a CRLF file, where the "\r" sits before it.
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

QString SyncStatusName(SyncStatus status, const QString &encoding)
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
        return QStringLiteral("not ") + (encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding);
    case SyncStatus::ReadOnly:
        return QStringLiteral("read-only");
    case SyncStatus::Reverted:
        return QStringLiteral("reverted");
    case SyncStatus::Moved:
        return QStringLiteral("moved");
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
    return status == SyncStatus::Conflict || status == SyncStatus::NotOrvanes || status == SyncStatus::NotUtf8
           || status == SyncStatus::ReadOnly;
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
    if (!IsUtf8(*project)) {
        d.status = SyncStatus::NotUtf8;
        return d;
    }
    // Compared and merged with the line ends made alike; written in the file's own.
    const bool crlf = EndsLinesInCrlf(*project);
    const QByteArray p = WithLf(*project);
    auto inFilesEnds = [crlf](const QByteArray &text) { return crlf ? WithCrlf(text) : text; };
    if (p == generated) {
        // Taken when asked: a file Orvane did not write, from now on merged as Orvane's.
        d.status = !base && adopt ? SyncStatus::Adopted : SyncStatus::Unchanged;
        d.writeBase = !base || *base != generated;
        return d;
    }
    if (!base) {
        if (!adopt) {
            d.status = SyncStatus::NotOrvanes;
            return d;
        }
        // Nothing was ever merged: every difference is shown once, as a conflict.
        const MergeOutcome m = MergeTwo(p, generated);
        if (!m.error.isEmpty()) {
            d.status = SyncStatus::Conflict;
            return d;
        }
        return written(SyncStatus::Conflict, inFilesEnds(m.text));
    }
    const QByteArray b = WithLf(*base);
    if (p == b)
        return written(SyncStatus::Updated, inFilesEnds(generated));
    if (b == generated) {
        d.status = holdsConflictMarkers(p) ? SyncStatus::Conflict : SyncStatus::Kept;
        return d;
    }
    const MergeOutcome m = MergeThree(b, p, generated);
    if (!m.error.isEmpty() || (m.clean && m.text == p)) {
        // Nothing to write: the file already holds the change (a sync stopped before its base
        // was written), or the merge could not run, and the file stays as it is.
        d.status = m.error.isEmpty() ? SyncStatus::Kept : SyncStatus::Conflict;
        d.writeBase = m.error.isEmpty();
        return d;
    }
    return written(m.clean ? SyncStatus::Merged : SyncStatus::Conflict, inFilesEnds(m.text));
}

} // namespace orvane
