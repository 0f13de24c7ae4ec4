#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace orvane {

// `orvane-gen [--store F] import FILE... [--package NAME] [--encoding NAME] [--replace] [--dry-run]`.
// Returns no value when the arguments name another command; otherwise the exit code:
// 0 imported (one line per table on out, warnings on err), 1 an error (nothing imported), 2 usage.
std::optional<int> RunImportCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace orvane
