#pragma once

// Stores with faults that other programs, crashes and disks leave behind, made as they happen:
// bytes of the file changed underneath SQLite, stamps and schemas written by hand.

#include "store/store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <functional>

namespace orvane::test {

// The file's bytes: "nothing written" means they stay the same.
inline QByteArray FileHash(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// Runs `work` on a plain SQLite connection to the file, bypassing every check of the store;
// `options` are the connection's (QSqlDatabase::setConnectOptions). Returns the first error, or
// an empty text.
inline QString WithRawConnection(const QString &path, const std::function<QString(QSqlDatabase &)> &work,
                                 const QString &options = QString())
{
    const QString name = QStringLiteral("raw-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        if (!db.open())
            error = db.lastError().text();
        else
            error = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// Runs statements one after the other on a raw connection; returns the first error.
inline QString RawExec(const QString &path, const QStringList &statements)
{
    return WithRawConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        for (const QString &s : statements)
            if (!q.exec(s))
                return s + QStringLiteral(": ") + q.lastError().text();
        return QString();
    });
}

// The first value of a query on a raw connection, as text ("<error: …>" when it fails).
inline QString RawValue(const QString &path, const QString &sql)
{
    QString value;
    const QString error = WithRawConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return q.lastError().text() + QStringLiteral(" ");
        value = q.value(0).toString();
        return QString();
    });
    return error.isEmpty() ? value : QStringLiteral("<error: %1>").arg(error);
}

// 1,000 tables; table 1 has 1,000 field rows, every other table one. Enough rows that each
// table spans many 4 KiB pages.
inline void MakeLargeStore(const QString &path)
{
    auto store = Store::create(path);
    store->transaction([&] {
        for (int t = 1; t <= 1000; ++t) {
            TableRow table;
            table.TableName = QStringLiteral("T%1").arg(t);
            table.ClassName = QStringLiteral("Class%1").arg(t);
            table.PackName = QStringLiteral("com.dao.t%1").arg(t);
            table.HeadInfo = QStringLiteral("// table %1").arg(t);
            table.Desca = QStringLiteral("table number %1").arg(t);
            const qint64 id = store->insertTable(table);
            for (int f = 1; f <= (t == 1 ? 1000 : 1); ++f) {
                FieldRow field;
                field.TableID = id;
                field.Seq = f;
                field.FieldName = QStringLiteral("Field%1").arg(f);
                field.JavaType = QStringLiteral("String");
                field.FieldType = QStringLiteral("VARCHAR2");
                field.Length = 40;
                field.Prim = f == 1;
                field.CName = QStringLiteral("字段%1").arg(f);
                store->insertField(field);
            }
        }
    });
}

// Zeroes one 4 KiB leaf page of `table` in the middle of its pages, as a failing disk or a
// stray dd would. Returns the page number (from 1), or 0 when no such page was found.
inline int ZeroLeafPage(const QString &path, const QString &table)
{
    QList<int> pages;
    const QString error = WithRawConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno"));
        q.addBindValue(table);
        if (!q.exec())
            return q.lastError().text();
        while (q.next())
            pages << q.value(0).toInt();
        return QString();
    });
    if (!error.isEmpty() || pages.isEmpty())
        return 0;
    const int page = pages[pages.size() / 2];
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(page - 1) * 4096)
        || f.write(QByteArray(4096, '\0')) != 4096)
        return 0;
    return page;
}

// Changes one byte of the entry that the index TFieldName_TableID keeps for field row `rowId`:
// the value of its `column` (0 TableID, 1 Seq, 2 the row's key) becomes another, as a stray
// write into the index's page would leave it. The table's row stays as it is, and PRAGMA
// quick_check still says ok. Returns what went wrong, or an empty text.
inline QString ChangeIndexEntry(const QString &path, qint64 rowId, int column)
{
    int pageSize = 0;
    QList<int> pages;
    QString error = WithRawConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA page_size")) || !q.next())
            return q.lastError().text();
        pageSize = q.value(0).toInt();
        if (!q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'TFieldName_TableID' ORDER BY pageno")))
            return q.lastError().text();
        while (q.next())
            pages << q.value(0).toInt();
        return QString();
    });
    if (!error.isEmpty())
        return error;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return f.errorString();
    auto varint = [](const QByteArray &b, int &at) {
        quint64 v = 0;
        for (int i = 0; i < 9 && at < b.size(); ++i) {
            const uchar c = uchar(b[at++]);
            if (i == 8)
                return (v << 8) | c;
            v = (v << 7) | (c & 0x7f);
            if (!(c & 0x80))
                break;
        }
        return v;
    };
    auto bodySize = [](quint64 type) -> int {
        static const int sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        return type < 10 ? sizes[type] : type >= 12 ? int((type - 12) / 2) : 0;
    };
    for (const int pageNo : pages) {
        if (!f.seek(qint64(pageNo - 1) * pageSize))
            return f.errorString();
        QByteArray page = f.read(pageSize);
        const int header = pageNo == 1 ? 100 : 0;
        const uchar type = uchar(page[header]);
        if (type != 0x0a && type != 0x02) // an index's leaf and interior pages
            continue;
        const int cells = (uchar(page[header + 3]) << 8) | uchar(page[header + 4]);
        const int pointers = header + (type == 0x02 ? 12 : 8);
        for (int c = 0; c < cells; ++c) {
            int at = (uchar(page[pointers + 2 * c]) << 8) | uchar(page[pointers + 2 * c + 1]);
            if (type == 0x02)
                at += 4; // the left child's page number
            varint(page, at); // the payload's size
            const int record = at;
            const int headerEnd = record + int(varint(page, at));
            QList<quint64> types;
            QList<int> typeAt, valueAt;
            int value = headerEnd;
            while (at < headerEnd) {
                typeAt << at;
                types << varint(page, at);
                valueAt << value;
                value += bodySize(types.last());
            }
            if (types.size() != 3 || column < 0 || column > 2)
                continue;
            auto integer = [&](int i) {
                if (types[i] == 8 || types[i] == 9)
                    return qint64(types[i] - 8);
                qint64 v = qint8(page[valueAt[i]]); // big-endian, signed
                for (int b = 1; b < bodySize(types[i]); ++b)
                    v = (v << 8) | uchar(page[valueAt[i] + b]);
                return v;
            };
            if (types[2] > 6 && types[2] != 8 && types[2] != 9)
                continue;
            if (integer(2) != rowId)
                continue;
            if (types[column] == 8 || types[column] == 9) // the integers 0 and 1 are kept in the type alone
                page[typeAt[column]] = char(types[column] == 8 ? 9 : 8);
            else if (types[column] >= 1 && types[column] <= 6)
                page[valueAt[column] + bodySize(types[column]) - 1] ^= 0x01;
            else
                return QStringLiteral("the entry of row %1 keeps no integer in column %2").arg(rowId).arg(column);
            if (!f.seek(qint64(pageNo - 1) * pageSize) || f.write(page) != pageSize)
                return f.errorString();
            return QString();
        }
    }
    return QStringLiteral("no entry of row %1 in TFieldName_TableID").arg(rowId);
}

// What PRAGMA integrity_check says of the file: "ok" for a sound store.
inline QString IntegrityCheck(const QString &path) { return RawValue(path, QStringLiteral("PRAGMA integrity_check")); }

// Makes a store of this build one of store version 1, as the builds before Scale made them:
// without the Scale column (SQLite gives back the table's text of before the column came).
inline QString ToVersion1(const QString &path)
{
    return RawExec(path, {QStringLiteral("ALTER TABLE TFieldName DROP COLUMN Scale"), QStringLiteral("PRAGMA user_version = 1")});
}

// Takes the stamp off, as the first Orvane left its stores (with the schema of version 1).
inline QString Unstamp(const QString &path)
{
    const QString error = ToVersion1(path);
    if (!error.isEmpty())
        return error;
    return RawExec(path, {QStringLiteral("PRAGMA application_id = 0"), QStringLiteral("PRAGMA user_version = 0")});
}

// Writes `sql` as the schema text of `name` behind SQLite's back, so that the rows already in
// the file keep values the new schema would refuse.
inline QString RewriteSchema(const QString &path, const QString &name, const QString &sql)
{
    return WithRawConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA writable_schema = ON")))
            return q.lastError().text();
        q.prepare(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE name = ?"));
        q.addBindValue(sql);
        q.addBindValue(name);
        if (!q.exec())
            return q.lastError().text();
        return QString();
    });
}

// Puts `value` into one column of one row as a program without the schema's rules could:
// the table loses STRICT for the write and gets its exact text back afterwards.
inline QString PutForeignValue(const QString &path, const QString &table, const QString &column, qint64 rowid,
                               const QVariant &value)
{
    const QString strict = RawValue(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table));
    if (!strict.endsWith(QLatin1String(" STRICT")))
        return QStringLiteral("no STRICT table %1: %2").arg(table, strict);
    // Without STRICT and with no declared type the column takes any value unchanged.
    QString loose = strict.chopped(7);
    loose.replace(QRegularExpression(QStringLiteral("(\\n\\s*\"?%1\"?\\s+)(TEXT|INTEGER)").arg(column)),
                  QStringLiteral("\\1BLOB"));
    QString error = RewriteSchema(path, table, loose);
    if (error.isEmpty())
        error = WithRawConnection(path, [&](QSqlDatabase &db) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON")))
                return q.lastError().text();
            q.prepare(QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE rowid = ?").arg(table, column));
            q.addBindValue(value);
            q.addBindValue(rowid);
            if (!q.exec())
                return q.lastError().text();
            return q.numRowsAffected() == 1 ? QString() : QStringLiteral("no row %1").arg(rowid);
        });
    const QString back = RewriteSchema(path, table, strict);
    return error.isEmpty() ? back : error;
}

} // namespace orvane::test
