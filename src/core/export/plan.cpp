// The export's plan: its tables placed in the output folder, what stands there, and any refusal.
#include "export/plan.h"

#include "export/export.h"
#include "export/folders.h"
#include "store/store.h"
#include "text/code_names.h"
#include "text/file_names.h"
#include "text/text.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace exporting {

// Marking the descriptor as gone keeps a later reset, or the destructor after a move, from closing
// a number the system may have given out again. 0 is a valid descriptor, hence -1 for none.
void Fd::reset()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// O_NOFOLLOW makes a link at `name` fail instead of leading elsewhere. On failure the returned Fd
// is not valid and errno still holds the cause, which callers put in their messages.
Fd OpenFolder(int dirFd, const QByteArray &name)
{
    return Fd(::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

QList<QByteArray> NamesIn(int dirFd, int *error)
{
    QList<QByteArray> names;
    // Opened afresh because closedir closes the descriptor fdopendir was given, while dirFd stays
    // the caller's. A dup would share its read position, and a second listing of the same folder,
    // as putInPlace makes, would start at the end.
    const int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (error)
            *error = errno;
        // A failed fdopendir does not take the descriptor over. It is closed after errno was
        // saved, since close may change errno.
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    // readdir returns null both at the end and on a failure; only errno, cleared beforehand, tells
    // them apart.
    errno = 0;
    while (const dirent *e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names << QByteArray(e->d_name);
    }
    // Read before closedir can change it; 0 means the listing is complete. After a failure
    // half-way the names read so far are still returned, so a caller that needs all of them must
    // check this.
    if (error)
        *error = errno;
    ::closedir(dir);
    return names;
}

namespace {

PlanRefusal refusal(PlanRefusal::Kind kind, qint64 tableId, const QString &path, const QString &message)
{
    PlanRefusal r;
    r.kind = kind;
    r.tableId = tableId;
    r.path = path;
    r.message = message;
    return r;
}

// One table's folder as it stands now; records what it found in `t`.
std::optional<PlanRefusal> lookAt(int outFd, ExportTable &t, bool force)
{
    using Kind = PlanRefusal::Kind;
    const qint64 id = t.table.TableID;
    const QByteArray folder = QFile::encodeName(t.folder);
    // An export looks twice, when planning and just before the swaps. Without this reset a folder
    // gone since the first look would still count as existing, and its files would be listed
    // twice.
    t.existing.clear();
    t.folderExists = false;
    struct stat st {};
    if (::fstatat(outFd, folder.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // A missing folder is the plain case of a new table: folderExists stays false, and the
        // folder is later put in place without replacing anything.
        if (errno != ENOENT)
            return refusal(Kind::Unreachable, id, t.folderPath,
                           QStringLiteral("%1: cannot look at it: %2; nothing written").arg(EscapeText(t.folderPath), Reason(errno)));
        return std::nullopt;
    }
    if (S_ISLNK(st.st_mode))
        return refusal(Kind::Link, id, t.folderPath,
                       QStringLiteral("%1: a symbolic link; export does not write through links; nothing written")
                           .arg(EscapeText(t.folderPath)));
    if (!S_ISDIR(st.st_mode))
        return refusal(Kind::NotAFolder, id, t.folderPath,
                       QStringLiteral("%1: not a folder; nothing written").arg(EscapeText(t.folderPath)));
    // A folder moves to another place only when it may be written: found now, before any
    // folder is swapped, rather than half-way through the tables.
    if (::faccessat(outFd, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
        return refusal(Kind::Unreachable, id, t.folderPath,
                       QStringLiteral("%1: cannot replace the folder: %2; nothing written").arg(EscapeText(t.folderPath), Reason(errno)));
    t.folderExists = true;
    // Device and inode identify this very folder: putInPlace refuses when another one stands at
    // the name by then. The mode is given to the new folder; the mask drops the file type, so
    // 040755 becomes 0755.
    t.device = quint64(st.st_dev);
    t.inode = quint64(st.st_ino);
    t.mode = uint(st.st_mode & 07777);
    const Fd dir = OpenFolder(outFd, folder);
    int error = 0;
    const QList<QByteArray> names = dir.valid() ? NamesIn(dir.get(), &error) : QList<QByteArray>();
    if (!dir.valid() || error)
        return refusal(Kind::Unreachable, id, t.folderPath,
                       QStringLiteral("%1: cannot read the folder: %2; nothing written")
                           .arg(EscapeText(t.folderPath), Reason(dir.valid() ? error : errno)));
    // The export's own files in the order of the output kinds, so that a refusal names the first of them.
    QList<QByteArray> own;
    for (size_t i = 0; i < t.fileNames.size(); ++i) {
        const QByteArray name = QFile::encodeName(t.fileNames[i]);
        // Recorded even when the file is absent, so that the loop over the other names below
        // passes over all of the export's own.
        own << name;
        struct stat f {};
        if (::fstatat(dir.get(), name.constData(), &f, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString &path = t.paths[i];
        if (S_ISLNK(f.st_mode))
            return refusal(Kind::Link, id, path,
                           QStringLiteral("%1: a symbolic link; export does not write through links; nothing written")
                               .arg(EscapeText(path)));
        if (S_ISDIR(f.st_mode))
            return refusal(Kind::FolderAtFile, id, path,
                           QStringLiteral("%1: a folder stands where the file goes; nothing written").arg(EscapeText(path)));
        if (!S_ISREG(f.st_mode))
            return refusal(Kind::NotPlainFile, id, path, QStringLiteral("%1: not a plain file; nothing written").arg(EscapeText(path)));
        // `force` lifts this refusal only; a link, a folder or a special file at the name has
        // already refused above.
        if (!force)
            return refusal(Kind::Exists, id, path,
                           QStringLiteral("%1: exists already (use --force to replace); nothing written").arg(EscapeText(path)));
        t.existing << path;
    }
    // The files that stay are hard-linked into the new folder, which cannot be done with a folder.
    // A link to a folder is no obstacle: it is looked at as a link and carried over as one.
    for (const QByteArray &name : names) {
        struct stat f {};
        if (!own.contains(name) && ::fstatat(dir.get(), name.constData(), &f, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(f.st_mode)) {
            const QString path = t.folderPath + QLatin1Char('/') + QString::fromUtf8(name);
            return refusal(Kind::FolderInside, id, path,
                           QStringLiteral("%1: a folder inside %2, which export replaces as a whole; move it away; "
                                          "nothing written")
                               .arg(EscapeText(path), EscapeText(t.folderPath)));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PlanRefusal> OpenOut(const QString &outPath, OutFolder &out)
{
    // stat follows links, so OUT itself may be a link to a folder, unlike the table folders in it.
    // A missing OUT is no refusal.
    struct stat st {};
    out.existed = ::stat(QFile::encodeName(outPath).constData(), &st) == 0;
    if (!out.existed)
        return std::nullopt;
    // -1 as the table: the refusal concerns the output path, not one table.
    if (!S_ISDIR(st.st_mode))
        return refusal(PlanRefusal::Kind::NotAFolder, -1, outPath,
                       QStringLiteral("%1: not a folder; nothing written").arg(EscapeText(outPath)));
    out.fd = Fd(::open(QFile::encodeName(outPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!out.fd.valid())
        return refusal(PlanRefusal::Kind::Unreachable, -1, outPath,
                       QStringLiteral("%1: cannot open the folder: %2; nothing written").arg(EscapeText(outPath), Reason(errno)));
    return std::nullopt;
}

std::optional<PlanRefusal> LookAtTargets(int outFd, QList<ExportTable> &tables, bool force)
{
    // Stops at the first refusal, so the tables after it keep whatever was recorded for them
    // before.
    for (ExportTable &t : tables)
        if (std::optional<PlanRefusal> r = lookAt(outFd, t, force))
            return r;
    return std::nullopt;
}

} // namespace exporting

// The pointer leads into `tables` and holds only as long as that list is not changed.
const ExportTable *ExportPlan::find(qint64 tableId) const
{
    for (const ExportTable &t : tables)
        if (t.table.TableID == tableId)
            return &t;
    return nullptr;
}

// Ordered by table, then by output kind. LookAtTargets records files only under `force`, as
// without it the first existing one refuses.
QStringList ExportPlan::existingFiles() const
{
    QStringList files;
    for (const ExportTable &t : tables)
        files += t.existing;
    return files;
}

TablePlacer ExportLayout(const QString &outDir)
{
    // Shared, because copies of the returned function must see the same names. Each plan needs its
    // own layout: a table placed twice through one would clash with itself.
    auto folded = std::make_shared<QHash<QString, qint64>>(); // folded ClassName -> TableID
    return [outDir, folded](TablePlan &t) -> std::optional<PlanRefusal> {
        const QString folderPath = QDir(outDir).filePath(t.table.ClassName);
        const QString key = FoldedName(t.table.ClassName);
        if (folded->contains(key)) {
            PlanRefusal r;
            // The later table is the one refused: if 4 and then 9 have the same ClassName, tableId
            // is 9 and otherTableId 4.
            r.kind = PlanRefusal::Kind::SamePlace;
            r.tableId = t.table.TableID;
            r.otherTableId = folded->value(key);
            r.path = folderPath;
            r.message = QStringLiteral("table %1: ClassName '%2' is chosen twice (table %3 has it too); nothing written")
                            .arg(t.table.TableID)
                            .arg(ShownName(t.table.ClassName))
                            .arg(r.otherTableId);
            return r;
        }
        folded->insert(key, t.table.TableID);
        // Needs the file names filled in before the table is placed.
        for (size_t i = 0; i < t.paths.size(); ++i)
            t.paths[i] = folderPath + QLatin1Char('/') + t.fileNames[i];
        return std::nullopt;
    };
}

ExportPlan PlanExportTables(const Store &store, const ExportRequest &request)
{
    TablesPlan tables = PlanTables(store, request, ExportLayout(request.outDir));
    ExportPlan plan;
    plan.refusal = std::move(tables.refusal);
    plan.tables.reserve(tables.tables.size());
    for (TablePlan &t : tables.tables) {
        ExportTable &e = plan.tables.emplace_back();
        // Moves only the part both types share; what stands on disk is left for LookAtTargets. `t`
        // is spent afterwards, so the name below is read from `e`.
        static_cast<TablePlan &>(e) = std::move(t);
        e.folder = e.table.ClassName;
        e.folderPath = QDir(request.outDir).filePath(e.folder);
    }
    return plan;
}

ExportPlan PlanExport(const Store &store, const ExportRequest &request)
{
    ExportPlan plan;
    // The export finds a field's name it refuses as it generates, after it has looked at the
    // folder: so does the plan.
    std::optional<PlanRefusal> fieldRefusal;
    {
        // One snapshot covers the tables and their fields, so both come from the same state of the
        // store. It ends before the file system is looked at.
        Store::ReadSnapshot snapshot(store);
        plan = PlanExportTables(store, request);
        if (plan.ok()) {
            QList<qint64> ids;
            for (const ExportTable &t : std::as_const(plan.tables))
                ids << t.table.TableID;
            TablesFields fields = store.fieldsOfTables(ids);
            // Kept aside instead of set in the plan, where it would stop the look at the folders
            // below.
            for (const ExportTable &t : std::as_const(plan.tables))
                if ((fieldRefusal = CheckCodeNames(t.table, fields.take(t.table.TableID))))
                    break;
        }
    }
    if (plan.ok()) {
        exporting::OutFolder out;
        plan.refusal = exporting::OpenOut(request.outDir, out);
        if (plan.ok() && out.existed)
            plan.refusal = exporting::LookAtTargets(out.fd.get(), plan.tables, request.force);
    }
    // Reached only when the folders raised no refusal, so theirs comes first; an empty
    // fieldRefusal leaves the plan ok.
    if (plan.ok())
        plan.refusal = fieldRefusal;
    if (plan.refusal)
        plan.refusal->message = EscapeControls(plan.refusal->message);
    return plan;
}

} // namespace orvane
