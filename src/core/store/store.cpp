#include "store/store.h"
#include "store/store_sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QRandomGenerator>
#include <QUuid>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvane {

namespace {

// The schema. STRICT makes the integer columns refuse text; the named CHECKs make
// the store itself refuse too-long texts and flags other than 0/1, with a readable message.
// Opening compares a store's schema with this text, so it is never reformatted: a store keeps
// the text it was made with.
struct SchemaObject {
    const char *type;
    const char *name;
    const char *sql;
};
const SchemaObject kSchema[] = {
    {"table", "TTableName", R"(CREATE TABLE TTableName (
    TableID   INTEGER PRIMARY KEY AUTOINCREMENT,
    TableName TEXT CONSTRAINT "TableName: at most 50 characters" CHECK (length(TableName) <= 50),
    PackName  TEXT CONSTRAINT "PackName: at most 50 characters" CHECK (length(PackName) <= 50),
    HeadInfo  TEXT CONSTRAINT "HeadInfo: at most 255 characters" CHECK (length(HeadInfo) <= 255),
    ClassName TEXT CONSTRAINT "ClassName: at most 50 characters" CHECK (length(ClassName) <= 50),
    Desca     TEXT CONSTRAINT "Desca: at most 50 characters" CHECK (length(Desca) <= 50)
) STRICT)"},
    {"table", "TFieldName", R"(CREATE TABLE TFieldName (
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
) STRICT)"},
    {"index", "TFieldName_TableID", "CREATE INDEX TFieldName_TableID ON TFieldName (TableID, Seq)"},
};

// The statements that take a store from version i to version i + 1, at index i. Version 0 is a
// store of the first Orvane, which stamped nothing: with exactly the schema above it only needs
// its stamp.
const QList<QStringList> kUpgrades = {
    {},
};
static_assert(Store::kSchemaVersion == 1, "a new schema version needs its upgrade in kUpgrades");

// How a column's values are read: anything else in the file is an error, never converted.
enum class Kind {
    Key,   // the row's INTEGER PRIMARY KEY
    Int32, // an integer of 32 bits, or NULL
    Flag,  // 0 or 1, or NULL (false)
    Text,  // text, or NULL (empty)
};
struct Column {
    const char *name;
    Kind kind;
};
const Column kTableColumns[] = {
    {"TableID", Kind::Key},   {"TableName", Kind::Text}, {"PackName", Kind::Text},
    {"HeadInfo", Kind::Text}, {"ClassName", Kind::Text}, {"Desca", Kind::Text},
};
const Column kFieldColumns[] = {
    {"ID", Kind::Key},          {"Seq", Kind::Int32},      {"TableID", Kind::Int32},  {"FieldName", Kind::Text},
    {"FieldType", Kind::Text},  {"JavaType", Kind::Text},  {"Prim", Kind::Flag},      {"Length", Kind::Int32},
    {"NextPrim", Kind::Flag},   {"YNNull", Kind::Flag},    {"CName", Kind::Text},     {"FKey", Kind::Flag},
    {"Desca", Kind::Text},      {"Default", Kind::Text},
};

template <std::size_t N> QString selectFrom(const char *table, const Column (&columns)[N])
{
    QStringList names;
    for (const Column &c : columns)
        names << QLatin1Char('"') + QLatin1String(c.name) + QLatin1Char('"');
    return QStringLiteral("SELECT %1 FROM %2 ").arg(names.join(QStringLiteral(", ")), QLatin1String(table));
}

// The field order, everywhere fields are read or copied.
const char *const kFieldOrder = "ORDER BY Seq ASC NULLS FIRST, ID";
const char *const kTableOrder = "ORDER BY TableID";

// SQLite's result codes (sqlite3.h), as the driver reports them: extended codes, whose low byte
// is the primary code.
enum : int {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kCantOpen = 14,
    kNotADatabase = 26,
    kReadOnlyRollback = kReadOnly | (3 << 8),
    kReadOnlyDirectory = kReadOnly | (6 << 8),
};

// A store whose last write was interrupted keeps a journal beside it, which the next reader
// must play back.
bool needsRecovery(const QString &path)
{
    const QFileInfo journal(path + QStringLiteral("-journal"));
    return journal.exists() && journal.size() > 0;
}

// The message for an error SQLite reported on the store at `path`: what happened in this
// program's words, with SQLite's own words where they help; never the driver's phrases.
StoreError failure(const QString &path, const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    QString reason = error.databaseText();
    if (reason.isEmpty())
        reason = error.driverText().isEmpty() ? QStringLiteral("unknown error") : error.driverText();
    switch (code & 0xff) {
    case kBusy:
    case kLocked:
        return StoreError(QStringLiteral("%1 is locked by another program; try again").arg(path));
    case kCorrupt:
        return StoreError(QStringLiteral("%1: the store is damaged (%2)").arg(path, reason));
    case kNotADatabase:
        return StoreError(QStringLiteral("%1: not an Orvane store (%2)").arg(path, reason));
    case kReadOnly:
    case kIoError:
    case kCantOpen:
        if (needsRecovery(path)) {
            if (code == kReadOnlyRollback)
                return StoreError(QStringLiteral("%1 needs recovery from an interrupted write, but the file is "
                                                 "read-only; make it writable and try again")
                                      .arg(path));
            if (code == kReadOnlyDirectory || !QFileInfo(QFileInfo(path).absolutePath()).isWritable())
                return StoreError(QStringLiteral("%1 needs recovery from an interrupted write, but its folder is "
                                                 "read-only; make the folder writable and try again")
                                      .arg(path));
        }
        // A change writes its journal beside the file, which a read-only folder refuses.
        if (code == kReadOnlyDirectory)
            return StoreError(QStringLiteral("%1: cannot change the store: its folder is read-only; make the folder "
                                             "writable and try again")
                                  .arg(path));
        if ((code & 0xff) == kReadOnly)
            return StoreError(QStringLiteral("%1: the store is read-only (%2)").arg(path, reason));
        break;
    }
    return StoreError(QStringLiteral("%1: %2").arg(path, reason));
}

// Steps through a query's rows; a row that cannot be read is an error, never the end of the rows.
template <typename OnRow> void readRows(QSqlQuery &q, const QString &path, OnRow &&onRow)
{
    while (q.next())
        onRow();
    if (q.lastError().isValid())
        throw failure(path, q.lastError());
}

// A prepared query kept for reuse lets go of its rows (and its read lock) however the read ends.
struct FinishOnExit {
    QSqlQuery &query;
    ~FinishOnExit() { query.finish(); }
};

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
    StrictRow(const QSqlQuery &q, const QString &path, const char *table, const Column *columns)
        : m_q(q), m_path(path), m_table(table), m_columns(columns)
    {
        m_key = checked(0).toLongLong();
    }

    qint64 key() const { return m_key; }
    QString text(int i) const
    {
        const QVariant v = checked(i);
        return v.isNull() ? QString() : v.toString();
    }
    std::optional<qint64> integer(int i) const
    {
        const QVariant v = checked(i);
        return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
    }
    bool flag(int i) const { return checked(i).toLongLong() == 1; }

private:
    QVariant checked(int i) const
    {
        const QVariant v = m_q.value(i);
        const Kind kind = m_columns[i].kind;
        if (v.isNull()) {
            if (kind == Kind::Key)
                wrong(i, QStringLiteral("nothing"), QStringLiteral("an integer"));
            return QVariant();
        }
        if (kind == Kind::Text) {
            if (v.typeId() != QMetaType::QString)
                wrong(i, typeOf(v), QStringLiteral("text"));
            return v;
        }
        if (v.typeId() != QMetaType::LongLong)
            wrong(i, typeOf(v), QStringLiteral("an integer"));
        const qint64 n = v.toLongLong();
        if (kind == Kind::Int32 && (n < INT32_MIN || n > INT32_MAX))
            wrong(i, typeOf(v), QStringLiteral("a 32-bit integer"));
        if (kind == Kind::Flag && n != 0 && n != 1)
            wrong(i, typeOf(v), QStringLiteral("0 or 1"));
        return v;
    }

    [[noreturn]] void wrong(int i, const QString &found, const QString &expected) const
    {
        const QString row = i == 0 ? QStringLiteral("a row") : QStringLiteral("row %1 %2").arg(QLatin1String(m_columns[0].name)).arg(m_key);
        throw StoreError(QStringLiteral("%1: wrong value in %2 %3, column %4: %5 where %6 belongs")
                             .arg(m_path, QLatin1String(m_table), row, QLatin1String(m_columns[i].name), found, expected));
    }

    const QSqlQuery &m_q;
    const QString &m_path;
    const char *m_table;
    const Column *m_columns;
    qint64 m_key = 0;
};

FieldRow readField(const QSqlQuery &q, const QString &path)
{
    const StrictRow v(q, path, "TFieldName", kFieldColumns);
    FieldRow r;
    r.ID = v.key();
    r.Seq = v.integer(1);
    r.TableID = v.integer(2);
    r.FieldName = v.text(3);
    r.FieldType = v.text(4);
    r.JavaType = v.text(5);
    r.Prim = v.flag(6);
    r.Length = v.integer(7);
    r.NextPrim = v.flag(8);
    r.YNNull = v.flag(9);
    r.CName = v.text(10);
    r.FKey = v.flag(11);
    r.Desca = v.text(12);
    r.Default = v.text(13);
    return r;
}

TableRow readTable(const QSqlQuery &q, const QString &path)
{
    const StrictRow v(q, path, "TTableName", kTableColumns);
    TableRow t;
    t.TableID = v.key();
    t.TableName = v.text(1);
    t.PackName = v.text(2);
    t.HeadInfo = v.text(3);
    t.ClassName = v.text(4);
    t.Desca = v.text(5);
    return t;
}

// Control and format characters (line breaks, ESC, DEL, bidirectional overrides, zero-width
// characters) written as escapes, so that a message stays one line and shows what it names.
QString oneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pair)
            u = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            if (u == '\n')
                out += QStringLiteral("\\n");
            else if (u == '\r')
                out += QStringLiteral("\\r");
            else if (u == '\t')
                out += QStringLiteral("\\t");
            else
                out += QStringLiteral("\\u{") + QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0'))
                       + QLatin1Char('}');
            break;
        default:
            out += text.at(i);
            if (pair)
                out += text.at(i + 1);
        }
        if (pair)
            ++i;
    }
    return out;
}

} // namespace

namespace store_sql {

QVariant nullable(const std::optional<qint64> &v) { return v ? QVariant(*v) : QVariant(); }

void prepare(QSqlQuery &q, const QString &sql, const QString &path)
{
    if (!q.prepare(sql))
        throw failure(path, q.lastError());
}

void exec(QSqlQuery &q, const QString &path)
{
    if (!q.exec())
        throw failure(path, q.lastError());
}

QString fieldInsertColumns()
{
    QStringList names;
    for (const Column &c : kFieldColumns)
        if (c.kind != Kind::Key)
            names << QLatin1Char('"') + QLatin1String(c.name) + QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

void bindField(QSqlQuery &q, int &at, const FieldRow &f, const QVariant &tableId)
{
    q.bindValue(at++, nullable(f.Seq));
    q.bindValue(at++, tableId);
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

} // namespace store_sql

using store_sql::exec;
using store_sql::nullable;

StoreError::StoreError(const QString &message) : StoreError(oneLine(message), OneLine{}) {}

StoreError::StoreError(QString oneLined, OneLine)
    : std::runtime_error(oneLined.toStdString()), m_message(std::move(oneLined))
{
}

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

StoreError Store::errorFrom(const QSqlError &error) const { return failure(m_path, error); }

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
        throw failure(path, db.lastError());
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
    store->verifyOrUpgrade();
    return store;
}

std::unique_ptr<Store> Store::create(const QString &path, bool withExample)
{
    auto exists = [&] {
        return StoreError(QStringLiteral("%1: file exists already; not overwritten").arg(path));
    };
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        throw exists();
    // The store is made under a name of its own beside PATH and put there only when complete,
    // never over a file: another program creating PATH meanwhile keeps its file, and a killed
    // init leaves no half-made store at PATH.
    QByteArray building;
    for (int attempt = 0;; ++attempt) {
        building = QFile::encodeName(path) + ".orvane-new-"
                   + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        const int fd = ::open(building.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            break;
        }
        if (errno != EEXIST || attempt == 100)
            throw StoreError(QStringLiteral("%1: cannot create the store: %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    const QString buildingPath = QFile::decodeName(building);
    try {
        // Messages name PATH: the other name is this function's own.
        const QString name = newConnectionName();
        std::unique_ptr<Store> store(new Store(path, name));
        openConnection(buildingPath, name, false);
        store->transaction([&] {
            store->createSchema();
            store->stamp();
            if (withExample)
                store->addExampleTable();
        });
    } catch (...) {
        QFile::remove(buildingPath);
        QFile::remove(buildingPath + QStringLiteral("-journal"));
        throw;
    }
    // A hard link never replaces a file.
    const QByteArray target = QFile::encodeName(path);
    int error = ::link(building.constData(), target.constData()) == 0 ? 0 : errno;
    // Where the file system has no hard links, a rename that refuses to replace.
    if (error != 0 && error != EEXIST)
        error = ::syscall(SYS_renameat2, AT_FDCWD, building.constData(), AT_FDCWD, target.constData(),
                          1u /* RENAME_NOREPLACE */)
                        == 0
                    ? 0
                    : errno;
    ::unlink(building.constData());
    if (error == EEXIST)
        throw exists();
    if (error)
        throw StoreError(QStringLiteral("%1: cannot create the store: %2")
                             .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    return open(path);
}

void Store::createSchema()
{
    QSqlQuery q(database());
    for (const SchemaObject &o : kSchema) {
        if (!q.exec(QString::fromUtf8(o.sql)))
            throw failure(m_path, q.lastError());
    }
}

void Store::stamp()
{
    // PRAGMA takes no bound values; both numbers are this program's constants.
    QSqlQuery q(database());
    for (const QString &statement : {QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId),
                                     QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)}) {
        if (!q.exec(statement))
            throw failure(m_path, q.lastError());
    }
}

qint64 Store::pragma(const char *name) const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
    exec(q, m_path);
    qint64 value = 0;
    readRows(q, m_path, [&] { value = q.value(0).toLongLong(); });
    return value;
}

QString Store::schemaDifference() const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    exec(q, m_path);
    QHash<QString, QPair<QString, QString>> found;
    readRows(q, m_path, [&] { found.insert(q.value(1).toString(), {q.value(0).toString(), q.value(2).toString()}); });
    // Objects of the user's own (a trigger, an index) are left alone: they change no read.
    for (const SchemaObject &o : kSchema) {
        const auto it = found.constFind(QLatin1String(o.name));
        if (it == found.constEnd())
            return QStringLiteral("%1 %2 is missing").arg(QLatin1String(o.type), QLatin1String(o.name));
        if (it->first != QLatin1String(o.type) || it->second != QString::fromUtf8(o.sql))
            return QStringLiteral("%1 %2 is not as Orvane makes it").arg(QLatin1String(o.type), QLatin1String(o.name));
    }
    return QString();
}

void Store::requireSchema() const
{
    const QString difference = schemaDifference();
    if (!difference.isEmpty())
        throw StoreError(QStringLiteral("%1: not an Orvane store (%2)").arg(m_path, difference));
}

void Store::verifyOrUpgrade()
{
    // The first real access: a file that is not SQLite, is locked or needs recovery fails here.
    const qint64 id = pragma("application_id");
    const qint64 version = pragma("user_version");
    if (id == 0 && version == 0) {
        // Made by the first Orvane, which stamped nothing, if the schema is exactly ours.
        requireSchema();
        upgrade(0);
        return;
    }
    if (id != kApplicationId)
        throw StoreError(QStringLiteral("%1: not an Orvane store (application id %2 is another program's)")
                             .arg(m_path)
                             .arg(id));
    if (version > kSchemaVersion)
        throw StoreError(QStringLiteral("%1: made by a newer Orvane (store version %2; this program reads up to "
                                        "version %3); not opened")
                             .arg(m_path)
                             .arg(version)
                             .arg(kSchemaVersion));
    if (version < 0)
        throw StoreError(QStringLiteral("%1: not an Orvane store (store version %2)").arg(m_path).arg(version));
    if (version < kSchemaVersion)
        upgrade(version);
    else
        requireSchema();
}

void Store::upgrade(qint64 fromVersion)
{
    // Said as what it is: the command only meant to read, and the stamp cannot be written.
    if (!QFileInfo(m_path).isWritable())
        throw StoreError(QStringLiteral("%1: needs an upgrade from store version %2, but the file is read-only; make it "
                                        "writable and try again")
                             .arg(m_path)
                             .arg(fromVersion));
    QString backup;
    try {
        transaction([&] {
            // Under the write lock: another program may have upgraded the store meanwhile.
            if (pragma("application_id") == kApplicationId && pragma("user_version") == kSchemaVersion) {
                requireSchema();
                return;
            }
            // A damaged store is left as it is.
            checkIntegrity();
            backup = backUp(fromVersion);
            QSqlQuery q(database());
            bool changed = false;
            for (qint64 v = fromVersion; v < kSchemaVersion; ++v)
                for (const QString &statement : kUpgrades[v]) {
                    if (!q.exec(statement))
                        throw failure(m_path, q.lastError());
                    changed = true;
                }
            stamp();
            // A first Orvane's store had its schema checked before: unless a statement changed it,
            // the check would only repeat.
            if (changed || fromVersion > 0)
                requireSchema();
        });
    } catch (...) {
        // Nothing changed: the copy would only be clutter.
        if (!backup.isEmpty())
            QFile::remove(backup);
        throw;
    }
}

// Copies the store's file byte for byte while the write lock keeps every other program from
// changing it; returns the copy's name. Never overwrites a file or writes through a link.
QString Store::backUp(qint64 version) const
{
    QString target = QStringLiteral("%1.version-%2.bak").arg(m_path).arg(version);
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = QStringLiteral("%1.version-%2-%3.bak").arg(m_path).arg(version).arg(n);
    auto fail = [&](const QString &file) {
        throw StoreError(QStringLiteral("%1: needs an upgrade from store version %2, but the copy kept before it "
                                        "cannot be made (%3: %4); nothing changed")
                             .arg(m_path)
                             .arg(version)
                             .arg(file, QString::fromLocal8Bit(std::strerror(errno))));
    };
    const int in = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        fail(m_path);
    struct stat st {};
    ::fstat(in, &st);
    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           st.st_mode & 0666);
    if (out < 0) {
        const int saved = errno;
        ::close(in);
        errno = saved;
        fail(target);
    }
    bool ok = true;
    QString failedFile;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            failedFile = m_path;
            break;
        }
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                failedFile = target;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    if (ok && ::fsync(out) != 0) {
        ok = false;
        failedFile = target;
    }
    const int saved = errno;
    ::close(in);
    if (::close(out) != 0 && ok) {
        ok = false;
        failedFile = target;
    }
    if (!ok) {
        QFile::remove(target);
        errno = saved ? saved : errno;
        fail(failedFile);
    }
    return target;
}

void Store::checkIntegrity() const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("PRAGMA quick_check"));
    exec(q, m_path);
    QStringList problems;
    readRows(q, m_path, [&] {
        const QString line = q.value(0).toString();
        if (line != QLatin1String("ok") && !line.startsWith(QLatin1String("*** ")) && problems.size() < 3)
            problems << line;
    });
    if (!problems.isEmpty())
        throw StoreError(QStringLiteral("%1: the store is damaged (%2)").arg(m_path, problems.join(QStringLiteral("; "))));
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
        throw failure(m_path, q.lastError());
    }
}

void Store::commit()
{
    if (--m_transactionDepth > 0)
        return;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        throw failure(m_path, error);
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

QList<TableRow> Store::tables() const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(selectFrom("TTableName", kTableColumns) + QString::fromUtf8(kTableOrder));
    exec(q, m_path);
    QList<TableRow> rows;
    readRows(q, m_path, [&] { rows << readTable(q, m_path); });
    return rows;
}

QSqlQuery &Store::cachedQuery(std::optional<QSqlQuery> &slot, const QString &sql) const
{
    if (!slot) {
        slot.emplace(database());
        slot->setForwardOnly(true);
        if (!slot->prepare(sql)) {
            const QSqlError error = slot->lastError();
            slot.reset();
            throw failure(m_path, error);
        }
    }
    return *slot;
}

std::optional<TableRow> Store::table(qint64 tableId) const
{
    QSqlQuery &q = cachedQuery(m_tableQuery, selectFrom("TTableName", kTableColumns) + QStringLiteral("WHERE TableID = ?"));
    const FinishOnExit finish{q};
    q.addBindValue(tableId);
    exec(q, m_path);
    std::optional<TableRow> row;
    readRows(q, m_path, [&] { row = readTable(q, m_path); });
    return row;
}

FieldRows Store::fields(qint64 tableId, FieldSet set) const
{
    QSqlQuery &q = cachedQuery(m_fieldsQuery, selectFrom("TFieldName", kFieldColumns)
                                                     + QStringLiteral("WHERE TableID = ? ") + QString::fromUtf8(kFieldOrder));
    const FinishOnExit finish{q};
    q.addBindValue(tableId);
    exec(q, m_path);
    FieldRows rows;
    readRows(q, m_path, [&] {
        FieldRow row = readField(q, m_path);
        if (InFieldSet(row, set))
            rows << std::move(row);
    });
    return rows;
}

qint64 Store::insertTable(const TableRow &row)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    store_sql::prepare(q,
                       QStringLiteral("INSERT INTO TTableName (TableName, PackName, HeadInfo, ClassName, Desca) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       m_path);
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
    q.prepare(QStringLiteral("INSERT INTO TFieldName (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(store_sql::fieldInsertColumns()));
    int at = 0;
    store_sql::bindField(q, at, row, nullable(row.TableID));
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
    qint64 key = -1;
    readRows(q, m_path, [&] { key = q.value(0).toLongLong(); });
    return key;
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
        // The same columns, with the new table's key in place of the old one.
        const QString columns = store_sql::fieldInsertColumns();
        QString values = columns;
        values.replace(QStringLiteral("\"TableID\""), QStringLiteral("?"));
        q.prepare(QStringLiteral("INSERT INTO TFieldName (%1) SELECT %2 FROM TFieldName WHERE TableID = ? ")
                      .arg(columns, values)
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
        throw store.errorFrom(q.lastError());
    m_open = true;
    // The transaction takes its snapshot at the first read, so read now.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        const QSqlError error = q.lastError();
        release();
        throw m_store.errorFrom(error);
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
