#pragma once

#include "check/check.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

namespace orvane {

class Store;

// orvane-gen check: the findings of the tables given by TableID (none or --all: every table),
// one line each, sorted by table and Seq. Exit code 0 without an error finding, 1 with one or
// when the store fails, 2 on a usage error.
int RunCheckCommand(const QString &storePath, const QStringList &tables, bool all, QTextStream &out,
                    QTextStream &err);

// One finding as a line: TableID<TAB>TableName[.FieldName]<TAB>error|warning<TAB>message.
QString FindingLine(const Finding &finding);

// The findings of one stored table (with the rules across `allTables`), as show and export
// print them on their error stream before they go on. Never throws: a store failure is one
// more line, since a finding never stops generation.
void PrintTableFindings(QTextStream &err, const Store &store, qint64 tableId, const QList<TableRow> &allTables);
// Every table row for the rules across tables; empty when the store cannot list them.
QList<TableRow> TablesForCheck(const Store &store);

} // namespace orvane
