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

        QSqlQuery insertTable(db), insertField(db), deleteFields(db);
        prepare(insertTable, QStringLiteral("INSERT INTO TTableName (TableName, PackName, HeadInfo, ClassName, Desca) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                m_path);
        prepare(insertField, QStringLiteral(R"(INSERT INTO TFieldName (Seq, TableID, FieldName, FieldType, JavaType,
            Prim, Length, NextPrim, YNNull, CName, FKey, Desca, "Default") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                m_path);
        prepare(deleteFields, QStringLiteral("DELETE FROM TFieldName WHERE TableID = ?"), m_path);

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
            for (const FieldRow &f : fields) {
                insertField.bindValue(0, nullable(f.Seq));
                insertField.bindValue(1, id);
                insertField.bindValue(2, f.FieldName);
                insertField.bindValue(3, f.FieldType);
                insertField.bindValue(4, f.JavaType);
                insertField.bindValue(5, int(f.Prim));
                insertField.bindValue(6, nullable(f.Length));
                insertField.bindValue(7, int(f.NextPrim));
                insertField.bindValue(8, int(f.YNNull));
                insertField.bindValue(9, f.CName);
                insertField.bindValue(10, int(f.FKey));
                insertField.bindValue(11, f.Desca);
                insertField.bindValue(12, f.Default);
                run(insertField, m_path);
            }
            ids << id;
        }
    });
    return ids;
}

} // namespace orvane
