// The import's write: its tables and their fields in one transaction.
#include "store/store.h"
#include "store/store_sql.h"
#include "text/text.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

// Writes a batch of tables with their fields into the store and returns their TableIDs in the
// order given. The list form only feeds its pairs one by one to the callback form, which does the
// work inside a single transaction. There the store is checked first, then the names and IDs it
// already holds are collected, and each incoming table is tested against them. A table with
// TableID 0 is inserted as new; one with another ID has its field rows deleted and written afresh,
// while its own row stays as it is.
QList<qint64> Store::writeImport(const QList<std::pair<TableRow, FieldRows>> &tables)
{
    qsizetype next = 0;
    return writeImport([&](TableRow &table, FieldRows &fields) {
        if (next == tables.size())
            return false;
        table = tables[next].first;
        fields = tables[next].second;
        ++next;
        return true;
    });
}

// `next` fills both arguments and returns true, or returns false to end the import. It gets the
// same two objects on each call, so it must overwrite what the previous table left in them.
QList<qint64> Store::writeImport(const std::function<bool(TableRow &, FieldRows &)> &next)
{
    QList<qint64> ids;
    transaction([&] {
        const QSqlDatabase db = database();
        // A damaged store is left as it is: writing into it would only spread the damage.
        checkIntegrity();
        // Names as they were before this import: its own tables were checked by the import.
        QHash<QString, qint64> existing;
        QSet<qint64> stored;
        for (const TableRow &t : Store::tables()) {
            stored.insert(t.TableID);
            const QString name = t.TableName.toUpper();
            if (!existing.contains(name))
                existing.insert(name, t.TableID);
        }

        QSqlQuery deleteFields(db);
        deleteFields.setForwardOnly(true);
        store_sql::prepare(deleteFields, QStringLiteral("DELETE FROM TFieldName WHERE TableID = ?"), m_path);
        // One INSERT of many rows costs far less than as many single-row INSERTs; prepared once per
        // number of rows.
        constexpr qsizetype kRowsPerInsert = 64;
        QHash<qsizetype, QSqlQuery> insertFields;
        // The reference points into the hash, and a later insert may move its entries: use it
        // before asking for another row count.
        auto insertFieldsOf = [&](qsizetype rows) -> QSqlQuery & {
            auto it = insertFields.find(rows);
            if (it != insertFields.end())
                return *it;
            QString sql = QStringLiteral("INSERT INTO TFieldName (%1) VALUES ").arg(store_sql::fieldInsertColumns());
            for (qsizetype i = 0; i < rows; ++i)
                sql += (i ? QStringLiteral(",") : QString()) + store_sql::fieldInsertValues();
            QSqlQuery &q = *insertFields.insert(rows, QSqlQuery(db));
            q.setForwardOnly(true);
            store_sql::prepare(q, sql, m_path);
            return q;
        };

        TableRow table;
        FieldRows fields;
        while (next(table, fields)) {
            qint64 id = table.TableID;
            if (id == 0) {
                const auto clash = existing.constFind(table.TableName.toUpper());
                if (clash != existing.constEnd())
                    throw StoreError(QStringLiteral("%1: table %2 is in the store already (TableID %3)")
                                         .arg(EscapeText(m_path), ShownName(table.TableName))
                                         .arg(*clash));
                id = insertTable(table);
            } else {
                // Without this check an unknown ID would delete nothing, and its fields would then
                // be inserted for a table that does not exist.
                if (!stored.contains(id))
                    throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(id).arg(EscapeText(m_path)));
                deleteFields.bindValue(0, id);
                store_sql::exec(deleteFields, m_path);
                requireDeleted(StoreTable::Fields, "TableID", id);
            }
            for (qsizetype first = 0; first < fields.size(); first += kRowsPerInsert) {
                // 150 fields go in as 64, 64 and 22 rows, which takes two prepared statements.
                const qsizetype rows = qMin(kRowsPerInsert, fields.size() - first);
                QSqlQuery &q = insertFieldsOf(rows);
                // Set to 0 once per statement, not per row, as the placeholders of all its rows
                // form one sequence.
                int at = 0;
                for (qsizetype i = first; i < first + rows; ++i)
                    store_sql::bindField(q, at, fields[i], id);
                store_sql::exec(q, m_path);
                requireChanged(StoreTable::Fields, Write::Insert, rows, q.numRowsAffected());
            }
            ids << id;
        }
    });
    return ids;
}

} // namespace orvane
