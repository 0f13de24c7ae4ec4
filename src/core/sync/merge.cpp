// The three-way merge and unified diff of a file through libgit2; line ends and UTF-8.
#include "sync/merge.h"

#include <QStringDecoder>

#include <git2.h>
#include <mutex>

namespace orvane {

namespace {

void initLibgit2()
{
    // No repository is ever opened; the library only needs its allocator and error state.
    static std::once_flag once;
    std::call_once(once, [] { git_libgit2_init(); });
}

QString lastGitError()
{
    const git_error *e = git_error_last();
    return e && e->message ? QString::fromUtf8(e->message) : QStringLiteral("unknown libgit2 error");
}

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
    if (git_merge_file(&result, &ancestor, &ours, &theirs, &options) != 0) {
        out.error = lastGitError();
        return out;
    }
    out.text = QByteArray(result.ptr, qsizetype(result.len));
    out.clean = result.automergeable != 0;
    git_merge_file_result_free(&result);
    return out;
}

QByteArray UnifiedDiff(const QString &path, const QByteArray &before, const QByteArray &after, bool beforeExists)
{
    if (beforeExists && before == after)
        return {};
    initLibgit2();
    // libgit2 adds the a/ and b/ prefixes.
    const QByteArray oldPath = path.toUtf8(), newPath = path.toUtf8();
    git_patch *patch = nullptr;
    if (git_patch_from_buffers(&patch, beforeExists ? before.constData() : nullptr, size_t(before.size()),
                               beforeExists ? oldPath.constData() : nullptr, after.constData(), size_t(after.size()),
                               newPath.constData(), nullptr)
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
    const qsizetype at = text.indexOf('\n');
    return at > 0 && text.at(at - 1) == '\r';
}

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
