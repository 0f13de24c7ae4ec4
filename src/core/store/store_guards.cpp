// What the store checks of its own reads and writes beyond SQLite's errors: an index that no
// longer matches its table (quick_check does not look), and a write whose rows a trigger skipped
// without an error (RAISE(IGNORE) in a BEFORE trigger).
#include "store/store.h"
#include "store/store_sql.h"
#include "text/text.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

using store_sql::exec;
using store_sql::prepare;
using store_sql::readRows;

namespace {

// A sum over the rows of what the index keeps of each (TableID, Seq and the row's key), each
// folded into 31 bits: a changed value in one entry changes the sum, since every factor is
// prime to 2^31 - 1, and the sum of any number of rows SQLite can hold stays within 64 bits.
const char *const kEntrySum = "sum(((ID % 2147483647) * 1000003 + (ifnull(TableID, -7) % 2147483647) * 999983 "
                              "+ ifnull(Seq, -3) % 2147483647) % 2147483647)";

const char *writeName(Store::Write write)
{
    switch (write) {
    case Store::Write::Insert:
        return "INSERT";
    case Store::Write::Update:
        return "UPDATE";
    case Store::Write::Delete:
        break;
    }
    return "DELETE";
}

} // namespace

void Store::checkIndexAgreement() const
{
    // Another program's commit changes the data version; this connection's own writes keep the
    // index as SQLite keeps it.
    const qint64 version = pragma("data_version");
    if (m_indexAgreedAt == version)
        return;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // A store being made has no index yet; a store opened without it was refused as not a store.
    prepare(q, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'TFieldName_TableID'"),
            m_path);
    exec(q, m_path);
    bool indexed = false;
    readRows(q, m_path, [&] { indexed = q.value(0).toLongLong() > 0; });
    if (!indexed)
        return;
    const QString sum = QString::fromUtf8(kEntrySum);
    prepare(q,
            QStringLiteral("SELECT (SELECT count(*) FROM TFieldName NOT INDEXED), (SELECT %1 FROM TFieldName NOT INDEXED), "
                           "(SELECT count(*) FROM TFieldName INDEXED BY TFieldName_TableID), "
                           "(SELECT %1 FROM TFieldName INDEXED BY TFieldName_TableID)")
                .arg(sum),
            m_path);
    exec(q, m_path);
    qint64 rows = 0, rowSum = 0, entries = 0, entrySum = 0;
    readRows(q, m_path, [&] {
        rows = q.value(0).toLongLong();
        rowSum = q.value(1).toLongLong();
        entries = q.value(2).toLongLong();
        entrySum = q.value(3).toLongLong();
    });
    if (rows != entries)
        throw StoreError(QStringLiteral("%1: the store is damaged (the index TFieldName_TableID holds %2 field rows where "
                                        "TFieldName holds %3)")
                             .arg(EscapeText(m_path))
                             .arg(entries)
                             .arg(rows));
    if (rowSum != entrySum)
        throw StoreError(QStringLiteral("%1: the store is damaged (the index TFieldName_TableID does not match the field "
                                        "rows of TFieldName)")
                             .arg(EscapeText(m_path)));
    m_indexAgreedAt = version;
}

qint64 Store::lastChanges() const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    prepare(q, QStringLiteral("SELECT changes()"), m_path);
    exec(q, m_path);
    qint64 changed = 0;
    readRows(q, m_path, [&] { changed = q.value(0).toLongLong(); });
    return changed;
}

qint64 Store::countRows(StoreTable table, const char *column, qint64 value) const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    prepare(q, QStringLiteral("SELECT count(*) FROM %1 WHERE \"%2\" = ?").arg(sqlName(table), QLatin1String(column)),
            m_path);
    q.addBindValue(value);
    exec(q, m_path);
    qint64 rows = 0;
    readRows(q, m_path, [&] { rows = q.value(0).toLongLong(); });
    return rows;
}

void Store::requireInserted(StoreTable table) const { requireChanged(table, Write::Insert, 1, lastChanges()); }

void Store::requireUpdated(StoreTable table, qint64 key) const
{
    // A row another program deleted meanwhile is no row a trigger skipped.
    if (lastChanges() < 1 && countRows(table, StoreColumns(table)[0].name, key) > 0)
        requireChanged(table, Write::Update, 1, 0);
}

void Store::requireDeleted(StoreTable table, const char *column, qint64 value) const
{
    if (const qint64 left = countRows(table, column, value); left > 0)
        requireChanged(table, Write::Delete, left, 0);
}

void Store::requireChanged(StoreTable table, Write write, qint64 expected, qint64 changed) const
{
    if (changed >= expected)
        return;
    // The triggers of the table that run with this kind of write; all of the table's when the
    // kind cannot be told from a trigger's text.
    QSqlQuery q(database());
    q.setForwardOnly(true);
    prepare(q,
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE "
                           "ORDER BY name"),
            m_path);
    q.addBindValue(sqlName(table));
    exec(q, m_path);
    static const QRegularExpression event(QStringLiteral("\\b(DELETE|INSERT|UPDATE)\\b(\\s+OF\\b[^;]*?)?\\s+ON\\s"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList onThis, all;
    readRows(q, m_path, [&] {
        const QString name = ShownName(q.value(0).toString());
        all << name;
        const QRegularExpressionMatch m = event.match(q.value(1).toString());
        if (m.hasMatch() && m.captured(1).compare(QLatin1String(writeName(write)), Qt::CaseInsensitive) == 0)
            onThis << name;
    });
    const QStringList &named = onThis.isEmpty() ? all : onThis;
    if (named.isEmpty())
        throw StoreError(QStringLiteral("%1: not changed: %2 of the %3 rows of a write on %4 were changed")
                             .arg(EscapeText(m_path))
                             .arg(changed)
                             .arg(expected)
                             .arg(sqlName(table)));
    throw StoreError(named.size() == 1
                         ? QStringLiteral("%1: not changed: a trigger on %2 skipped rows of the write (%3); drop it to write")
                               .arg(EscapeText(m_path), sqlName(table), named.first())
                         : QStringLiteral("%1: not changed: triggers on %2 skipped rows of the write (%3); drop them to "
                                          "write")
                               .arg(EscapeText(m_path), sqlName(table), named.join(QStringLiteral(", "))));
}

} // namespace orvane
