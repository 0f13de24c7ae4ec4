#pragma once

#include "check/check.h"
#include "model/records.h"

#include <QList>
#include <functional>

namespace orvane {

class Store;
struct TableInput;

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

// The same check for tables seen one by one inside another command's read (the tables export
// and sync generate, with the rows of their read): the rows are grouped once, at the first
// call, and the calls may come from several threads at once.
using TableCheck = std::function<Findings(const TableInput &input, const QList<TableRow> &storeTables)>;
TableCheck CheckOfEachTable();

} // namespace orvane
