#pragma once

// Statements and helpers that store.cpp and store_import.cpp share; private to the store.

#include "model/records.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <optional>

namespace orvane::store_sql {

QVariant nullable(const std::optional<qint64> &v);

// Both throw the store's own message for what SQLite reported, never the driver's phrases.
void prepare(QSqlQuery &q, const QString &sql, const QString &path);
void exec(QSqlQuery &q, const QString &path);

// The field columns a row is inserted with (all but the key), each quoted, joined by ", ".
QString fieldInsertColumns();
// Binds a field's values in the order of fieldInsertColumns(), from position `at` on.
void bindField(QSqlQuery &q, int &at, const FieldRow &f, const QVariant &tableId);

} // namespace orvane::store_sql
