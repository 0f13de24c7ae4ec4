#include "store/store.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

namespace {

void run(QSqlQuery &q, const QString &path)
{
    if (!q.exec())
        throw StoreError(QStringLiteral("%1: %2").arg(path, q.lastError().text()));
}

void prepare(QSqlQuery &q, const QString &sql, const QString &path)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw StoreError(QStringLiteral("%1: %2").arg(path, q.lastError().text()));
}

QVariant nullable(const std::optional<qint64> &v) { return v ? QVariant(*v) : QVariant(); }

} // namespace

QList<qint64> Store::writeImport(const QList<std::pair<TableRow, FieldRows>> &tables)
{
    QList<qint64> ids;
    transaction([&] {
        const QSqlDatabase db = database();
        // Names as they were before this import: its own tables were checked by the import.
        QHash<QString, qint64> existing;
        {
            QSqlQuery q(db);
            prepare(q, QStringLiteral("SELECT TableID, TableName FROM TTableName ORDER BY TableID"), m_path);
            run(q, m_path);
            while (q.next()) {
                const QString name = q.value(1).isNull() ? QString() : q.value(1).toString().toUpper();
                if (!existing.contains(name))
                    existing.insert(name, q.value(0).toLongLong());
            }
        }

        QSqlQuery insertTable(db), deleteFields(db);
        prepare(insertTable, QStringLiteral("INSERT INTO TTableName (TableName, PackName, HeadInfo, ClassName, Desca) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                m_path);
        prepare(deleteFields, QStringLiteral("DELETE FROM TFieldName WHERE TableID = ?"), m_path);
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
            prepare(q, sql, m_path);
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
                run(insertTable, m_path);
                id = insertTable.lastInsertId().toLongLong();
            } else {
                if (!this->table(id))
                    throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(id).arg(m_path));
                deleteFields.bindValue(0, id);
                run(deleteFields, m_path);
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
                run(q, m_path);
            }
            ids << id;
        }
    });
    return ids;
}

} // namespace orvane
