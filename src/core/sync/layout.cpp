// Where a sync puts each file, the project's combined struts-config.xml and its record.
#include "sync/layout.h"

#include "generators/naming.h"
#include "sync/project_folder.h"
#include "text/file_names.h"
#include "text/text.h"

#include <QDir>
#include <QHash>
#include <QSettings>

#include <memory>

namespace orvane {

namespace {

const QString kMaven = QStringLiteral("Maven");

ProjectLayout layoutOf(const char *java, const char *web, const QString &name)
{
    return {QString::fromLatin1(java), QString::fromLatin1(web), QStringLiteral("sql"), name};
}

// A folder name taken from the store: it must stay one plain name inside its folder.
std::optional<ExportRefusal> checkPart(const QString &kind, const QString &whole, const QString &part, qint64 tableId)
{
    auto refused = [&](const QString &message) {
        ExportRefusal r;
        r.kind = ExportRefusal::Kind::UnsafeName;
        r.tableId = tableId;
        r.message = message;
        return std::optional<ExportRefusal>(r);
    };
    if (part.isEmpty())
        return refused(QStringLiteral("table %1: %2 '%3' has an empty part; nothing written").arg(tableId).arg(kind, ShownName(whole)));
    // Export's rule of names; sync keeps all of .orvane, not only export's prefix, for itself.
    if (const QString why = PlainNameRefusal(part); !why.isEmpty())
        return refused(QStringLiteral("table %1: %2 '%3' %4; nothing written").arg(tableId).arg(kind, ShownName(whole), why));
    if (part.startsWith(QLatin1String(".orvane")))
        return refused(QStringLiteral("table %1: %2 '%3' starts with .orvane, which sync keeps for its own files; "
                                      "nothing written")
                           .arg(tableId)
                           .arg(kind, ShownName(whole)));
    return std::nullopt;
}

QString joined(const QString &root, const QString &rest)
{
    if (root.isEmpty())
        return rest;
    return rest.isEmpty() ? root : root + QLatin1Char('/') + rest;
}

std::optional<ExportRefusal> packageFolder(const QString &packName, qint64 tableId, QString &folder)
{
    folder.clear();
    if (packName.isEmpty())
        return std::nullopt;
    const QStringList parts = packName.split(QLatin1Char('.'));
    for (const QString &p : parts)
        if (std::optional<ExportRefusal> r = checkPart(QStringLiteral("PackName"), packName, p, tableId))
            return r;
    folder = parts.join(QLatin1Char('/'));
    return std::nullopt;
}

} // namespace

ProjectLayout FindLayout(ProjectFolder &project)
{
    if (project.look(QStringLiteral("pom.xml"), false).kind == PathState::File
        || project.folderExists(QStringLiteral("src/main/java")))
        return layoutOf("src/main/java", "src/main/webapp", kMaven);
    if (project.folderExists(QStringLiteral("WebContent")))
        return layoutOf("src", "WebContent", QStringLiteral("Eclipse"));
    if (project.folderExists(QStringLiteral("WebRoot")))
        return layoutOf("src", "WebRoot", QStringLiteral("MyEclipse"));
    return layoutOf("src/main/java", "src/main/webapp", kMaven);
}

std::optional<QString> CheckedRoot(const QString &root, QString &error)
{
    QString r = root;
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    if (r.isEmpty() || r.startsWith(QLatin1Char('/'))) {
        error = QStringLiteral("'%1' must be a folder relative to the project folder").arg(root);
        return std::nullopt;
    }
    const QStringList parts = r.split(QLatin1Char('/'));
    for (const QString &p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") || p.contains(QLatin1Char('\\'))
            || HasControls(p)) {
            error = QStringLiteral("'%1' must be a plain folder inside the project folder").arg(root);
            return std::nullopt;
        }
    }
    if (parts.first().startsWith(QLatin1String(".orvane"))) {
        error = QStringLiteral("'%1' is inside .orvane, which sync keeps for its own files").arg(root);
        return std::nullopt;
    }
    return r;
}

std::optional<ExportRefusal> ProjectPaths(const TableRow &t, const ProjectLayout &layout,
                                          std::array<QString, kPaneCount> &paths)
{
    QString package, actionPackage;
    if (std::optional<ExportRefusal> r = packageFolder(t.PackName, t.TableID, package))
        return r;
    if (std::optional<ExportRefusal> r = packageFolder(ActionPackName(t.PackName), t.TableID, actionPackage))
        return r;
    const QString javaFolder = joined(layout.javaRoot, package);
    const QString actionFolder = joined(layout.javaRoot, actionPackage);
    // The page folder exactly as the forwards name it, below the web root with or without its
    // leading "/".
    const QString pageFolder = PageFolder(t.PackName);
    QStringList pageParts = pageFolder.split(QLatin1Char('/'));
    if (pageFolder.startsWith(QLatin1Char('/')))
        pageParts.removeFirst();
    if (pageFolder.isEmpty() || pageFolder == QLatin1String("/"))
        pageParts.clear();
    for (const QString &p : std::as_const(pageParts))
        if (std::optional<ExportRefusal> r = checkPart(QStringLiteral("page folder"), pageFolder, p, t.TableID))
            return r;
    const QString pages = joined(layout.webRoot, pageParts.join(QLatin1Char('/')));

    auto at = [&paths](Pane p) -> QString & { return paths[size_t(p)]; };
    at(Pane::VO) = joined(javaFolder, ValueObjectFileName(t.ClassName));
    at(Pane::DAO) = joined(javaFolder, DaoFileName(t.ClassName));
    at(Pane::Action) = joined(actionFolder, ActionFileName(t.ClassName));
    at(Pane::List) = joined(pages, ListPageFileName(t.ClassName));
    at(Pane::Edit) = joined(pages, EditPageFileName(t.ClassName));
    at(Pane::Select) = joined(pages, SelectionListFileName(t.ClassName));
    at(Pane::Config) = joined(layout.webRoot, QStringLiteral("WEB-INF/") + StrutsConfigFileName());
    at(Pane::Oracle) = joined(layout.sqlRoot, OracleScriptFileName(t.TableName));
    return std::nullopt;
}

TablePlacer ProjectLayoutPlacer(const ProjectLayout &layout, const std::function<QString(const QString &)> &fullPath)
{
    struct Placed {
        QHash<QString, std::pair<qint64, QString>> files; // folded path -> table, path
        QHash<QString, qint64> folders;                   // folded folder -> the first table in it
    };
    auto placed = std::make_shared<Placed>();
    return [layout, fullPath, placed](TablePlan &t) -> std::optional<ExportRefusal> {
        if (std::optional<ExportRefusal> r = ProjectPaths(t.table, layout, t.paths))
            return r;
        auto samePlace = [&](qint64 other, const QString &path, const QString &what) {
            ExportRefusal r;
            r.kind = ExportRefusal::Kind::SamePlace;
            r.tableId = t.table.TableID;
            r.otherTableId = other;
            r.path = fullPath(path);
            r.message = what;
            return std::optional<ExportRefusal>(r);
        };
        for (const PaneInfo &p : Panes()) {
            if (p.pane == Pane::Config)
                continue; // the project's one file, which every table shares
            const QString &path = t.paths[size_t(p.pane)];
            const QString key = FoldedName(path);
            if (const auto it = placed->files.constFind(key); it != placed->files.cend())
                return samePlace(it->first, path,
                                 QStringLiteral("table %1 and table %2 both write %3; nothing written")
                                     .arg(it->first)
                                     .arg(t.table.TableID)
                                     .arg(fullPath(path)));
            if (const auto it = placed->folders.constFind(key); it != placed->folders.cend())
                return samePlace(it.value(), path,
                                 QStringLiteral("table %1 writes %2, where a folder of table %3 goes; nothing written")
                                     .arg(t.table.TableID)
                                     .arg(fullPath(path))
                                     .arg(it.value()));
            for (qsizetype at = key.indexOf(QLatin1Char('/')); at >= 0; at = key.indexOf(QLatin1Char('/'), at + 1)) {
                const QString folder = key.left(at);
                if (const auto it = placed->files.constFind(folder); it != placed->files.cend())
                    return samePlace(it->first, it->second,
                                     QStringLiteral("table %1 writes %2, where a folder of table %3 goes; nothing written")
                                         .arg(it->first)
                                         .arg(fullPath(it->second))
                                         .arg(t.table.TableID));
                placed->folders.insert(folder, t.table.TableID);
            }
        }
        for (const PaneInfo &p : Panes())
            if (p.pane != Pane::Config)
                placed->files.insert(FoldedName(t.paths[size_t(p.pane)]), {t.table.TableID, t.paths[size_t(p.pane)]});
        return std::nullopt;
    };
}

QString CombinedStrutsConfig(const QList<QString> &configPanes)
{
    if (configPanes.isEmpty())
        return {};
    // Lines with their breaks; 0-based, the repeated block is 8..15.
    auto linesOf = [](const QString &text) {
        QStringList lines;
        qsizetype from = 0;
        while (from < text.size()) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), from);
            const qsizetype next = end < 0 ? text.size() : end + 1;
            lines << text.mid(from, next - from);
            from = next;
        }
        return lines;
    };
    constexpr qsizetype kFirst = 8, kEnd = 16;
    const QStringList first = linesOf(configPanes.first());
    if (first.size() < kEnd)
        return configPanes.first();
    QString out;
    for (qsizetype i = 0; i < kFirst; ++i)
        out += first[i];
    for (const QString &pane : configPanes) {
        const QStringList lines = linesOf(pane);
        for (qsizetype i = kFirst; i < kEnd && i < lines.size(); ++i)
            out += lines[i];
    }
    for (qsizetype i = kEnd; i < first.size(); ++i)
        out += first[i];
    return out;
}

namespace {
const QString kIniPath = QStringLiteral(".orvane/project.ini");
}

ProjectRecord ReadProjectRecord(ProjectFolder &project)
{
    ProjectRecord r;
    const PathState s = project.look(kIniPath, false);
    if (s.kind == PathState::Refused)
        throw SyncFailure{s.refusal + QStringLiteral("; nothing written")};
    if (s.kind == PathState::Absent)
        return r;
    QSettings ini(QDir(project.path()).filePath(kIniPath), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw SyncFailure{QStringLiteral("%1: cannot read it; nothing written").arg(kIniPath)};
    r.exists = true;
    r.layout.javaRoot = ini.value(QStringLiteral("layout/java")).toString();
    r.layout.webRoot = ini.value(QStringLiteral("layout/web")).toString();
    r.layout.sqlRoot = ini.value(QStringLiteral("layout/sql")).toString();
    for (const QString &id : ini.value(QStringLiteral("project/tables")).toStringList()) {
        bool ok = false;
        const qint64 n = id.trimmed().toLongLong(&ok);
        if (ok && !r.tableIds.contains(n))
            r.tableIds << n;
    }
    for (QString *root : {&r.layout.javaRoot, &r.layout.webRoot, &r.layout.sqlRoot}) {
        QString error;
        const std::optional<QString> checked = CheckedRoot(*root, error);
        if (!checked)
            throw SyncFailure{QStringLiteral("%1: %2; nothing written").arg(kIniPath, error)};
        *root = *checked;
    }
    return r;
}

QByteArray ProjectRecordText(const ProjectRecord &record)
{
    // In QSettings' INI syntax, written here so that the caller can write the file durably like
    // every other; values are quoted (roots hold no control characters, they were checked).
    auto escape = [](const QString &v) -> QString {
        QString out = v;
        out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + out + QLatin1Char('"');
    };
    QStringList ids;
    for (const qint64 id : record.tableIds)
        ids << QString::number(id);
    QString text = QStringLiteral("[layout]\njava=%1\nweb=%2\nsql=%3\n\n[project]\ntables=%4\n")
                       .arg(escape(record.layout.javaRoot), escape(record.layout.webRoot),
                            escape(record.layout.sqlRoot), ids.isEmpty() ? QStringLiteral("@Invalid()") : ids.join(QStringLiteral(", ")));
    return text.toUtf8();
}

} // namespace orvane
