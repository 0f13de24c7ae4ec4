// The store's reads and writes: strict reads of both tables, the writes of the window and the
// commands, transactions and read snapshots. The schema and opening are in store_schema.cpp.
#include "store/store.h"
#include "store/store_sql.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVariant>

#include <algorithm>

namespace orvane {

namespace {

// The columns come in the order of StoreColumns, so position i in a result is column i there,
// which StrictRow depends on. The text ends in a space for the caller to append WHERE or ORDER BY.
// A number in a text column passes through ELSE unchanged and is refused later by its type.
QString selectFrom(StoreTable table)
{
    // A text column comes as its bytes, so that the read decodes them itself and refuses bytes
    // that are not UTF-8 (SQLite's own conversion makes U+FFFD or other characters of them); a
    // blob, which the strict tables keep out of text columns, would come as the text 'blob'.
    QStringList names;
    for (const StoreColumn &c : StoreColumns(table)) {
        // Quoted because a column name may be an SQL keyword, as "Default" is.
        const QString name = QLatin1Char('"') + QLatin1String(c.name) + QLatin1Char('"');
        names << (c.kind == ColumnKind::Text ? QStringLiteral("CASE typeof(%1) WHEN 'text' THEN CAST(%1 AS BLOB) "
                                                              "WHEN 'blob' THEN 'blob' ELSE %1 END")
                                                   .arg(name)
                                             : name);
    }
    return QStringLiteral("SELECT %1 FROM %2 ").arg(names.join(QStringLiteral(", ")), QLatin1String(SqlName(table)));
}

// The field order in SQL, for the field grid and the copy of a table: InFieldOrder
// (model/field_set.h), by which the reads sort.
const char *const kFieldOrder = "ORDER BY Seq ASC NULLS FIRST, ID";
// Many tables' rows: table after table, each in the field order above.
const char *const kTablesFieldOrder = "ORDER BY TableID, Seq ASC NULLS FIRST, ID";
const char *const kTableOrder = "ORDER BY TableID";

// A prepared query kept for reuse lets go of its rows (and its read lock) however the read ends.
struct FinishOnExit {
    // Refers to the query, which must outlive this object. finish() keeps the statement prepared,
    // so the next call only binds and executes.
    QSqlQuery &query;
    ~FinishOnExit() { query.finish(); }
};

// Words for error messages. An integer is shown with its value, since it may have the right type
// and still be out of range.
QString typeOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return QStringLiteral("the integer %1").arg(v.toLongLong());
    case QMetaType::Double:
        return QStringLiteral("a real number");
    case QMetaType::QString:
        return QStringLiteral("text");
    case QMetaType::QByteArray:
        return QStringLiteral("a blob");
    default:
        return QStringLiteral("a value of type %1").arg(QLatin1String(v.metaType().name()));
    }
}

// One row of a strict read: every value is checked against its column's kind.
class StrictRow {
public:
    // Keeps references to the query and the path and reads whatever row the query stands on, so it
    // serves one row and must go before the query moves on. The key is read first so that a later
    // error can name the row.
    StrictRow(const QSqlQuery &q, const QString &path, StoreTable table)
        : m_q(q), m_path(path), m_table(SqlName(table)), m_columns(StoreColumns(table))
    {
        m_key = checked(0).toLongLong();
    }

    qint64 key() const { return m_key; }
    // NULL becomes a null QString, which counts as empty.
    QString text(int i) const
    {
        const QVariant v = checked(i);
        return v.isNull() ? QString() : v.toString();
    }
    // NULL stays apart from 0: it comes back as nullopt.
    std::optional<qint64> integer(int i) const
    {
        const QVariant v = checked(i);
        return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
    }
    // A NULL counts as false, because a null QVariant converts to 0; checked() has already refused
    // numbers other than 0 and 1.
    bool flag(int i) const { return checked(i).toLongLong() == 1; }

private:
    QVariant checked(int i) const
    {
        const QVariant v = m_q.value(i);
        const ColumnKind kind = m_columns[i].kind;
        if (v.isNull()) {
            if (kind == ColumnKind::Key)
                wrong(i, QStringLiteral("nothing"), QStringLiteral("an integer"));
            return QVariant();
        }
        if (kind == ColumnKind::Text) {
            if (v.typeId() != QMetaType::QByteArray) // see selectFrom
                wrong(i, v.typeId() == QMetaType::QString ? QStringLiteral("a blob") : typeOf(v), QStringLiteral("text"));
            QStringDecoder decode(QStringDecoder::Utf8,
                                  QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            QString text = decode(v.toByteArray());
            if (decode.hasError())
                wrong(i, QStringLiteral("text that is not valid UTF-8"), QStringLiteral("text"));
            return text;
        }
        if (v.typeId() != QMetaType::LongLong)
            wrong(i, typeOf(v), QStringLiteral("an integer"));
        const qint64 n = v.toLongLong();
        const StoreColumn &c = m_columns[i];
        if (kind == ColumnKind::Int32 && (n < c.min || n > c.max))
            wrong(i, typeOf(v),
                  c.narrowed() ? QStringLiteral("an integer from %1 to %2").arg(c.min).arg(c.max)
                               : QStringLiteral("a 32-bit integer"));
        if (kind == ColumnKind::Flag && n != 0 && n != 1)
            wrong(i, typeOf(v), QStringLiteral("0 or 1"));
        return v;
    }

    // While column 0 is being checked the key is not known yet, so the message says "a row". Later
    // it names the key: a Prim of 2 in the row with ID 7 gives "row ID 7, column Prim: the integer
    // 2 where 0 or 1 belongs".
    [[noreturn]] void wrong(int i, const QString &found, const QString &expected) const
    {
        const QString row = i == 0 ? QStringLiteral("a row") : QStringLiteral("row %1 %2").arg(QLatin1String(m_columns[0].name)).arg(m_key);
        throw StoreError(QStringLiteral("%1: wrong value in %2 %3, column %4: %5 where %6 belongs")
                             .arg(EscapeText(m_path), QLatin1String(m_table), row, QLatin1String(m_columns[i].name), found, expected));
    }

    const QSqlQuery &m_q;
    const QString &m_path;
    const char *m_table;
    std::span<const StoreColumn> m_columns;
    qint64 m_key = 0;
};

// A row of `table` read strictly, each column into the member it fills.
template <typename Row> Row readRow(const QSqlQuery &q, const QString &path, StoreTable table)
{
    const StrictRow v(q, path, table);
    const std::span<const StoreColumn> columns = StoreColumns(table);
    Row r;
    for (size_t i = 0; i < columns.size(); ++i)
        WithMember(r, columns[i],
                   Overloaded{[&](qint64 &key) { key = v.key(); },
                              [&](std::optional<qint64> &n) { n = v.integer(int(i)); },
                              [&](bool &flag) { flag = v.flag(int(i)); },
                              [&](QString &text) { text = v.text(int(i)); }});
    return r;
}

FieldRow readField(const QSqlQuery &q, const QString &path) { return readRow<FieldRow>(q, path, StoreTable::Fields); }

TableRow readTable(const QSqlQuery &q, const QString &path) { return readRow<TableRow>(q, path, StoreTable::Tables); }

// The columns a row is inserted with: all but the key.
QStringList insertedColumns(StoreTable table)
{
    QStringList names;
    for (const StoreColumn &c : StoreColumns(table))
        if (c.kind != ColumnKind::Key)
            names << QLatin1Char('"') + QLatin1String(c.name) + QLatin1Char('"');
    return names;
}

// Binds a row's values but its key, in the order of insertedColumns, from position `at` on; the
// column `ownerColumn` (when not -1) takes `owner` in place of the row's own value.
template <typename Row>
void bindRow(QSqlQuery &q, int &at, const Row &row, StoreTable table, int ownerColumn = -1, const QVariant &owner = {})
{
    const std::span<const StoreColumn> columns = StoreColumns(table);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == ColumnKind::Key)
            continue;
        if (int(i) == ownerColumn) {
            q.bindValue(at++, owner);
            continue;
        }
        WithMember(row, columns[i],
                   Overloaded{[&](const qint64 &key) { q.bindValue(at++, key); },
                              [&](const std::optional<qint64> &n) { q.bindValue(at++, store_sql::nullable(n)); },
                              [&](const bool &flag) { q.bindValue(at++, int(flag)); },
                              [&](const QString &text) { q.bindValue(at++, text); }});
    }
}

} // namespace

namespace store_sql {

// The one parameter is a JSON array of table keys, so the same statement serves any number of
// tables. A key listed twice does not double its rows, and the rows come by ascending TableID, not
// in the order of the array.
QString selectFieldsOfTables()
{
    // The columns as they are: read through SQLite itself, a text comes as the bytes it keeps
    // (store_fields.cpp), and a blob as a blob.
    QStringList names;
    for (const StoreColumn &c : StoreColumns(StoreTable::Fields))
        names << QLatin1Char('"') + QLatin1String(c.name) + QLatin1Char('"');
    return QStringLiteral("SELECT %1 FROM %2 WHERE TableID IN (SELECT value FROM json_each(?)) ")
               .arg(names.join(QStringLiteral(", ")), QLatin1String(SqlName(StoreTable::Fields)))
           + QString::fromUtf8(kTablesFieldOrder);
}

QString fieldInsertColumns() { return insertedColumns(StoreTable::Fields).join(QStringLiteral(", ")); }

QString fieldInsertValues()
{
    const QStringList marks(insertedColumns(StoreTable::Fields).size(), QStringLiteral("?"));
    return QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

void bindField(QSqlQuery &q, int &at, const FieldRow &f, const QVariant &tableId)
{
    bindRow(q, at, f, StoreTable::Fields, ColumnIndex(StoreTable::Fields, "TableID"), tableId);
}

} // namespace store_sql

using store_sql::exec;
using store_sql::failure;
using store_sql::nullable;
using store_sql::readRows;

// Opens nothing: it only keeps the name under which the connection is looked up.
Store::Store(const QString &path, const QString &connectionName)
    : m_path(path), m_connectionName(connectionName)
{
}

// Everything that uses the connection has to go before removeDatabase: first the two cached
// queries, then the local handle, which the inner block destroys. Qt warns about a connection
// still in use otherwise.
Store::~Store()
{
    m_tableQuery.reset();
    m_fieldsQuery.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// The false keeps Qt from opening a closed connection as a side effect of the lookup.
QSqlDatabase Store::database() const { return QSqlDatabase::database(m_connectionName, false); }

StoreError Store::errorFrom(const QSqlError &error) const { return failure(m_path, error); }

void Store::begin()
{
    if (m_transactionDepth++ > 0)
        return;
    // IMMEDIATE takes the write lock at once, so a second process waits (busy timeout)
    // instead of failing half-way through.
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_transactionDepth = 0;
        throw failure(m_path, q.lastError());
    }
    try {
        refuseRowChangers();
        // Nothing is written into a store whose reads by table leave rows out.
        checkIndexAgreement();
    } catch (...) {
        m_transactionDepth = 0;
        q.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void Store::refuseRowChangers() const
{
    // A trigger on the store's tables runs with every write of ours, and one elsewhere that
    // names them changes their rows: either may change rows (another table's fields, say) behind
    // the import's or the window's back. One whose body writes nothing (a RAISE that guards the
    // rows) is left alone. Read inside the write lock, so that none appears meanwhile.
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // The first condition finds triggers on the two tables, the LIKEs find triggers on other
    // tables whose text names them. LIKE ignores the case of ASCII letters, in step with NOCASE.
    store_sql::prepare(q,
                       QStringLiteral("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'trigger' AND "
                                      "(tbl_name COLLATE NOCASE IN ('TTableName', 'TFieldName') "
                                      "OR sql LIKE '%TTableName%' OR sql LIKE '%TFieldName%') ORDER BY name"),
                       m_path);
    exec(q, m_path);
    static const QRegularExpression begin(QStringLiteral("\\bBEGIN\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression writes(QStringLiteral("\\b(INSERT|UPDATE|DELETE|REPLACE)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    readRows(q, m_path, [&] {
        const QString sql = q.value(2).toString();
        const QRegularExpressionMatch body = begin.match(sql);
        // The search for writes starts after BEGIN, because the head of a trigger names its event:
        // "BEFORE DELETE ON TTableName BEGIN SELECT RAISE(...)" has DELETE in the head only and is
        // left alone. A text in which no BEGIN is found counts as writing.
        if (body.hasMatch() && !writes.match(sql, body.capturedEnd()).hasMatch())
            return;
        found << QStringLiteral("\"%1\" on %2").arg(ShownName(q.value(0).toString()), ShownName(q.value(1).toString()));
    });
    if (found.isEmpty())
        return;
    const bool one = found.size() == 1;
    throw StoreError(one ? QStringLiteral("%1: not changed: the store holds trigger %2, which changes rows behind its "
                                          "writes; drop it to write (reading works)")
                                .arg(EscapeText(m_path), found.first())
                         : QStringLiteral("%1: not changed: the store holds triggers %2, which change rows behind its "
                                          "writes; drop them to write (reading works)")
                               .arg(EscapeText(m_path), found.join(QStringLiteral(", "))));
}

// An inner commit only lowers the depth; nothing is durable until the outermost one succeeds.
void Store::commit()
{
    if (--m_transactionDepth > 0)
        return;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        // The error is copied first, because the ROLLBACK runs on the same query and replaces it.
        // The rollback makes sure that a failed COMMIT, on a busy store for instance, leaves no
        // transaction open.
        const QSqlError error = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        throw failure(m_path, error);
    }
}

// There are no savepoints, so an inner rollback undoes nothing by itself. The failure has to
// travel on to the outermost level, whose ROLLBACK takes back the writes of all levels together.
void Store::rollback()
{
    if (--m_transactionDepth > 0)
        return;
    // Also brings a depth that fell below zero back to 0.
    m_transactionDepth = 0;
    QSqlQuery q(database());
    q.exec(QStringLiteral("ROLLBACK"));
}

QList<TableRow> Store::tables() const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(selectFrom(StoreTable::Tables) + QString::fromUtf8(kTableOrder));
    exec(q, m_path);
    QList<TableRow> rows;
    readRows(q, m_path, [&] { rows << readTable(q, m_path); });
    return rows;
}

// The statement is prepared on first use and then kept. Once the slot is filled `sql` is not
// looked at, so a slot must be given the same text every time. If preparing fails, the slot is
// emptied and the next call tries again.
QSqlQuery &Store::cachedQuery(std::optional<QSqlQuery> &slot, const QString &sql) const
{
    if (!slot) {
        slot.emplace(database());
        slot->setForwardOnly(true);
        if (!slot->prepare(sql)) {
            // Copied before the reset destroys the query that holds it.
            const QSqlError error = slot->lastError();
            slot.reset();
            throw failure(m_path, error);
        }
    }
    return *slot;
}

// Gives nullopt when there is no such table; a row with a wrong value throws instead. The query is
// shared between calls, so FinishOnExit must release it even when the read throws.
std::optional<TableRow> Store::table(qint64 tableId) const
{
    QSqlQuery &q = cachedQuery(m_tableQuery, selectFrom(StoreTable::Tables) + QStringLiteral("WHERE TableID = ?"));
    const FinishOnExit finish{q};
    q.addBindValue(tableId);
    exec(q, m_path);
    std::optional<TableRow> row;
    // TableID is the primary key, so at most one row comes.
    readRows(q, m_path, [&] { row = readTable(q, m_path); });
    return row;
}

// The set is picked out here and not in SQL, so that one cached statement serves every FieldSet.
// Sorting is done here as well, by the same rule that kFieldOrder states in SQL.
FieldRows Store::fields(qint64 tableId, FieldSet set) const
{
    QSqlQuery &q = cachedQuery(m_fieldsQuery, selectFrom(StoreTable::Fields) + QStringLiteral("WHERE TableID = ?"));
    const FinishOnExit finish{q};
    q.addBindValue(tableId);
    exec(q, m_path);
    FieldRows rows;
    readRows(q, m_path, [&] {
        // The row is checked before the set is looked at, so a wrong value throws even in a row
        // the caller did not ask for.
        FieldRow row = readField(q, m_path);
        if (InFieldSet(row, set))
            rows << std::move(row);
    });
    std::sort(rows.begin(), rows.end(), InFieldOrder);
    return rows;
}

qint64 Store::insertTable(const TableRow &row)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const QStringList columns = insertedColumns(StoreTable::Tables);
    store_sql::prepare(q,
                       QStringLiteral("INSERT INTO TTableName (%1) VALUES (%2)")
                           .arg(columns.join(QStringLiteral(", ")),
                                QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                       m_path);
    int at = 0;
    bindRow(q, at, row, StoreTable::Tables);
    exec(q, m_path);
    requireChanged(StoreTable::Tables, Write::Insert, 1, q.numRowsAffected());
    return q.lastInsertId().toLongLong();
}

qint64 Store::insertField(const FieldRow &row)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("INSERT INTO TFieldName (%1) VALUES %2")
                  .arg(store_sql::fieldInsertColumns(), store_sql::fieldInsertValues()));
    int at = 0;
    store_sql::bindField(q, at, row, nullable(row.TableID));
    exec(q, m_path);
    requireChanged(StoreTable::Fields, Write::Insert, 1, q.numRowsAffected());
    return q.lastInsertId().toLongLong();
}

qint64 Store::addExampleTable()
{
    TableRow t;
    t.TableName = QStringLiteral("UserInfo");
    t.PackName = QStringLiteral("com.dao.user");
    t.HeadInfo = QStringLiteral("// UserInfo: example table of Orvane");
    t.ClassName = QStringLiteral("UserInfo");
    t.Desca = QStringLiteral("用户信息");
    qint64 id = 0;
    transaction([&] {
        id = insertTable(t);
        struct Col {
            const char *name, *cname, *javaType, *fieldType;
            int length;
            bool prim, nextPrim, nullable;
        };
        const Col cols[] = {
            // «ClassName»ID and «ClassName»Name are what the selection fragment reads.
            {"UserInfoID", "用户编号", "int", "NUMBER", 9, true, false, false},
            {"LoginName", "登录名", "String", "VARCHAR2", 30, false, true, false},
            {"UserInfoName", "姓名", "String", "VARCHAR2", 50, false, false, true},
            {"Age", "年龄", "int", "NUMBER", 3, false, false, false},
            {"CreateTime", "创建时间", "Timestamp", "DATE", 7, false, false, true},
        };
        qint64 seq = 1;
        for (const Col &c : cols) {
            FieldRow f;
            f.Seq = seq++;
            f.TableID = id;
            f.FieldName = QString::fromUtf8(c.name);
            f.CName = QString::fromUtf8(c.cname);
            f.JavaType = QString::fromUtf8(c.javaType);
            f.FieldType = QString::fromUtf8(c.fieldType);
            f.Length = c.length;
            f.Prim = c.prim;
            f.NextPrim = c.nextPrim;
            f.YNNull = c.nullable;
            insertField(f);
        }
    });
    return id;
}

void Store::deleteTable(qint64 tableId)
{
    transaction([&] {
        QSqlQuery q(database());
        q.prepare(QStringLiteral("DELETE FROM TFieldName WHERE TableID = ?"));
        q.addBindValue(tableId);
        exec(q, m_path);
        requireDeleted(StoreTable::Fields, "TableID", tableId);
        q.prepare(QStringLiteral("DELETE FROM TTableName WHERE TableID = ?"));
        q.addBindValue(tableId);
        exec(q, m_path);
        requireDeleted(StoreTable::Tables, "TableID", tableId);
    });
}

void Store::deleteField(qint64 id)
{
    transaction([&] {
        QSqlQuery q(database());
        q.prepare(QStringLiteral("DELETE FROM TFieldName WHERE ID = ?"));
        q.addBindValue(id);
        exec(q, m_path);
        requireDeleted(StoreTable::Fields, "ID", id);
    });
}

// SQLite keeps this value per connection, so inserts by another process do not show. It is 0 when
// this connection has inserted nothing yet.
qint64 Store::lastInsertedKey() const
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT last_insert_rowid()"));
    exec(q, m_path);
    qint64 key = -1;
    readRows(q, m_path, [&] { key = q.value(0).toLongLong(); });
    return key;
}

QString Store::sqlName(StoreTable table) { return QLatin1String(SqlName(table)); }

QString Store::tableRowsOrderBy() { return QString::fromUtf8(kTableOrder); }

QString Store::fieldRowsOrderBy() { return QString::fromUtf8(kFieldOrder); }

// The condition comes without the word WHERE: 7 gives "TableID = 7". A negative key stands for no
// table and gives a condition that no row meets.
QString Store::fieldRowsFilter(qint64 tableId)
{
    // A filter cannot bind values; the key is a number written by the store itself.
    return tableId >= 0 ? QStringLiteral("TableID = %1").arg(tableId) : QStringLiteral("0 = 1");
}

qint64 Store::copyTable(qint64 tableId)
{
    qint64 newId = 0;
    transaction([&] {
        const std::optional<TableRow> source = table(tableId);
        if (!source)
            throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(tableId).arg(EscapeText(m_path)));
        TableRow copy;
        copy.TableName = source->TableName;
        newId = insertTable(copy);
        QSqlQuery q(database());
        // The same columns, with the new table's key in place of the old one.
        const QString columns = store_sql::fieldInsertColumns();
        QString values = columns;
        values.replace(QStringLiteral("\"TableID\""), QStringLiteral("?"));
        q.prepare(QStringLiteral("INSERT INTO TFieldName (%1) SELECT %2 FROM TFieldName WHERE TableID = ? ")
                      .arg(columns, values)
                  + QString::fromUtf8(kFieldOrder));
        q.addBindValue(newId);
        q.addBindValue(tableId);
        const qint64 rows = countRows(StoreTable::Fields, "TableID", tableId);
        exec(q, m_path);
        requireChanged(StoreTable::Fields, Write::Insert, rows, q.numRowsAffected());
    });
    return newId;
}

QString DefaultStorePath()
{
    const QString fileName = QStringLiteral("Orvane.mdb");
    const QString appDir = QCoreApplication::applicationDirPath();
    const QFileInfo dirInfo(appDir);
    // An installed program (its prefix holds share/orvane) keeps no store among the programs,
    // also where it could (root in /usr/bin).
    const bool installed = QFileInfo(QDir(appDir).filePath(QStringLiteral("../share/orvane"))).isDir();
    if (!installed && (QFileInfo::exists(QDir(appDir).filePath(fileName)) || dirInfo.isWritable()))
        return QDir(appDir).filePath(fileName);
    // The same folder for the window and orvane-gen, whatever organisation each names.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Orvane");
    // The window used to keep its store one folder deeper; a store found only there is still
    // the user's.
    const QString earlier = QDir(dataDir).filePath(QStringLiteral("Orvane/") + fileName);
    if (!QFileInfo::exists(QDir(dataDir).filePath(fileName)) && QFileInfo::exists(earlier))
        return earlier;
    QDir().mkpath(dataDir);
    return QDir(dataDir).filePath(fileName);
}

Store::ReadSnapshot::ReadSnapshot(const Store &store) : m_store(store)
{
    QSqlQuery q(store.database());
    if (!q.exec(QStringLiteral("BEGIN")))
        throw store.errorFrom(q.lastError());
    m_open = true;
    // The transaction takes its snapshot at the first read, so read now.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        const QSqlError error = q.lastError();
        release();
        throw m_store.errorFrom(error);
    }
    // Every read in this snapshot may go through the index: it is known to be sound first.
    try {
        store.checkIndexAgreement();
    } catch (...) {
        release();
        throw;
    }
}

Store::ReadSnapshot::~ReadSnapshot() { release(); }

// Does its work at most once, as m_open is cleared first. Nothing was written through the
// snapshot, so COMMIT merely ends the read; its result is not looked at, since the destructor,
// which calls this, must not throw.
void Store::ReadSnapshot::release()
{
    if (!m_open)
        return;
    m_open = false;
    QSqlQuery q(m_store.database());
    q.exec(QStringLiteral("COMMIT"));
}

} // namespace orvane
