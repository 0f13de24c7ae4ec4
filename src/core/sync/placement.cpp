// Where a sync puts each file of a table in the project, and two tables at one place refused.
#include "sync/placement.h"

#include "generators/naming.h"
#include "text/file_names.h"
#include "text/text.h"

#include <QHash>

#include <memory>

namespace orvane {

namespace {

// Turns a table into project paths and guards a plan against two tables landing on the same spot.
// ProjectPaths derives the folders from PackName once, then gives each output kind a path under
// the folder its place calls for. ProjectLayoutPlacer returns a function to be called table by
// table: it fills the plan's paths through ProjectPaths, then checks them against what earlier
// calls recorded. That record lives as long as the returned function, so each plan needs a placer
// of its own.
QString joined(const QString &root, const QString &rest)
{
    // An empty side adds no slash, so an empty web root gives WEB-INF and not /WEB-INF.
    if (root.isEmpty())
        return rest;
    return rest.isEmpty() ? root : root + QLatin1Char('/') + rest;
}

} // namespace

std::optional<PlanRefusal> ProjectPaths(const TableRow &t, const ProjectLayout &layout,
                                          std::array<QString, kOutputKindCount> &paths)
{
    ProjectFolders folders;
    // The refusal comes before any path is set, so paths keeps what it held.
    if (std::optional<ProjectFolderRefusal> r = ProjectFoldersOf(t.PackName, folders)) {
        PlanRefusal refusal;
        refusal.kind = PlanRefusal::Kind::UnsafeName;
        refusal.tableId = t.TableID;
        refusal.message = QStringLiteral("table %1: %2 '%3' %4; nothing written")
                              .arg(t.TableID)
                              .arg(r->kind, ShownName(r->whole), r->why);
        return refusal;
    }
    const QString javaFolder = joined(layout.javaRoot, folders.package);
    const QString actionFolder = joined(layout.javaRoot, folders.actionPackage);
    const QString pages = joined(layout.webRoot, folders.pages);

    const QString webInf = joined(layout.webRoot, QStringLiteral("WEB-INF"));
    for (const OutputKindInfo &k : OutputKinds()) {
        // A new ProjectPlace needs its own case below, because the pointer is used right after the
        // switch.
        const QString *folder = nullptr;
        switch (k.place) {
        case ProjectPlace::JavaPackage:
            folder = &javaFolder;
            break;
        case ProjectPlace::ActionPackage:
            folder = &actionFolder;
            break;
        case ProjectPlace::Pages:
            folder = &pages;
            break;
        case ProjectPlace::WebInf:
            folder = &webInf;
            break;
        case ProjectPlace::SqlRoot:
            folder = &layout.sqlRoot;
            break;
        }
        paths[size_t(k.kind)] = joined(*folder, k.fileName(t.ClassName, t.TableName));
    }
    return std::nullopt;
}

TablePlacer ProjectLayoutPlacer(const ProjectLayout &layout, const std::function<QString(const QString &)> &fullPath)
{
    struct Placed {
        QHash<QString, std::pair<qint64, QString>> files; // folded path -> table, path
        QHash<QString, qint64> folders;                   // folded folder -> the first table in it
    };
    // Shared, so that copies of the returned function see one record. layout and fullPath are held
    // by value and need not outlive this call.
    auto placed = std::make_shared<Placed>();
    return [layout, fullPath, placed](TablePlan &t) -> std::optional<PlanRefusal> {
        if (std::optional<PlanRefusal> r = ProjectPaths(t.table, layout, t.paths))
            return r;
        auto samePlace = [&](qint64 other, const QString &path, const QString &what) {
            PlanRefusal r;
            r.kind = PlanRefusal::Kind::SamePlace;
            r.tableId = t.table.TableID;
            r.otherTableId = other;
            r.path = fullPath(path);
            r.message = what;
            return std::optional<PlanRefusal>(r);
        };
        for (const OutputKindInfo &p : OutputKinds()) {
            if (p.shared)
                continue; // the project's one file, which every table shares
            const QString &path = t.paths[size_t(p.kind)];
            // Paths are compared folded but shown as written: Order.java and order.java in one
            // folder have the same key.
            const QString key = FoldedName(path);
            if (const auto it = placed->files.constFind(key); it != placed->files.cend())
                return samePlace(it->first, path,
                                 QStringLiteral("table %1 and table %2 both write %3; nothing written")
                                     .arg(it->first)
                                     .arg(t.table.TableID)
                                     .arg(fullPath(path)));
            // A folder of this name is already recorded, so a file cannot take its place.
            if (const auto it = placed->folders.constFind(key); it != placed->folders.cend())
                return samePlace(it.value(), path,
                                 QStringLiteral("table %1 writes %2, where a folder of table %3 goes; nothing written")
                                     .arg(t.table.TableID)
                                     .arg(fullPath(path))
                                     .arg(it.value()));
            // Walks the folders above the file: for src/a/b.java these are src and src/a. Each is
            // checked against the recorded files before it is recorded itself.
            for (qsizetype at = key.indexOf(QLatin1Char('/')); at >= 0; at = key.indexOf(QLatin1Char('/'), at + 1)) {
                const QString folder = key.left(at);
                // Here the earlier table owns the file and this one needs the folder, so the ids
                // and the path swap roles compared with the case above.
                if (const auto it = placed->files.constFind(folder); it != placed->files.cend())
                    return samePlace(it->first, it->second,
                                     QStringLiteral("table %1 writes %2, where a folder of table %3 goes; nothing written")
                                         .arg(it->first)
                                         .arg(fullPath(it->second))
                                         .arg(t.table.TableID));
                placed->folders.insert(folder, t.table.TableID);
            }
        }
        // Files are recorded only after the checks have passed, so a table is not compared with
        // its own files and a refused one leaves none behind.
        for (const OutputKindInfo &p : OutputKinds())
            if (!p.shared)
                placed->files.insert(FoldedName(t.paths[size_t(p.kind)]), {t.table.TableID, t.paths[size_t(p.kind)]});
        return std::nullopt;
    };
}

} // namespace orvane
