#include "sync/placement.h"

#include "generators/naming.h"
#include "text/file_names.h"
#include "text/text.h"

#include <QHash>

#include <memory>

namespace orvane {

namespace {

QString joined(const QString &root, const QString &rest)
{
    if (root.isEmpty())
        return rest;
    return rest.isEmpty() ? root : root + QLatin1Char('/') + rest;
}

} // namespace

std::optional<ExportRefusal> ProjectPaths(const TableRow &t, const ProjectLayout &layout,
                                          std::array<QString, kPaneCount> &paths)
{
    ProjectFolders folders;
    if (std::optional<ProjectFolderRefusal> r = ProjectFoldersOf(t.PackName, folders)) {
        ExportRefusal refusal;
        refusal.kind = ExportRefusal::Kind::UnsafeName;
        refusal.tableId = t.TableID;
        refusal.message = QStringLiteral("table %1: %2 '%3' %4; nothing written")
                              .arg(t.TableID)
                              .arg(r->kind, ShownName(r->whole), r->why);
        return refusal;
    }
    const QString javaFolder = joined(layout.javaRoot, folders.package);
    const QString actionFolder = joined(layout.javaRoot, folders.actionPackage);
    const QString pages = joined(layout.webRoot, folders.pages);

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

} // namespace orvane
