#pragma once

// Statements and helpers that the store's files share; private to the store.

#include "model/records.h"
#include "store/columns.h"
#include "store/store.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <optional>

namespace orvane {

// The SQL name of a store table.
constexpr const char *SqlName(StoreTable table)
{
    return table == StoreTable::Tables ? "TTableName" : "TFieldName";
}

} // namespace orvane

namespace orvane::store_sql {

// The message for an error SQLite reported on the store at `path`: what happened in this
// program's words, with SQLite's own words where they help; never the driver's phrases.
StoreError failure(const QString &path, const QSqlError &error);

// Steps through a query's rows; a row that cannot be read is an error, never the end of the rows.
template <typename OnRow> void readRows(QSqlQuery &q, const QString &path, OnRow &&onRow)
{
    while (q.next())
        onRow();
    if (q.lastError().isValid())
        throw failure(path, q.lastError());
}

QVariant nullable(const std::optional<qint64> &v);

// Both throw the store's own message for what SQLite reported, never the driver's phrases.
void prepare(QSqlQuery &q, const QString &sql, const QString &path);
void exec(QSqlQuery &q, const QString &path);

// Every field column of the rows of the tables whose TableIDs one bound JSON array holds, table
// after table (by TableID), each in field order; the columns as stored, not as selectFrom makes
// them.
QString selectFieldsOfTables();

// The field columns a row is inserted with (all but the key), each quoted, joined by ", ".
QString fieldInsertColumns();
// The placeholders of one row of those columns: "(?,?,…)".
QString fieldInsertValues();
// Binds a field's values in the order of fieldInsertColumns(), from position `at` on.
void bindField(QSqlQuery &q, int &at, const FieldRow &f, const QVariant &tableId);

} // namespace orvane::store_sql
