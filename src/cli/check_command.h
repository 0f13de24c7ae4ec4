#pragma once

#include "check/check.h"

#include <QList>
#include <QTextStream>
#include <functional>

namespace orvane {

class Store;
struct TableInput;

// orvane-gen check: the findings of the tables given by TableID (none: every table), from one
// read of the store, checked on `jobs` threads, one line each, sorted by table and Seq. Returns
// 1 when a finding is an error, else 0; a store failure or a missing table throws StoreError
// before anything is printed.
int RunCheckCommand(const Store &store, const QList<qint64> &tableIds, int jobs, QTextStream &out);

// One finding as a line: TableID<TAB>TableName[.FieldName]<TAB>error|warning<TAB>message.
QString FindingLine(const Finding &finding);

// The findings of one table as the run reads it (with the rules across `storeTables`, every
// table row of the store, grouped once), as show and export print them on their error stream
// before they go on.
void PrintTableFindings(QTextStream &err, const TableInput &input, const TableGroups &storeTables);

// The lines PrintTableFindings prints, for each table export or sync generates, made on their
// worker threads: safe to call from several threads at once. The calls of one command pass the
// rows of its one read, grouped once, at the first call.
std::function<QString(const TableInput &input, const QList<TableRow> &storeTables)> TableFindingsText();

} // namespace orvane
