#pragma once

#include "pipeline/table_plan.h"
#include "model/records.h"
#include "run/run.h"
#include "sync/layout.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace orvane {

// The files of one table in the project, relative to DIR, indexed by output kind, each in its
// kind's place; a shared kind's file (struts-config.xml) is the project's one. A package or page folder that cannot name folders is refused
// (UnsafeName, naming the table); ClassName and TableName are the plan's to check (PlanTables).
std::optional<PlanRefusal> ProjectPaths(const TableRow &table, const ProjectLayout &layout,
                                          std::array<QString, kOutputKindCount> &paths);

// The plan's placer for a project: each table's ProjectPaths, refusing two tables that
// write one path (SamePlace), also when the paths differ only by case or normalisation.
// `fullPath` makes a path relative to DIR the one a message names.
TablePlacer ProjectLayoutPlacer(const ProjectLayout &layout, const std::function<QString(const QString &)> &fullPath);

} // namespace orvane
