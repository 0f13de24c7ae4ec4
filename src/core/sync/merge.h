#pragma once

#include <QByteArray>
#include <QString>

namespace orvane {

// A three-way merge of one file's bytes, as git merges it: what the user changed since the base
// and what the generator changed since the base, together.
struct MergeOutcome {
    QByteArray text;
    bool clean = false; // false: the text holds conflict markers labelled "yours" and "generated"
    QString error;      // the merge could not run at all (text empty)
};
MergeOutcome MergeThree(const QByteArray &base, const QByteArray &yours, const QByteArray &generated);

// A unified diff (git's format, a/ and b/ prefixes) from `before` to `after` of the file at
// `path`; `before` null: the file is new. Empty when both are equal.
QByteArray UnifiedDiff(const QString &path, const QByteArray &before, const QByteArray &after, bool beforeExists);

// Whether the file's lines end in "\r\n": its first line break decides.
bool EndsLinesInCrlf(const QByteArray &text);
// "\n" made "\r\n" (the generated text holds "\n" only).
QByteArray WithCrlf(const QByteArray &text);

bool IsUtf8(const QByteArray &bytes);

} // namespace orvane
