#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QVariant>

namespace orvane {

namespace {

// The schema. STRICT makes the integer columns refuse text; the named CHECKs make
// the store itself refuse too-long texts and flags other than 0/1, with a readable message.
const char *const kSchema[] = {
    R"(CREATE TABLE TTableName (
    TableID   INTEGER PRIMARY KEY AUTOINCREMENT,
    TableName TEXT CONSTRAINT "TableName: at most 50 characters" CHECK (length(TableName) <= 50),
    PackName  TEXT CONSTRAINT "PackName: at most 50 characters" CHECK (length(PackName) <= 50),
    HeadInfo  TEXT CONSTRAINT "HeadInfo: at most 255 characters" CHECK (length(HeadInfo) <= 255),
    ClassName TEXT CONSTRAINT "ClassName: at most 50 characters" CHECK (length(ClassName) <= 50),
    Desca     TEXT CONSTRAINT "Desca: at most 50 characters" CHECK (length(Desca) <= 50)
) STRICT)",
    R"(CREATE TABLE TFieldName (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    Seq       INTEGER CONSTRAINT "Seq: a 32-bit integer" CHECK (Seq BETWEEN -2147483648 AND 2147483647),
    TableID   INTEGER CONSTRAINT "TableID: a 32-bit integer" CHECK (TableID BETWEEN -2147483648 AND 2147483647),
    FieldName TEXT CONSTRAINT "FieldName: at most 50 characters" CHECK (length(FieldName) <= 50),
    FieldType TEXT CONSTRAINT "FieldType: at most 50 characters" CHECK (length(FieldType) <= 50),
    JavaType  TEXT CONSTRAINT "JavaType: at most 50 characters" CHECK (length(JavaType) <= 50),
    Prim      INTEGER CONSTRAINT "Prim: true or false" CHECK (Prim IN (0, 1)),
    Length    INTEGER CONSTRAINT "Length: a 32-bit integer" CHECK (Length BETWEEN -2147483648 AND 2147483647),
    NextPrim  INTEGER CONSTRAINT "NextPrim: true or false" CHECK (NextPrim IN (0, 1)),
    YNNull    INTEGER CONSTRAINT "YNNull: true or false" CHECK (YNNull IN (0, 1)),
    CName     TEXT CONSTRAINT "CName: at most 50 characters" CHECK (length(CName) <= 50),
    FKey      INTEGER CONSTRAINT "FKey: true or false" CHECK (FKey IN (0, 1)),
    Desca     TEXT CONSTRAINT "Desca: at most 255 characters" CHECK (length(Desca) <= 255),
    "Default" TEXT CONSTRAINT "Default: at most 50 characters" CHECK (length("Default") <= 50)
) STRICT)",
    "CREATE INDEX TFieldName_TableID ON TFieldName (TableID, Seq)",
};

const QStringList kTableColumns = {"TableID", "TableName", "PackName", "HeadInfo", "ClassName", "Desca"};
const QStringList kFieldColumns = {"ID",     "Seq",      "TableID", "FieldName", "FieldType",
                                   "JavaType", "Prim",   "Length",  "NextPrim",  "YNNull",
                                   "CName",  "FKey",     "Desca",   "Default"};

const char *const kFieldSelect =
    R"(SELECT ID, Seq, TableID, FieldName, FieldType, JavaType, Prim, Length, NextPrim, YNNull,
       CName, FKey, Desca, "Default" FROM TFieldName )";
// The field order, everywhere fields are read or copied.
const char *const kFieldOrder = "ORDER BY Seq ASC NULLS FIRST, ID";
const char *const kTableOrder = "ORDER BY TableID";

QString text(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }
bool flag(const QVariant &v) { return !v.isNull() && v.toLongLong() != 0; }
std::optional<qint64> integer(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}
QVariant nullable(const std::optional<qint64> &v) { return v ? QVariant(*v) : QVariant(); }

FieldRow readField(const QSqlQuery &q)
{
    FieldRow r;
    r.ID = q.value(0).toLongLong();
    r.Seq = integer(q.value(1));
    r.TableID = integer(q.value(2));
    r.FieldName = text(q.value(3));
    r.FieldType = text(q.value(4));
    r.JavaType = text(q.value(5));
    r.Prim = flag(q.value(6));
    r.Length = integer(q.value(7));
    r.NextPrim = flag(q.value(8));
    r.YNNull = flag(q.value(9));
    r.CName = text(q.value(10));
    r.FKey = flag(q.value(11));
    r.Desca = text(q.value(12));
    r.Default = text(q.value(13));
    return r;
}

TableRow readTable(const QSqlQuery &q)
{
    TableRow t;
    t.TableID = q.value(0).toLongLong();
    t.TableName = text(q.value(1));
    t.PackName = text(q.value(2));
    t.HeadInfo = text(q.value(3));
    t.ClassName = text(q.value(4));
    t.Desca = text(q.value(5));
    return t;
}

} // namespace

Store::Store(const QString &path, const QString &connectionName)
    : m_path(path), m_connectionName(connectionName)
{
}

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

QSqlDatabase Store::database() const { return QSqlDatabase::database(m_connectionName, false); }

namespace {

// Opens the SQLite file in read-write mode without ever creating it (mode=rw), or creates it
// (mode=rwc). The busy timeout lets a second window on the same file wait instead of failing.
void openConnection(const QString &path, const QString &name, bool create)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(create ? QStringLiteral("mode=rwc") : QStringLiteral("mode=rw"));
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw StoreError(QStringLiteral("%1: cannot open the store: %2").arg(path, db.lastError().text()));
}

QString newConnectionName() { return QStringLiteral("orvane-") + QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace

std::unique_ptr<Store> Store::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw StoreError(QStringLiteral("%1: no such store file").arg(path));
    if (!info.isFile())
        throw StoreError(QStringLiteral("%1: not a file").arg(path));
    const QString name = newConnectionName();
    std::unique_ptr<Store> store(new Store(path, name));
    openConnection(path, name, false);
    store->checkSchema();
    return store;
}

std::unique_ptr<Store> Store::create(const QString &path, bool withExample)
{
    if (QFileInfo::exists(path))
        throw StoreError(QStringLiteral("%1: file exists already; not overwritten").arg(path));
    const QString name = newConnectionName();
    std::unique_ptr<Store> store(new Store(path, name));
    openConnection(path, name, true);
    try {
        store->transaction([&] {
            store->createSchema();
            if (withExample)
                store->addExampleTable();
        });
    } catch (...) {
        store.reset();
        QFile::remove(path);
        throw;
    }
    return store;
}

void Store::createSchema()
{
    QSqlQuery q(database());
    for (const char *statement : kSchema) {
        if (!q.exec(QString::fromUtf8(statement)))
            throw StoreError(QStringLiteral("%1: %2").arg(m_path, q.lastError().text()));
    }
}

void Store::checkSchema() const
{
    QSqlDatabase db = database();
    // Reading the schema is the first real access: a file that is not SQLite fails here.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        throw StoreError(QStringLiteral("%1: not an Orvane store (%2)").arg(m_path, q.lastError().text()));
    auto columnsOf = [&](const QString &table) {
        QStringList names;
        const QSqlRecord rec = db.record(table);
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i);
        return names;
    };
    const auto has = [](const QStringList &have, const QStringList &want) {
        for (const QString &c : want)
            if (!have.contains(c, Qt::CaseInsensitive))
                return false;
        return true;
    };
    if (!has(columnsOf(QStringLiteral("TTableName")), kTableColumns)
        || !has(columnsOf(QStringLiteral("TFieldName")), kFieldColumns))
        throw StoreError(QStringLiteral("%1: not an Orvane store (tables TTableName and TFieldName are missing "
                                        "or incomplete)")
                             .arg(m_path));
}

void Store::begin()
{
    if (m_transactionDepth++ > 0)
        return;
    // IMMEDIATE takes the write lock at once, so a second process waits (busy timeout)
    // instead of failing half-way through.
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_transactionDepth = 0;
        throw StoreError(QStringLiteral("%1: cannot start a transaction: %2").arg(m_path, q.lastError().text()));
    }
}

void Store::commit()
{
    if (--m_transactionDepth > 0)
        return;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QString error = q.lastError().text();
        q.exec(QStringLiteral("ROLLBACK"));
        throw StoreError(QStringLiteral("%1: cannot commit: %2").arg(m_path, error));
    }
}

void Store::rollback()
{
    if (--m_transactionDepth > 0)
        return;
    m_transactionDepth = 0;
    QSqlQuery q(database());
    q.exec(QStringLiteral("ROLLBACK"));
}

namespace {

void exec(QSqlQuery &q, const QString &path)
{
    if (!q.exec())
        throw StoreError(QStringLiteral("%1: %2").arg(path, q.lastError().text()));
}

} // namespace

QList<TableRow> Store::tables() const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT TableID, TableName, PackName, HeadInfo, ClassName, Desca FROM TTableName ")
              + QString::fromUtf8(kTableOrder));
    exec(q, m_path);
    QList<TableRow> rows;
    while (q.next())
        rows << readTable(q);
    return rows;
}

QSqlQuery &Store::cachedQuery(std::optional<QSqlQuery> &slot, const QString &sql) const
{
    if (!slot) {
        slot.emplace(database());
        slot->setForwardOnly(true);
        if (!slot->prepare(sql)) {
            const QString error = slot->lastError().text();
            slot.reset();
            throw StoreError(QStringLiteral("%1: %2").arg(m_path, error));
        }
    }
    return *slot;
}

std::optional<TableRow> Store::table(qint64 tableId) const
{
    QSqlQuery &q = cachedQuery(m_tableQuery, QStringLiteral("SELECT TableID, TableName, PackName, HeadInfo, "
                                                            "ClassName, Desca FROM TTableName WHERE TableID = ?"));
    q.addBindValue(tableId);
    exec(q, m_path);
    std::optional<TableRow> row;
    if (q.next())
        row = readTable(q);
    q.finish();
    return row;
}

FieldRows Store::fields(qint64 tableId, FieldSet set) const
{
    QSqlQuery &q = cachedQuery(m_fieldsQuery, QString::fromUtf8(kFieldSelect) + QStringLiteral("WHERE TableID = ? ")
                                                  + QString::fromUtf8(kFieldOrder));
    q.addBindValue(tableId);
    exec(q, m_path);
    FieldRows rows;
    while (q.next()) {
        FieldRow row = readField(q);
        if (InFieldSet(row, set))
            rows << std::move(row);
    }
    q.finish();
    return rows;
}

qint64 Store::insertTable(const TableRow &row)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("INSERT INTO TTableName (TableName, PackName, HeadInfo, ClassName, Desca) "
                             "VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(row.TableName);
    q.addBindValue(row.PackName);
    q.addBindValue(row.HeadInfo);
    q.addBindValue(row.ClassName);
    q.addBindValue(row.Desca);
    exec(q, m_path);
    return q.lastInsertId().toLongLong();
}

qint64 Store::insertField(const FieldRow &row)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral(R"(INSERT INTO TFieldName (Seq, TableID, FieldName, FieldType, JavaType, Prim,
        Length, NextPrim, YNNull, CName, FKey, Desca, "Default") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"));
    q.addBindValue(nullable(row.Seq));
    q.addBindValue(nullable(row.TableID));
    q.addBindValue(row.FieldName);
    q.addBindValue(row.FieldType);
    q.addBindValue(row.JavaType);
    q.addBindValue(int(row.Prim));
    q.addBindValue(nullable(row.Length));
    q.addBindValue(int(row.NextPrim));
    q.addBindValue(int(row.YNNull));
    q.addBindValue(row.CName);
    q.addBindValue(int(row.FKey));
    q.addBindValue(row.Desca);
    q.addBindValue(row.Default);
    exec(q, m_path);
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
            {"UserID", "用户编号", "int", "NUMBER", 10, true, false, false},
            {"LoginName", "登录名", "String", "VARCHAR2", 30, false, true, false},
            {"UserName", "姓名", "String", "VARCHAR2", 50, false, false, true},
            {"Age", "年龄", "int", "NUMBER", 3, false, false, true},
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
        q.prepare(QStringLiteral("DELETE FROM TTableName WHERE TableID = ?"));
        q.addBindValue(tableId);
        exec(q, m_path);
    });
}

void Store::deleteField(qint64 id)
{
    transaction([&] {
        QSqlQuery q(database());
        q.prepare(QStringLiteral("DELETE FROM TFieldName WHERE ID = ?"));
        q.addBindValue(id);
        exec(q, m_path);
    });
}

qint64 Store::lastInsertedKey() const
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT last_insert_rowid()"));
    exec(q, m_path);
    if (!q.next())
        throw StoreError(QStringLiteral("%1: %2").arg(m_path, q.lastError().text()));
    return q.value(0).toLongLong();
}

QString Store::tableRowsOrderBy() { return QString::fromUtf8(kTableOrder); }

QString Store::fieldRowsOrderBy() { return QString::fromUtf8(kFieldOrder); }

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
            throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(tableId).arg(m_path));
        TableRow copy;
        copy.TableName = source->TableName;
        newId = insertTable(copy);
        QSqlQuery q(database());
        q.prepare(QStringLiteral(R"(INSERT INTO TFieldName (Seq, TableID, FieldName, FieldType, JavaType, Prim,
            Length, NextPrim, YNNull, CName, FKey, Desca, "Default")
            SELECT Seq, ?, FieldName, FieldType, JavaType, Prim, Length, NextPrim, YNNull, CName, FKey, Desca,
            "Default" FROM TFieldName WHERE TableID = ? )")
                  + QString::fromUtf8(kFieldOrder));
        q.addBindValue(newId);
        q.addBindValue(tableId);
        exec(q, m_path);
    });
    return newId;
}

QString DefaultStorePath()
{
    const QString fileName = QStringLiteral("Orvane.mdb");
    const QString appDir = QCoreApplication::applicationDirPath();
    const QFileInfo dirInfo(appDir);
    if (QFileInfo::exists(QDir(appDir).filePath(fileName)) || dirInfo.isWritable())
        return QDir(appDir).filePath(fileName);
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDir);
    return QDir(dataDir).filePath(fileName);
}

Store::ReadSnapshot::ReadSnapshot(const Store &store) : m_store(store)
{
    QSqlQuery q(store.database());
    if (!q.exec(QStringLiteral("BEGIN")))
        throw StoreError(QStringLiteral("%1: cannot start reading: %2").arg(store.m_path, q.lastError().text()));
    m_open = true;
    // The transaction takes its snapshot at the first read, so read now.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        const QString error = q.lastError().text();
        release();
        throw StoreError(QStringLiteral("%1: cannot start reading: %2").arg(store.m_path, error));
    }
}

Store::ReadSnapshot::~ReadSnapshot() { release(); }

void Store::ReadSnapshot::release()
{
    if (!m_open)
        return;
    m_open = false;
    QSqlQuery q(m_store.database());
    q.exec(QStringLiteral("COMMIT"));
}

} // namespace orvane
