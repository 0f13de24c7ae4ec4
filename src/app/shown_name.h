#pragma once

#include "model/records.h"

#include <QString>

namespace orvane {

// The name the window calls a table by: its TableName, or its ClassName while it has none.
inline QString ShownName(const TableRow &table) { return table.TableName.isEmpty() ? table.ClassName : table.TableName; }

} // namespace orvane
