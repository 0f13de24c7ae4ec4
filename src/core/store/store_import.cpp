#include "store/store.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

namespace {

// The store's own messages (a locked file, a damaged or read-only store, a refused value), never
// the driver's phrases.
void run(const Store &store, QSqlQuery &q)
{
    if (!q.exec())
        throw store.errorFrom(q.lastError());
}

void prepare(const Store &store, QSqlQuery &q, const QString &sql)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw store.errorFrom(q.lastError());
}

QVariant nullable(const std::optional<qint64> &v) { return v ? QVariant(*v) : QVariant(); }

} // namespace

QList<qint64> Store::writeImport(const QList<std::pair<TableRow, FieldRows>> &tables)
{
    QList<qint64> ids;
    transaction([&] {
        const QSqlDatabase db = database();
        // A damaged store is left as it is: writing into it would only spread the damage.
        checkIntegrity();
        // Names as they were before this import: its own tables were checked by the import.
        QHash<QString, qint64> existing;
        for (const TableRow &t : Store::tables()) {
            const QString name = t.TableName.toUpper();
            if (!existing.contains(name))
                existing.insert(name, t.TableID);
        }

        QSqlQuery insertTable(db), deleteFields(db);
        prepare(*this, insertTable,
                QStringLiteral("INSERT INTO TTableName (TableName, PackName, HeadInfo, ClassName, Desca) "
                               "VALUES (?, ?, ?, ?, ?)"));
        prepare(*this, deleteFields, QStringLiteral("DELETE FROM TFieldName WHERE TableID = ?"));
        // One INSERT of many rows costs far less than as many single-row INSERTs; prepared once per
        // number of rows.
        constexpr qsizetype kRowsPerInsert = 64;
        QHash<qsizetype, QSqlQuery> insertFields;
        auto insertFieldsOf = [&](qsizetype rows) -> QSqlQuery & {
            auto it = insertFields.find(rows);
            if (it != insertFields.end())
                return *it;
            QString sql = QStringLiteral(R"(INSERT INTO TFieldName (Seq, TableID, FieldName, FieldType, JavaType, Prim,
                Length, NextPrim, YNNull, CName, FKey, Desca, "Default") VALUES )");
            for (qsizetype i = 0; i < rows; ++i)
                sql += (i ? QStringLiteral(",") : QString()) + QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?)");
            QSqlQuery &q = *insertFields.insert(rows, QSqlQuery(db));
            prepare(*this, q, sql);
            return q;
        };

        for (const auto &[table, fields] : tables) {
            qint64 id = table.TableID;
            if (id == 0) {
                const auto clash = existing.constFind(table.TableName.toUpper());
                if (clash != existing.constEnd())
                    throw StoreError(QStringLiteral("%1: table %2 is in the store already (TableID %3)")
                                         .arg(m_path, table.TableName)
                                         .arg(*clash));
                insertTable.bindValue(0, table.TableName);
                insertTable.bindValue(1, table.PackName);
                insertTable.bindValue(2, table.HeadInfo);
                insertTable.bindValue(3, table.ClassName);
                insertTable.bindValue(4, table.Desca);
                run(*this, insertTable);
                id = insertTable.lastInsertId().toLongLong();
            } else {
                if (!this->table(id))
                    throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(id).arg(m_path));
                deleteFields.bindValue(0, id);
                run(*this, deleteFields);
            }
            for (qsizetype first = 0; first < fields.size(); first += kRowsPerInsert) {
                const qsizetype rows = qMin(kRowsPerInsert, fields.size() - first);
                QSqlQuery &q = insertFieldsOf(rows);
                int at = 0;
                for (qsizetype i = first; i < first + rows; ++i) {
                    const FieldRow &f = fields[i];
                    q.bindValue(at++, nullable(f.Seq));
                    q.bindValue(at++, id);
                    q.bindValue(at++, f.FieldName);
                    q.bindValue(at++, f.FieldType);
                    q.bindValue(at++, f.JavaType);
                    q.bindValue(at++, int(f.Prim));
                    q.bindValue(at++, nullable(f.Length));
                    q.bindValue(at++, int(f.NextPrim));
                    q.bindValue(at++, int(f.YNNull));
                    q.bindValue(at++, f.CName);
                    q.bindValue(at++, int(f.FKey));
                    q.bindValue(at++, f.Desca);
                    q.bindValue(at++, f.Default);
                }
                run(*this, q);
            }
            ids << id;
        }
    });
    return ids;
}

} // namespace orvane
