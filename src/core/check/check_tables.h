#pragma once

#include "check/check.h"
#include "model/records.h"

#include <QList>

namespace orvane {

class Store;

struct CheckedTable {
    TableRow table;
    Findings findings; // sorted, as CheckTable gives them
};

struct CheckedTables {
    QList<TableRow> storeTables; // every table row, which the rules across tables read
    QList<CheckedTable> tables;  // in the order asked
};

// The findings of the tables `tableIds` (empty: every table), in that order, from one read of
// the store, each table checked on a worker (`jobs` threads, as RunTables counts them) with the
// rules across every table. A store failure or a missing table throws StoreError.
CheckedTables CheckTables(const Store &store, const QList<qint64> &tableIds, int jobs);

} // namespace orvane
