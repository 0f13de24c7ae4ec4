#include "export/export.h"

#include "run/run.h"
#include "store/store.h"
#include "text/file_names.h"
#include "text/text.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace orvane {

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
};

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

Fd openFolder(int dirFd, const QByteArray &name)
{
    return Fd(::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The names in a folder, without "." and "..". Empty when the folder cannot be read.
QList<QByteArray> namesIn(int dirFd, int *error = nullptr)
{
    QList<QByteArray> names;
    const int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (error)
            *error = errno;
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    errno = 0;
    while (const dirent *e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names << QByteArray(e->d_name);
    }
    if (error)
        *error = errno;
    ::closedir(dir);
    return names;
}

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

// One table's folder and files, and what stood there when it was last checked.
struct Target {
    TableRow table;
    QByteArray folder;
    QString folderPath;
    std::array<QByteArray, kPaneCount> files;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;

    bool isOwnFile(const QByteArray &name) const { return std::find(files.begin(), files.end(), name) != files.end(); }
    QString pathOf(const QByteArray &name) const { return folderPath + QLatin1Char('/') + QString::fromUtf8(name); }
};

// A name that becomes a folder or file name: inside its folder and plain to show.
void checkName(const QString &kind, const QString &name, qint64 id)
{
    if (name.isEmpty())
        throw Failure{QStringLiteral("table %1: empty %2; nothing written").arg(id).arg(kind)};
    const QString why = ExportNameRefusal(name);
    if (!why.isEmpty())
        throw Failure{QStringLiteral("table %1: %2 '%3' %4; nothing written").arg(id).arg(kind, ShownName(name), why)};
}

// Checks what stands at a table's folder now. An existing folder is replaced as a whole, keeping
// the files in it that are not the export's; a link, a folder where a file goes, a folder inside
// it, or (without force) one of the export's files refuse the export.
void checkTarget(int outFd, Target &t, bool force)
{
    struct stat st {};
    if (::fstatat(outFd, t.folder.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            throw Failure{QStringLiteral("%1: cannot look at it: %2; nothing written").arg(t.folderPath, reason(errno))};
        t.exists = false;
        return;
    }
    if (S_ISLNK(st.st_mode))
        throw Failure{QStringLiteral("%1: a symbolic link; export does not write through links; nothing written")
                          .arg(t.folderPath)};
    if (!S_ISDIR(st.st_mode))
        throw Failure{QStringLiteral("%1: not a folder; nothing written").arg(t.folderPath)};
    // A folder moves to another place only when it may be written: found now, before any
    // folder is swapped, rather than half-way through the tables.
    if (::faccessat(outFd, t.folder.constData(), W_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
        throw Failure{QStringLiteral("%1: cannot replace the folder: %2; nothing written").arg(t.folderPath, reason(errno))};
    t.exists = true;
    t.device = st.st_dev;
    t.inode = st.st_ino;
    t.mode = st.st_mode & 07777;
    const Fd dir = openFolder(outFd, t.folder);
    int error = 0;
    const QList<QByteArray> names = dir.valid() ? namesIn(dir.get(), &error) : QList<QByteArray>();
    if (!dir.valid() || error)
        throw Failure{QStringLiteral("%1: cannot read the folder: %2; nothing written")
                          .arg(t.folderPath, reason(dir.valid() ? error : errno))};
    // The export's own files in pane order, so that a refusal names the first of them.
    for (const QByteArray &name : t.files) {
        struct stat f {};
        if (::fstatat(dir.get(), name.constData(), &f, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString path = t.pathOf(name);
        if (S_ISLNK(f.st_mode))
            throw Failure{QStringLiteral("%1: a symbolic link; export does not write through links; nothing written")
                              .arg(path)};
        if (S_ISDIR(f.st_mode))
            throw Failure{QStringLiteral("%1: a folder stands where the file goes; nothing written").arg(path)};
        if (!S_ISREG(f.st_mode))
            throw Failure{QStringLiteral("%1: not a plain file; nothing written").arg(path)};
        if (!force)
            throw Failure{QStringLiteral("%1: exists already (use --force to replace); nothing written").arg(path)};
    }
    for (const QByteArray &name : names) {
        struct stat f {};
        if (!t.isOwnFile(name) && ::fstatat(dir.get(), name.constData(), &f, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(f.st_mode))
            throw Failure{QStringLiteral("%1: a folder inside %2, which export replaces as a whole; move it away; "
                                         "nothing written")
                              .arg(t.pathOf(name), t.folderPath)};
    }
}

void writeFile(int dirFd, const QByteArray &name, const QByteArray &bytes, const QString &path)
{
    // Created, never opened: a name that exists already, a link included, is refused.
    const Fd fd(::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid())
        throw Failure{QStringLiteral("%1: cannot write: %2").arg(path, reason(errno))};
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw Failure{QStringLiteral("%1: cannot write: %2").arg(path, reason(n < 0 ? errno : ENOSPC))};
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
                                  .arg(outPath, reason(errno))};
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
                                  .arg(outPath, reason(error))};
            }
            // Another export took it for a dead one's leftover; take another name.
        }
        throw Failure{QStringLiteral("%1: cannot create a folder in it; nothing written").arg(outPath)};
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
                              .arg(outPath, reason(error))};
    }

    int m_outFd;
    QByteArray m_name;
    Fd m_dir;
    Fd m_marker;
    bool m_keep = false;
};

// Puts one table's staged folder in place. A new folder goes in with RENAME_NOREPLACE; an
// existing one, still the one that was checked, is swapped with RENAME_EXCHANGE after the
// files it holds besides the export's are linked into the new folder. `inPlace` is set as soon
// as the new folder stands there: a failure after the swap has replaced the folder all the same.
void putInPlace(int outFd, Staging &staging, const Target &t, bool force, const QString &outPath, bool &inPlace)
{
    if (!t.exists) {
        if (renameAt2(staging.fd(), t.folder, outFd, t.folder, kRenameNoReplace) != 0) {
            if (errno == EEXIST)
                throw Failure{QStringLiteral("%1 appeared during the export and is left as it is").arg(t.folderPath)};
            throw Failure{QStringLiteral("%1: cannot put the folder in place: %2").arg(t.folderPath, reason(errno))};
        }
        inPlace = true;
        return;
    }
    const Fd old = openFolder(outFd, t.folder);
    struct stat st {};
    if (!old.valid() || ::fstat(old.get(), &st) != 0 || st.st_dev != t.device || st.st_ino != t.inode)
        throw Failure{QStringLiteral("%1 changed during the export and is left as it is").arg(t.folderPath)};
    const Fd fresh = openFolder(staging.fd(), t.folder);
    if (!fresh.valid())
        throw Failure{QStringLiteral("%1: cannot open the staged folder: %2").arg(t.folderPath, reason(errno))};

    QSet<QByteArray> kept;
    for (const QByteArray &name : namesIn(old.get())) {
        struct stat f {};
        if (::fstatat(old.get(), name.constData(), &f, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (t.isOwnFile(name)) {
            if (!S_ISREG(f.st_mode) || !force)
                throw Failure{QStringLiteral("%1 appeared during the export and is left as it is").arg(t.pathOf(name))};
            continue;
        }
        if (S_ISDIR(f.st_mode))
            throw Failure{QStringLiteral("%1 appeared during the export and is left as it is").arg(t.pathOf(name))};
        if (::linkat(old.get(), name.constData(), fresh.get(), name.constData(), 0) != 0)
            throw Failure{QStringLiteral("%1: cannot keep it in the new folder: %2").arg(t.pathOf(name), reason(errno))};
        kept.insert(name);
    }
    ::fchmod(fresh.get(), t.mode);
    if (renameAt2(staging.fd(), t.folder, outFd, t.folder, kRenameExchange) != 0)
        throw Failure{QStringLiteral("%1: cannot swap in the new folder: %2").arg(t.folderPath, reason(errno))};
    inPlace = true;

    // The old folder is in the staging folder now. What arrived in it after the listing moves on.
    for (const QByteArray &name : namesIn(old.get())) {
        if ((force && t.isOwnFile(name)) || kept.contains(name))
            continue;
        // Without --force even one of the export's own names is someone else's file by now.
        if (t.isOwnFile(name) || renameAt2(old.get(), name, fresh.get(), name, kRenameNoReplace) != 0) {
            staging.keep();
            throw Failure{QStringLiteral("%1 arrived during the export; it is kept in %2")
                              .arg(t.pathOf(name), staging.keptPath(outPath))};
        }
    }
    removeTree(staging.fd(), t.folder);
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
            throw Failure{QStringLiteral("%1: cannot create the folder: %2; nothing written").arg(outDir, reason(error))};
        }
    }
    return missing;
}

QList<TableRow> tablesOf(const Store &store, const ExportRequest &request)
{
    if (request.allTables)
        return store.tables();
    QList<TableRow> tables;
    QList<qint64> seen;
    for (const qint64 id : request.tableIds) {
        if (seen.contains(id))
            continue;
        seen << id;
        const std::optional<TableRow> t = store.table(id);
        if (!t)
            throw Failure{QStringLiteral("no table with TableID %1 in %2; nothing written").arg(id).arg(store.path())};
        tables << *t;
    }
    return tables;
}

QList<Target> targetsOf(const QList<TableRow> &tables, const QString &outDir)
{
    QList<Target> targets;
    QHash<QString, qint64> folded; // case-folded NFC ClassName -> TableID
    for (const TableRow &t : tables) {
        checkName(QStringLiteral("ClassName"), t.ClassName, t.TableID);
        checkName(QStringLiteral("TableName"), t.TableName, t.TableID);
        // Names that differ only by case or normalisation are one folder on many file systems.
        const QString key = FolderKey(t.ClassName);
        if (folded.contains(key))
            throw Failure{QStringLiteral("table %1: ClassName '%2' is chosen twice (table %3 has it too); nothing written")
                              .arg(t.TableID)
                              .arg(ShownName(t.ClassName))
                              .arg(folded.value(key))};
        folded.insert(key, t.TableID);
        Target target;
        target.table = t;
        target.folder = QFile::encodeName(t.ClassName);
        target.folderPath = QDir(outDir).filePath(t.ClassName);
        for (const PaneInfo &p : Panes())
            target.files[size_t(p.pane)] = QFile::encodeName(ExportFileName(p.pane, t.ClassName, t.TableName));
        targets << target;
    }
    return targets;
}

// What a failure after the first folders were swapped leaves: named, so that the user knows.
QString leftChanged(const QList<Target> &targets, int written)
{
    if (written == 0)
        return QStringLiteral("nothing written");
    QStringList names;
    for (int i = 0; i < written && i < 3; ++i)
        names << ShownName(targets[i].table.ClassName);
    if (written > 3)
        names << QStringLiteral("...");
    return QStringLiteral("%1 of %2 table folders were replaced (%3), the others left as they were")
        .arg(written)
        .arg(targets.size())
        .arg(names.join(QStringLiteral(", ")));
}

// Counts in `result` the tables whose folders are in place, also when it throws.
void exportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress,
                  ExportResult &result)
{
    // One consistent read: the names checked are the names generated.
    Store::ReadSnapshot snapshot(store);
    const QList<TableRow> tables = tablesOf(store, request);
    QList<Target> targets = targetsOf(tables, request.outDir);
    QList<TableRow> storeTables;
    if (request.onTable)
        storeTables = request.allTables ? tables : store.tables();
    const QString &outPath = request.outDir;

    struct stat outStat {};
    const bool outExisted = ::stat(QFile::encodeName(outPath).constData(), &outStat) == 0;
    if (outExisted && !S_ISDIR(outStat.st_mode))
        throw Failure{QStringLiteral("%1: not a folder; nothing written").arg(outPath)};
    Fd outFd;
    auto openOut = [&] {
        outFd = Fd(::open(QFile::encodeName(outPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!outFd.valid())
            throw Failure{QStringLiteral("%1: cannot open the folder: %2; nothing written").arg(outPath, reason(errno))};
    };
    if (outExisted) {
        openOut();
        removeLeftovers(outFd.get());
        for (Target &t : targets)
            checkTarget(outFd.get(), t, request.force);
    }

    const int total = int(targets.size());
    auto cancelled = [&](int done) { return progress && !progress(done, total); };
    if (cancelled(0))
        throw Failure{QStringLiteral("export cancelled; nothing written")};

    QStringList createdFolders;
    if (!outExisted) {
        createdFolders = createFolders(outPath);
        openOut();
    }
    // Folders this export made go again when it writes nothing.
    struct Created {
        QStringList folders;
        bool keep = false;
        ~Created()
        {
            if (!keep)
                for (auto it = folders.crbegin(); it != folders.crend(); ++it)
                    ::rmdir(QFile::encodeName(*it).constData());
        }
    } created{createdFolders};

    int written = 0;
    {
        Staging staging(outFd.get(), outPath);
        int done = 0;
        for (const Target &t : std::as_const(targets)) {
            // The row tablesOf read in this snapshot; only the fields are read here.
            const TableInput input = TableInput::of(t.table, store.fields(t.table.TableID, FieldSet::AllFields));
            if (request.onTable)
                request.onTable(input, storeTables);
            const RunResult r = RunGeneration(input, request.templates);
            if (::mkdirat(staging.fd(), t.folder.constData(), 0777) != 0)
                throw Failure{QStringLiteral("%1: cannot create the folder: %2; nothing written")
                                  .arg(t.folderPath, reason(errno))};
            const Fd dir = openFolder(staging.fd(), t.folder);
            if (!dir.valid())
                throw Failure{QStringLiteral("%1: cannot create the folder: %2; nothing written")
                                  .arg(t.folderPath, reason(errno))};
            for (const PaneInfo &p : Panes()) {
                const QByteArray &file = t.files[size_t(p.pane)];
                try {
                    writeFile(dir.get(), file, r.text(p.pane).toUtf8(), t.pathOf(file));
                } catch (const Failure &f) {
                    throw Failure{f.message + QStringLiteral("; nothing written")};
                }
            }
            if (cancelled(++done))
                throw Failure{QStringLiteral("export cancelled; nothing written")};
        }
        snapshot.release();

        // Checked again just before: what appeared while the tables were generated refuses the
        // export as a whole; what appears now is caught by each swap.
        for (Target &t : targets)
            checkTarget(outFd.get(), t, request.force);

        created.keep = true;
        auto countWritten = [&] {
            ++written;
            result.tablesWritten = written;
            result.filesWritten = written * kPaneCount;
        };
        bool inPlace = false; // the current table's new folder stands at its place
        try {
            for (const Target &t : std::as_const(targets)) {
                inPlace = false;
                putInPlace(outFd.get(), staging, t, request.force, outPath, inPlace);
                countWritten();
            }
        } catch (const Failure &f) {
            if (inPlace)
                countWritten();
            created.keep = written > 0;
            throw Failure{f.message + QStringLiteral("; ") + leftChanged(targets, written)};
        }
    }
}

} // namespace

ExportResult ExportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress)
{
    ExportResult r;
    try {
        exportTables(store, request, progress, r);
        return r;
    } catch (const Failure &f) {
        r.error = f.message;
    } catch (const StoreError &e) {
        r.error = e.message() + QStringLiteral("; nothing written");
    }
    r.error = EscapeControls(r.error);
    return r;
}

} // namespace orvane
