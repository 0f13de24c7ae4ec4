// Merges and diffs of a file through libgit2 (three-way, two-way), line ends, UTF-8, git's ignore rules.
#include "sync/merge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <git2.h>
#include <mutex>

namespace orvane {

namespace {

// Merges and compares whole files in memory through libgit2, converts their line ends and asks git
// whether a path is ignored. MergeThree needs a base; MergeTwo does without one by turning each
// differing run into a conflict. EndsLinesInCrlf, WithLf and WithCrlf let a caller note a file's
// line ends, merge in LF and restore them. Functions that use libgit2 call initLibgit2 first and
// copy results into Qt types before freeing them, so only that one-time start is shared.
void initLibgit2()
{
    // Merges and diffs need only the library's allocator and error state; a repository is
    // opened only to read its ignore rules.
    static std::once_flag once;
    std::call_once(once, [] { git_libgit2_init(); });
}

// The message belongs to libgit2 and a later call may replace it, so it is copied, and this must
// be called right after the failure.
QString lastGitError()
{
    const git_error *e = git_error_last();
    return e && e->message ? QString::fromUtf8(e->message) : QStringLiteral("unknown libgit2 error");
}

// Points into bytes without copying: the array must stay alive and unchanged until the merge has
// run.
git_merge_file_input inputOf(const QByteArray &bytes)
{
    git_merge_file_input in;
    git_merge_file_input_init(&in, GIT_MERGE_FILE_INPUT_VERSION);
    in.ptr = bytes.constData();
    in.size = size_t(bytes.size());
    return in;
}

} // namespace

MergeOutcome MergeThree(const QByteArray &base, const QByteArray &yours, const QByteArray &generated)
{
    initLibgit2();
    const git_merge_file_input ancestor = inputOf(base), ours = inputOf(yours), theirs = inputOf(generated);
    git_merge_file_options options;
    git_merge_file_options_init(&options, GIT_MERGE_FILE_OPTIONS_VERSION);
    options.our_label = "yours";
    options.their_label = "generated";
    git_merge_file_result result {};
    MergeOutcome out;
    // Conflicts are not a failure: the call still returns 0, and automergeable tells them apart
    // below. Nonzero means that no merged text was made.
    if (git_merge_file(&result, &ancestor, &ours, &theirs, &options) != 0) {
        out.error = lastGitError();
        return out;
    }
    out.text = QByteArray(result.ptr, qsizetype(result.len));
    out.clean = result.automergeable != 0;
    git_merge_file_result_free(&result);
    return out;
}

QByteArray UnifiedDiff(const QString &path, const QByteArray &before, const QByteArray &after, bool beforeExists,
                       bool afterExists)
{
    // Equal bytes settle it only when both files exist: a new empty file has equal bytes too, but
    // is still a change.
    if (beforeExists && afterExists && before == after)
        return {};
    initLibgit2();
    // libgit2 adds the a/ and b/ prefixes.
    const QByteArray oldPath = path.toUtf8(), newPath = path.toUtf8();
    git_patch *patch = nullptr;
    if (git_patch_from_buffers(&patch, beforeExists ? before.constData() : nullptr, size_t(before.size()),
                               beforeExists ? oldPath.constData() : nullptr, afterExists ? after.constData() : nullptr,
                               afterExists ? size_t(after.size()) : 0, afterExists ? newPath.constData() : nullptr, nullptr)
        != 0)
        return QByteArray("diff of ") + path.toUtf8() + " failed: " + lastGitError().toUtf8() + '\n';
    git_buf buf {};
    QByteArray text;
    if (git_patch_to_buf(&buf, patch) == 0)
        text = QByteArray(buf.ptr, qsizetype(buf.size));
    git_buf_dispose(&buf);
    git_patch_free(patch);
    return text;
}

bool EndsLinesInCrlf(const QByteArray &text)
{
    // One pass, and none at all for a text without a carriage return.
    if (!text.contains('\r'))
        return false;
    qsizetype breaks = 0, crlf = 0;
    bool firstIsCrlf = false;
    for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) {
        const bool cr = at > 0 && text.at(at - 1) == '\r';
        if (breaks == 0)
            firstIsCrlf = cr;
        ++breaks;
        crlf += cr ? 1 : 0;
    }
    // One CRLF in two breaks gives 2 against 2, a tie, so the first break decides; one in three
    // gives 2 against 3, so LF. Without a line feed the result is false.
    return crlf * 2 != breaks ? crlf * 2 > breaks : firstIsCrlf;
}

// A carriage return without a line feed after it is kept.
QByteArray WithLf(const QByteArray &text)
{
    if (!text.contains('\r'))
        return text;
    QByteArray out = text;
    return out.replace("\r\n", "\n");
}

MergeOutcome MergeTwo(const QByteArray &yours, const QByteArray &generated)
{
    MergeOutcome out;
    if (yours == generated) {
        out.text = yours;
        out.clean = true;
        return out;
    }
    initLibgit2();
    struct Hunk {
        int oldStart, oldLines, newStart, newLines;
    };
    QList<Hunk> hunks;
    git_diff_options options;
    git_diff_options_init(&options, GIT_DIFF_OPTIONS_VERSION);
    // Without context a hunk covers changed lines only; otherwise shared lines would end up inside
    // the conflicts.
    options.context_lines = 0;
    // Content that looks binary would otherwise give no hunks, and differing files would come out
    // as clean.
    options.flags |= GIT_DIFF_FORCE_TEXT;
    auto onHunk = [](const git_diff_delta *, const git_diff_hunk *h, void *payload) -> int {
        static_cast<QList<Hunk> *>(payload)->append({h->old_start, h->old_lines, h->new_start, h->new_lines});
        return 0;
    };
    if (git_diff_buffers(yours.constData(), size_t(yours.size()), nullptr, generated.constData(),
                         size_t(generated.size()), nullptr, &options, nullptr, nullptr, onHunk, nullptr, &hunks)
        != 0) {
        out.error = lastGitError();
        return out;
    }
    // Lines with their breaks; a last line without one gets one inside a conflict.
    auto linesOf = [](const QByteArray &text) {
        QList<QByteArray> lines;
        qsizetype from = 0;
        while (from < text.size()) {
            const qsizetype end = text.indexOf('\n', from);
            const qsizetype next = end < 0 ? text.size() : end + 1;
            lines << text.mid(from, next - from);
            from = next;
        }
        return lines;
    };
    const QList<QByteArray> mine = linesOf(yours), theirs = linesOf(generated);
    auto ended = [](QByteArray line) { return line.endsWith('\n') ? line : line + '\n'; };
    qsizetype at = 0; // the next line of `yours` not yet written
    for (const Hunk &h : std::as_const(hunks)) {
        // A hunk that only adds lines starts after its old_start line; one that removes, at it.
        const qsizetype from = h.oldLines == 0 ? h.oldStart : h.oldStart - 1;
        for (; at < from && at < mine.size(); ++at)
            out.text += mine[at];
        out.text += "<<<<<<< yours\n";
        for (int i = 0; i < h.oldLines && at < mine.size(); ++i, ++at)
            out.text += ended(mine[at]);
        out.text += "=======\n";
        const qsizetype newFrom = h.newLines == 0 ? h.newStart : h.newStart - 1;
        for (int i = 0; i < h.newLines && newFrom + i < theirs.size(); ++i)
            out.text += ended(theirs[newFrom + i]);
        out.text += ">>>>>>> generated\n";
    }
    for (; at < mine.size(); ++at)
        out.text += mine[at];
    out.clean = hunks.isEmpty();
    return out;
}

// The text must hold LF ends only: an existing CRLF would gain a second carriage return. One extra
// byte is reserved per line feed, so the result fits without growing.
QByteArray WithCrlf(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.count('\n'));
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

bool IsUtf8(const QByteArray &bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(QByteArrayView(bytes)); // decodes only when converted
    return !decode.hasError();
}

} // namespace orvane

namespace orvane {

bool IgnoredByGit(const QString &dir, const QString &rel, QString &error)
{
    initLibgit2();
    git_repository *repo = nullptr;
    const QByteArray start = QFile::encodeName(QFileInfo(dir).absoluteFilePath());
    // With flags 0 libgit2 also searches the folders above, so the project may lie deep inside the
    // work tree.
    const int opened = git_repository_open_ext(&repo, start.constData(), 0, nullptr);
    if (opened == GIT_ENOTFOUND)
        return false;
    if (opened != 0) {
        error = lastGitError();
        return false;
    }
    bool ignored = false;
    // A bare repository has no work tree; ignored then stays false.
    if (const char *workdir = git_repository_workdir(repo)) {
        // git's rules take a path relative to the work tree, so rel is first put under the
        // folder's canonical path. One outside the tree starts with ".." and is not asked about.
        const QString inTree = QDir(QFile::decodeName(workdir))
                                   .relativeFilePath(QDir(QFileInfo(dir).canonicalFilePath()).filePath(rel));
        int result = 0;
        if (!inTree.startsWith(QLatin1String("..")))
            if (git_ignore_path_is_ignored(&result, repo, QFile::encodeName(inTree).constData()) == 0)
                ignored = result != 0;
    }
    git_repository_free(repo);
    return ignored;
}

} // namespace orvane
