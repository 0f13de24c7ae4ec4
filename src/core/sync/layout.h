#pragma once

#include "export/plan.h"
#include "model/records.h"
#include "run/run.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace orvane {

class ProjectFolder;

// Where a project keeps its Java sources, its web pages and its scripts, relative to DIR.
struct ProjectLayout {
    QString javaRoot;
    QString webRoot;
    QString sqlRoot;
    QString name; // how it was found: "Maven", "Eclipse", "MyEclipse", or empty when given

    bool operator==(const ProjectLayout &o) const
    {
        return javaRoot == o.javaRoot && webRoot == o.webRoot && sqlRoot == o.sqlRoot;
    }
};

// The layout a project without a recorded one has: Maven's when pom.xml or src/main/java is
// there, Eclipse's (src + WebContent) or MyEclipse's (src + WebRoot) when their web folder is,
// else Maven's.
ProjectLayout FindLayout(ProjectFolder &project);

// A root as given: relative, "/"-separated, no "." or ".." or empty part, not inside .orvane.
// Returns the root without a trailing "/", or an error text.
std::optional<QString> CheckedRoot(const QString &root, QString &error);

// The files of one table in the project, relative to DIR, indexed by Pane. Pane::Config is the
// project's one struts-config.xml. A package or page folder that cannot name folders is refused
// (UnsafeName, naming the table); ClassName and TableName are the export plan's to check.
std::optional<ExportRefusal> ProjectPaths(const TableRow &table, const ProjectLayout &layout,
                                          std::array<QString, kPaneCount> &paths);

// The export plan's placer for a project: each table's ProjectPaths, refusing two tables that
// write one path (SamePlace), also when the paths differ only by case or normalisation.
// `fullPath` makes a path relative to DIR the one a message names.
TablePlacer ProjectLayoutPlacer(const ProjectLayout &layout, const std::function<QString(const QString &)> &fullPath);

// The project's struts-config.xml from each table's pane text, in TableID order: the action
// element and the empty line after it (lines 9 to 16) once per table, every other line once,
// as the first table has it. For one table this is its pane's text.
QString CombinedStrutsConfig(const QList<QString> &configPanes);

// DIR/.orvane/project.ini: the layout and the tables synced into the project.
struct ProjectRecord {
    bool exists = false;
    ProjectLayout layout;
    QList<qint64> tableIds;
    QString encoding;                     // empty: UTF-8
    std::array<QString, 3> templateFiles; // import, list head, list bottom; empty: none
};
ProjectRecord ReadProjectRecord(ProjectFolder &project); // throws SyncFailure
QByteArray ProjectRecordText(const ProjectRecord &record);

} // namespace orvane
