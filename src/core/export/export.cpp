// The export: the tables generated into one staging folder, then swapped in folder by folder.
#include "export/export.h"

#include "export/folders.h"
#include "export/plan.h"
#include "pipeline/pipeline.h"
#include "run/run.h"
#include "run/table_pool.h"
#include "store/store.h"
#include "text/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace orvane {

using exporting::Fd;

namespace {

// renameat2 through the system call: older C libraries lack the wrapper.
constexpr unsigned kRenameNoReplace = 1u << 0;
constexpr unsigned kRenameExchange = 1u << 1;
int renameAt2(int fromDir, const QByteArray &from, int toDir, const QByteArray &to, unsigned flags)
{
    return int(::syscall(SYS_renameat2, fromDir, from.constData(), toDir, to.constData(), flags));
}

// The staging folder of a running export is OUT/.orvane-export-«random»; its marker file is
// locked for as long as the export runs, so the next export knows a dead one's leftovers.
const QByteArray kStagingPrefix = QByteArrayLiteral(".orvane-export-");
const QByteArray kMarker = QByteArrayLiteral(".orvane-export");
// A staging folder that holds something export could not put back is renamed to this prefix
// and never removed by an export.
const QByteArray kKeptPrefix = QByteArrayLiteral(".orvane-kept-");

struct Failure {
    QString message;
    int error = 0; // the errno of a write that failed, when one did
};

// A write the file system refused for want of room.
bool noRoom(const Failure &f) { return f.error == ENOSPC || f.error == EDQUOT; }

QString reason(int error) { return exporting::Reason(error); }
Fd openFolder(int dirFd, const QByteArray &name) { return exporting::OpenFolder(dirFd, name); }
QList<QByteArray> namesIn(int dirFd) { return exporting::NamesIn(dirFd); }

// Removes a file or a whole folder below dirFd, never following a link. A read-only folder (a
// replaced one, or a staged one that took its mode) is made writable first, or its files stay.
void removeTree(int dirFd, const QByteArray &name)
{
    if (::unlinkat(dirFd, name.constData(), 0) == 0 || errno == ENOENT)
        return;
    const Fd dir = openFolder(dirFd, name);
    if (!dir.valid())
        return;
    struct stat st {};
    if (::fstat(dir.get(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(dir.get(), (st.st_mode & 07777) | S_IRWXU);
    for (const QByteArray &child : namesIn(dir.get()))
        removeTree(dir.get(), child);
    ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR);
}

// Removes a staging folder with its marker last, so that one killed half-way through its
// removal is still known as a staging folder by the next export.
void removeStaging(int outFd, const QByteArray &name)
{
    const Fd dir = openFolder(outFd, name);
    if (!dir.valid())
        return;
    for (const QByteArray &child : namesIn(dir.get()))
        if (child != kMarker)
            removeTree(dir.get(), child);
    ::unlinkat(dir.get(), kMarker.constData(), 0);
    ::unlinkat(outFd, name.constData(), AT_REMOVEDIR);
}

// What a killed export left in OUT: staging folders whose marker nobody holds locked.
void removeLeftovers(int outFd)
{
    for (const QByteArray &name : namesIn(outFd)) {
        if (!name.startsWith(kStagingPrefix))
            continue;
        const Fd dir = openFolder(outFd, name);
        if (!dir.valid())
            continue;
        const Fd marker(::openat(dir.get(), kMarker.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!marker.valid()) {
            // Killed before it made its marker: such a folder is empty, and only an empty one goes.
            ::unlinkat(outFd, name.constData(), AT_REMOVEDIR);
            continue;
        }
        if (::flock(marker.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a running export
        removeStaging(outFd, name);
    }
}

void writeFile(int dirFd, const QByteArray &name, const QByteArray &bytes, const QString &path)
{
    // Created, never opened: a name that exists already, a link included, is refused.
    const Fd fd(::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid())
        throw Failure{QStringLiteral("%1: cannot write: %2").arg(EscapeText(path), reason(errno)), errno};
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            throw Failure{QStringLiteral("%1: cannot write: %2").arg(EscapeText(path), reason(error)), error};
        }
        data += n;
        left -= n;
    }
}

// OUT/.orvane-export-«random»: the new folders are made in it, and the replaced ones go through
// it on their way out. Removed when the export ends, whatever the outcome.
class Staging {
public:
    Staging(int outFd, const QString &outPath) : m_outFd(outFd)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_name = kStagingPrefix + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
            if (::mkdirat(outFd, m_name.constData(), 0700) != 0) {
                if (errno == EEXIST)
                    continue;
                throw Failure{QStringLiteral("%1: cannot create a folder in it: %2; nothing written")
                                  .arg(EscapeText(outPath), reason(errno))};
            }
            m_dir = openFolder(outFd, m_name);
            if (m_dir.valid())
                m_marker = Fd(::openat(m_dir.get(), kMarker.constData(),
                                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (m_marker.valid() && ::flock(m_marker.get(), LOCK_EX) == 0) {
                try {
                    probe(outPath);
                } catch (const Failure &) {
                    removeStaging(outFd, m_name); // no destructor for an object never made
                    throw;
                }
                return;
            }
            const int error = errno;
            m_marker.reset();
            m_dir.reset();
            if (error != ENOENT) {
                ::unlinkat(outFd, QByteArray(m_name + '/' + kMarker).constData(), 0);
                ::unlinkat(outFd, m_name.constData(), AT_REMOVEDIR);
                throw Failure{QStringLiteral("%1: cannot create a folder in it: %2; nothing written")
                                  .arg(EscapeText(outPath), reason(error))};
            }
            // Another export took it for a dead one's leftover; take another name.
        }
        throw Failure{QStringLiteral("%1: cannot create a folder in it; nothing written").arg(EscapeText(outPath))};
    }
    ~Staging()
    {
        if (m_keep) {
            const QByteArray kept = kKeptPrefix + m_name.mid(kStagingPrefix.size());
            if (renameAt2(m_outFd, m_name, m_outFd, kept, kRenameNoReplace) == 0)
                return;
        }
        removeStaging(m_outFd, m_name); // the marker goes last, still locked
    }
    Staging(const Staging &) = delete;
    Staging &operator=(const Staging &) = delete;

    int fd() const { return m_dir.get(); }
    QString keptPath(const QString &outPath) const
    {
        return outPath + QLatin1Char('/') + QString::fromUtf8(QByteArray(kKeptPrefix + m_name.mid(kStagingPrefix.size())));
    }
    void keep() { m_keep = true; }
    // Removes what was staged, before anything is put in place; the marker stays.
    void clear()
    {
        for (const QByteArray &child : namesIn(m_dir.get()))
            if (child != kMarker)
                removeTree(m_dir.get(), child);
    }

private:
    // Some file systems (network, FAT) cannot swap or refuse to replace in one step; refused
    // here, before anything is written, rather than half-way through the folders.
    void probe(const QString &outPath)
    {
        const QByteArray a = QByteArrayLiteral(".probe-a"), b = QByteArrayLiteral(".probe-b"),
                         c = QByteArrayLiteral(".probe-c");
        int error = 0;
        if (::mkdirat(fd(), a.constData(), 0700) != 0 || ::mkdirat(fd(), b.constData(), 0700) != 0)
            error = errno;
        else if (renameAt2(fd(), a, fd(), b, kRenameExchange) != 0 || renameAt2(fd(), a, fd(), c, kRenameNoReplace) != 0)
            error = errno;
        for (const QByteArray &name : {a, b, c})
            ::unlinkat(fd(), name.constData(), AT_REMOVEDIR);
        if (error)
            throw Failure{QStringLiteral("%1: cannot swap folders atomically on this file system: %2; nothing written")
                              .arg(EscapeText(outPath), reason(error))};
    }

    int m_outFd;
    QByteArray m_name;
    Fd m_dir;
    Fd m_marker;
    bool m_keep = false;
};

// A planned table as the swap sees it: its names as bytes.
struct Target {
    const ExportTable *plan;
    QByteArray folder;
    std::array<QByteArray, kOutputKindCount> files;

    explicit Target(const ExportTable &p) : plan(&p), folder(QFile::encodeName(p.folder))
    {
        for (size_t i = 0; i < files.size(); ++i)
            files[i] = QFile::encodeName(p.fileNames[i]);
    }
    bool isOwnFile(const QByteArray &name) const { return std::find(files.begin(), files.end(), name) != files.end(); }
    QString pathOf(const QByteArray &name) const { return plan->folderPath + QLatin1Char('/') + QString::fromUtf8(name); }
};

// Puts one table's staged folder in place. A new folder goes in with RENAME_NOREPLACE; an
// existing one, still the one that was checked, is swapped with RENAME_EXCHANGE after the
// files it holds besides the export's are linked into the new folder. `inPlace` is set as soon
// as the new folder stands there: a failure after the swap has replaced the folder all the same.
// `replaced` is set once the old folder, swapped into the staging folder, may be removed.
void putInPlace(int outFd, Staging &staging, const Target &t, bool force, const QString &outPath, bool &inPlace,
                bool &replaced)
{
    if (!t.plan->folderExists) {
        if (renameAt2(staging.fd(), t.folder, outFd, t.folder, kRenameNoReplace) != 0) {
            if (errno == EEXIST)
                throw Failure{QStringLiteral("%1 appeared during the export and is left as it is").arg(EscapeText(t.plan->folderPath))};
            throw Failure{QStringLiteral("%1: cannot put the folder in place: %2").arg(EscapeText(t.plan->folderPath), reason(errno))};
        }
        inPlace = true;
        return;
    }
    const Fd old = openFolder(outFd, t.folder);
    struct stat st {};
    if (!old.valid() || ::fstat(old.get(), &st) != 0 || quint64(st.st_dev) != t.plan->device || quint64(st.st_ino) != t.plan->inode)
        throw Failure{QStringLiteral("%1 changed during the export and is left as it is").arg(EscapeText(t.plan->folderPath))};
    const Fd fresh = openFolder(staging.fd(), t.folder);
    if (!fresh.valid())
        throw Failure{QStringLiteral("%1: cannot open the staged folder: %2").arg(EscapeText(t.plan->folderPath), reason(errno))};

    QSet<QByteArray> kept;
    for (const QByteArray &name : namesIn(old.get())) {
        struct stat f {};
        if (::fstatat(old.get(), name.constData(), &f, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (t.isOwnFile(name)) {
            if (!S_ISREG(f.st_mode) || !force)
                throw Failure{QStringLiteral("%1 appeared during the export and is left as it is").arg(EscapeText(t.pathOf(name)))};
            continue;
        }
        if (S_ISDIR(f.st_mode))
            throw Failure{QStringLiteral("%1 appeared during the export and is left as it is").arg(EscapeText(t.pathOf(name)))};
        if (::linkat(old.get(), name.constData(), fresh.get(), name.constData(), 0) != 0)
            throw Failure{QStringLiteral("%1: cannot keep it in the new folder: %2").arg(EscapeText(t.pathOf(name)), reason(errno))};
        kept.insert(name);
    }
    ::fchmod(fresh.get(), mode_t(t.plan->mode));
    if (renameAt2(staging.fd(), t.folder, outFd, t.folder, kRenameExchange) != 0)
        throw Failure{QStringLiteral("%1: cannot swap in the new folder: %2").arg(EscapeText(t.plan->folderPath), reason(errno))};
    inPlace = true;

    // The old folder is in the staging folder now. What arrived in it after the listing moves on.
    for (const QByteArray &name : namesIn(old.get())) {
        if ((force && t.isOwnFile(name)) || kept.contains(name))
            continue;
        // Without --force even one of the export's own names is someone else's file by now.
        if (t.isOwnFile(name) || renameAt2(old.get(), name, fresh.get(), name, kRenameNoReplace) != 0) {
            staging.keep();
            throw Failure{QStringLiteral("%1 arrived during the export; it is kept in %2")
                              .arg(EscapeText(t.pathOf(name)), EscapeText(staging.keptPath(outPath)))};
        }
    }
    replaced = true; // the old folder, now in the staging folder, goes with the others
}

// One table's folder and files in the staging folder.
void writeStaged(int stagingFd, const ExportTable &t, const GeneratedFiles &files)
{
    const QByteArray folder = QFile::encodeName(t.folder);
    if (::mkdirat(stagingFd, folder.constData(), 0777) != 0)
        throw Failure{
            QStringLiteral("%1: cannot create the folder: %2; nothing written").arg(EscapeText(t.folderPath), reason(errno)),
            errno};
    const Fd dir = openFolder(stagingFd, folder);
    if (!dir.valid())
        throw Failure{
            QStringLiteral("%1: cannot create the folder: %2; nothing written").arg(EscapeText(t.folderPath), reason(errno)),
            errno};
    for (size_t i = 0; i < files.size(); ++i) {
        try {
            writeFile(dir.get(), QFile::encodeName(t.fileNames[i]), files[i], t.paths[i]);
        } catch (const Failure &f) {
            throw Failure{f.message + QStringLiteral("; nothing written"), f.error};
        }
    }
}

// Makes the output folder and the missing ones above it; returns those it made, innermost last.
QStringList createFolders(const QString &outDir)
{
    QStringList missing;
    const QString absolute = QDir::cleanPath(QDir(outDir).absolutePath());
    for (QString d = absolute;; d = QFileInfo(d).path()) {
        struct stat st {};
        if (::stat(QFile::encodeName(d).constData(), &st) == 0)
            break;
        missing.prepend(d);
        if (QFileInfo(d).path() == d)
            break;
    }
    for (qsizetype i = 0; i < missing.size(); ++i) {
        if (::mkdir(QFile::encodeName(missing[i]).constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            for (qsizetype j = i - 1; j >= 0; --j)
                ::rmdir(QFile::encodeName(missing[j]).constData());
            throw Failure{QStringLiteral("%1: cannot create the folder: %2; nothing written").arg(EscapeText(outDir), reason(error))};
        }
    }
    return missing;
}

// What a failure after the first folders were swapped leaves: named, so that the user knows.
QString leftChanged(const QList<ExportTable> &tables, int written)
{
    if (written == 0)
        return QStringLiteral("nothing written");
    QStringList names;
    for (int i = 0; i < written && i < 3; ++i)
        names << ShownName(tables[i].table.ClassName);
    if (written > 3)
        names << QStringLiteral("...");
    return QStringLiteral("%1 of %2 table folders were replaced (%3), the others left as they were")
        .arg(written)
        .arg(tables.size())
        .arg(names.join(QStringLiteral(", ")));
}

// A refusal of the plan (as the pipeline throws one): nothing was written.
void refuseIf(std::optional<PlanRefusal> &&refusal)
{
    if (refusal)
        throw PlanRefused{std::move(*refusal)};
}

// Folders this export made go again when it writes nothing.
struct CreatedFolders {
    QStringList folders;
    bool keep = false;
    ~CreatedFolders()
    {
        if (!keep)
            for (auto it = folders.crbegin(); it != folders.crend(); ++it)
                ::rmdir(QFile::encodeName(*it).constData());
    }
};

// The export as a writer of the generation: its plan looks at the output folder and makes the
// staging folder; each table is written into the staging folder on the workers.
class StagingWriter : public TableWriter {
public:
    StagingWriter(const ExportRequest &request, const ExportProgress &progress) : m_request(request), m_progress(progress) {}

    GenerationPlan plan(const Store &store) override
    {
        ExportPlan plan = PlanExportTables(store, m_request);
        refuseIf(std::move(plan.refusal));
        tables = std::move(plan.tables);
        GenerationPlan generation;
        for (const ExportTable &t : std::as_const(tables))
            generation.tables << t.table;
        if (m_request.allTables)
            generation.storeTables = generation.tables;
        const QString &outPath = m_request.outDir;

        exporting::OutFolder out;
        refuseIf(exporting::OpenOut(outPath, out));
        outFd = std::move(out.fd);
        if (out.existed) {
            removeLeftovers(outFd.get());
            refuseIf(exporting::LookAtTargets(outFd.get(), tables, m_request.force));
        }
        if (cancelled(0))
            throw Failure{QStringLiteral("export cancelled; nothing written")};
        if (!out.existed) {
            created.folders = createFolders(outPath);
            outFd = Fd(::open(QFile::encodeName(outPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!outFd.valid())
                throw Failure{QStringLiteral("%1: cannot open the folder: %2; nothing written").arg(EscapeText(outPath), reason(errno))};
        }
        staging.emplace(outFd.get(), outPath);
        return generation;
    }
    void atWorker(int index, GeneratedFiles &files) override
    {
        writeStaged(staging->fd(), tables.at(index), files);
        files = {}; // freed on the worker that made them
    }
    void handOver(int, GeneratedFiles &&) override
    {
        if (cancelled(++m_done))
            throw Failure{QStringLiteral("export cancelled; nothing written")};
    }
    bool again(const std::exception_ptr &failure) override
    {
        // Where the room runs out depends on which tables the threads wrote first: staged again
        // on one thread, the file the refusal names is the one any --jobs names.
        try {
            std::rethrow_exception(failure);
        } catch (const Failure &f) {
            if (!noRoom(f))
                return false;
        } catch (...) {
            return false;
        }
        staging->clear();
        return true;
    }

    QList<ExportTable> tables;
    Fd outFd;
    CreatedFolders created; // before the staging folder, which is removed first
    std::optional<Staging> staging;

private:
    bool cancelled(int done) const { return m_progress && !m_progress(done, int(tables.size())); }

    const ExportRequest &m_request;
    const ExportProgress &m_progress;
    int m_done = 0;
};

// Counts in `result` the tables whose folders are in place, also when it throws.
void exportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress,
                  ExportResult &result)
{
    StagingWriter writer(request, progress);
    GenerateTables(store, request, writer);
    QList<ExportTable> &tables = writer.tables;
    const QString &outPath = request.outDir;
    Fd &outFd = writer.outFd;
    Staging &staging = *writer.staging;

    int written = 0;
    {
        // Checked again just before: what appeared while the tables were generated refuses the
        // export as a whole; what appears now is caught by each swap.
        refuseIf(exporting::LookAtTargets(outFd.get(), tables, request.force));

        writer.created.keep = true;
        auto countWritten = [&] {
            ++written;
            result.tablesWritten = written;
            result.filesWritten = written * kOutputKindCount;
        };
        // The old folders swapped out wait in the staging folder and are removed side by side
        // once the swaps are done, before it is removed itself (or kept, holding only the folder
        // it is kept for).
        QList<QByteArray> oldFolders;
        auto removeOld = [&] {
            RunTables(
                request.jobs, int(oldFolders.size()), [](int) {},
                [&](int i) { removeTree(staging.fd(), oldFolders.at(i)); }, [](int, bool) {});
        };
        bool inPlace = false; // the current table's new folder stands at its place
        try {
            for (const ExportTable &t : std::as_const(tables)) {
                inPlace = false;
                bool replaced = false;
                const Target target(t);
                putInPlace(outFd.get(), staging, target, request.force, outPath, inPlace, replaced);
                if (replaced)
                    oldFolders << target.folder;
                countWritten();
            }
        } catch (const Failure &f) {
            if (inPlace)
                countWritten();
            writer.created.keep = written > 0;
            removeOld();
            throw Failure{f.message + QStringLiteral("; ") + leftChanged(tables, written)};
        }
        removeOld();
    }
}

} // namespace

ExportResult ExportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress)
{
    ExportResult r;
    try {
        exportTables(store, request, progress, r);
        return r;
    } catch (const PlanRefused &refused) {
        r.refusal = refused.refusal;
        r.refusal->message = EscapeControls(r.refusal->message);
        r.error = r.refusal->message;
    } catch (const Failure &f) {
        r.error = f.message;
    } catch (const StoreError &e) {
        r.error = e.message() + QStringLiteral("; nothing written");
    }
    r.error = EscapeControls(r.error);
    return r;
}

} // namespace orvane
