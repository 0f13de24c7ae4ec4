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
// `path`; without `beforeExists` the file is new, without `afterExists` it is removed. Empty
// when both are equal.
QByteArray UnifiedDiff(const QString &path, const QByteArray &before, const QByteArray &after, bool beforeExists,
                       bool afterExists = true);

// Whether the file's lines are to end in "\r\n": the more common of its line ends, on a tie
// the first line's.
bool EndsLinesInCrlf(const QByteArray &text);
// "\n" made "\r\n" (the generated text holds "\n" only).
QByteArray WithCrlf(const QByteArray &text);
// Every "\r\n" made "\n", so that texts compare and merge by their lines alone.
QByteArray WithLf(const QByteArray &text);

// A two-way comparison of a file Orvane has no base for with the generated text: the lines they
// share stay, each run where they differ becomes a conflict ("yours" / "generated"). Texts in
// "\n". `clean` when they are equal.
MergeOutcome MergeTwo(const QByteArray &yours, const QByteArray &generated);

bool IsUtf8(const QByteArray &bytes);

// Whether `rel` inside the folder `dir` is ignored by the rules of the git work tree the folder
// is in; false outside one (or when it cannot be told: `error`).
bool IgnoredByGit(const QString &dir, const QString &rel, QString &error);

} // namespace orvane
