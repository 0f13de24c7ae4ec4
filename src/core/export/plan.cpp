// The export's plan: the tables, their files and places, what stands there, and any refusal.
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

void Fd::reset()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

Fd OpenFolder(int dirFd, const QByteArray &name)
{
    return Fd(::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

QList<QByteArray> NamesIn(int dirFd, int *error)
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

namespace {

ExportRefusal refusal(ExportRefusal::Kind kind, qint64 tableId, const QString &path, const QString &message)
{
    ExportRefusal r;
    r.kind = kind;
    r.tableId = tableId;
    r.path = path;
    r.message = message;
    return r;
}

// One table's folder as it stands now; records what it found in `t`.
std::optional<ExportRefusal> lookAt(int outFd, TablePlan &t, bool force)
{
    using Kind = ExportRefusal::Kind;
    const qint64 id = t.table.TableID;
    const QByteArray folder = QFile::encodeName(t.folder);
    t.existing.clear();
    t.folderExists = false;
    struct stat st {};
    if (::fstatat(outFd, folder.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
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
    // The export's own files in pane order, so that a refusal names the first of them.
    QList<QByteArray> own;
    for (size_t i = 0; i < t.fileNames.size(); ++i) {
        const QByteArray name = QFile::encodeName(t.fileNames[i]);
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
        if (!force)
            return refusal(Kind::Exists, id, path,
                           QStringLiteral("%1: exists already (use --force to replace); nothing written").arg(EscapeText(path)));
        t.existing << path;
    }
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

std::optional<ExportRefusal> OpenOut(const QString &outPath, OutFolder &out)
{
    struct stat st {};
    out.existed = ::stat(QFile::encodeName(outPath).constData(), &st) == 0;
    if (!out.existed)
        return std::nullopt;
    if (!S_ISDIR(st.st_mode))
        return refusal(ExportRefusal::Kind::NotAFolder, -1, outPath,
                       QStringLiteral("%1: not a folder; nothing written").arg(EscapeText(outPath)));
    out.fd = Fd(::open(QFile::encodeName(outPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!out.fd.valid())
        return refusal(ExportRefusal::Kind::Unreachable, -1, outPath,
                       QStringLiteral("%1: cannot open the folder: %2; nothing written").arg(EscapeText(outPath), Reason(errno)));
    return std::nullopt;
}

std::optional<ExportRefusal> LookAtTargets(int outFd, QList<TablePlan> &tables, bool force)
{
    for (TablePlan &t : tables)
        if (std::optional<ExportRefusal> r = lookAt(outFd, t, force))
            return r;
    return std::nullopt;
}

} // namespace exporting

const TablePlan *ExportPlan::find(qint64 tableId) const
{
    for (const TablePlan &t : tables)
        if (t.table.TableID == tableId)
            return &t;
    return nullptr;
}

QStringList ExportPlan::existingFiles() const
{
    QStringList files;
    for (const TablePlan &t : tables)
        files += t.existing;
    return files;
}

std::optional<ExportRefusal> CheckFileName(const QString &what, const QString &name, qint64 id)
{
    auto refused = [&](const QString &message) {
        ExportRefusal r;
        r.kind = ExportRefusal::Kind::UnsafeName;
        r.tableId = id;
        r.message = message;
        return r;
    };
    if (name.isEmpty())
        return refused(QStringLiteral("table %1: empty %2; nothing written").arg(id).arg(what));
    // The one rule of names, which the check reports too (text/file_names.h).
    const QString why = ExportNameRefusal(name);
    if (!why.isEmpty())
        return refused(QStringLiteral("table %1: %2 '%3' %4; nothing written").arg(id).arg(what, ShownName(name), why));
    return std::nullopt;
}

namespace {

std::optional<ExportRefusal> codeRefusal(qint64 tableId, const QString &message)
{
    ExportRefusal r;
    r.kind = ExportRefusal::Kind::UnsafeCode;
    r.tableId = tableId;
    r.message = message;
    return r;
}

} // namespace

std::optional<ExportRefusal> CheckCodeNames(const TableRow &table)
{
    const qint64 id = table.TableID;
    const std::pair<const char *, QString (*)(const QString &)> tableRules[] = {
        {"TableName", TableNameBreak}, {"ClassName", ClassNameBreak}, {"PackName", PackNameBreak}};
    const QString *tableNames[] = {&table.TableName, &table.ClassName, &table.PackName};
    for (size_t i = 0; i < std::size(tableRules); ++i)
        if (const QString why = tableRules[i].second(*tableNames[i]); !why.isEmpty())
            return codeRefusal(id, QStringLiteral("table %1: %2 '%3' %4; nothing written")
                                       .arg(id)
                                       .arg(QLatin1String(tableRules[i].first), ShownName(*tableNames[i]), why));
    return std::nullopt;
}

std::optional<ExportRefusal> CheckCodeNames(const TableRow &table, const FieldRows &fields)
{
    const qint64 id = table.TableID;
    for (const FieldRow &f : fields) {
        if (const QString why = FieldNameBreak(f.FieldName); !why.isEmpty())
            return codeRefusal(id, QStringLiteral("table %1: FieldName '%2' %3; nothing written").arg(id).arg(ShownName(f.FieldName), why));
        if (const QString why = FieldTypeBreak(f.FieldType); !why.isEmpty())
            return codeRefusal(id, QStringLiteral("table %1: FieldType '%2' of field '%3' %4; nothing written")
                                       .arg(id)
                                       .arg(ShownName(f.FieldType), ShownName(f.FieldName), why));
    }
    return std::nullopt;
}

QString FoldedName(const QString &name) { return FolderKey(name); }

TablePlacer ExportLayout(const QString &outDir)
{
    auto folded = std::make_shared<QHash<QString, qint64>>(); // folded ClassName -> TableID
    return [outDir, folded](TablePlan &t) -> std::optional<ExportRefusal> {
        const QString folderPath = QDir(outDir).filePath(t.table.ClassName);
        const QString key = FoldedName(t.table.ClassName);
        if (folded->contains(key)) {
            ExportRefusal r;
            r.kind = ExportRefusal::Kind::SamePlace;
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
        t.folder = t.table.ClassName;
        t.folderPath = folderPath;
        for (size_t i = 0; i < t.paths.size(); ++i)
            t.paths[i] = folderPath + QLatin1Char('/') + t.fileNames[i];
        return std::nullopt;
    };
}

ExportPlan PlanTables(const Store &store, const ExportRequest &request, const TablePlacer &place)
{
    ExportPlan plan;
    QList<TableRow> rows;
    if (request.allTables) {
        rows = store.tables();
    } else {
        QList<qint64> seen;
        for (const qint64 id : request.tableIds) {
            if (seen.contains(id))
                continue;
            seen << id;
            const std::optional<TableRow> t = store.table(id);
            if (!t) {
                ExportRefusal r;
                r.kind = ExportRefusal::Kind::NoSuchTable;
                r.tableId = id;
                r.message = QStringLiteral("no table with TableID %1 in %2; nothing written").arg(id).arg(EscapeText(store.path()));
                plan.refusal = r;
                return plan;
            }
            rows << *t;
        }
    }
    for (const TableRow &row : std::as_const(rows)) {
        TablePlan &t = plan.tables.emplace_back();
        t.table = row;
        if ((plan.refusal = CheckFileName(QStringLiteral("ClassName"), row.ClassName, row.TableID))
            || (plan.refusal = CheckFileName(QStringLiteral("TableName"), row.TableName, row.TableID)))
            return plan;
        for (const PaneInfo &p : Panes())
            t.fileNames[size_t(p.pane)] = ExportFileName(p.pane, row.ClassName, row.TableName);
        // The placer's reasons for a name first: they say more of what a folder cannot be.
        if ((plan.refusal = place(t)) || (plan.refusal = CheckCodeNames(row)))
            return plan;
    }
    return plan;
}

ExportPlan PlanExport(const Store &store, const ExportRequest &request)
{
    ExportPlan plan;
    // The export finds a field's name it refuses as it generates, after it has looked at the
    // folder: so does the plan.
    std::optional<ExportRefusal> fieldRefusal;
    {
        Store::ReadSnapshot snapshot(store);
        plan = PlanTables(store, request, ExportLayout(request.outDir));
        if (plan.ok()) {
            TablesFields fields = FieldsOfPlanned(store, plan.tables);
            for (const TablePlan &t : std::as_const(plan.tables))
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
    if (plan.ok())
        plan.refusal = fieldRefusal;
    if (plan.refusal)
        plan.refusal->message = EscapeControls(plan.refusal->message);
    return plan;
}

std::array<QByteArray, kPaneCount> GenerateFiles(const TableInput &input, const Templates &templates)
{
    const RunResult r = RunGeneration(input, templates);
    std::array<QByteArray, kPaneCount> files;
    for (const PaneInfo &p : Panes())
        files[size_t(p.pane)] = r.text(p.pane).toUtf8();
    return files;
}

TablesFields FieldsOfPlanned(const Store &store, const QList<TablePlan> &tables)
{
    QList<qint64> ids;
    ids.reserve(tables.size());
    for (const TablePlan &t : tables)
        ids << t.table.TableID;
    return store.fieldsOfTables(ids);
}

} // namespace orvane
