// The store's schema, and how a file becomes an open store: created new, or checked and
// upgraded from an older version after a copy of it is kept.
#include "store/store.h"
#include "store/store_sql.h"
#include "text/text.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvane {

using store_sql::exec;
using store_sql::failure;
using store_sql::readRows;

namespace {

// One object of the schema, as sqlite_master holds it.
struct SchemaObject {
    QString type;
    QString name;
    QString sql;
};

// A column's definition in the layout every store carries: its name in a field of ten, then its
// type and its named CHECK.
QString ColumnDefinition(const StoreColumn &c)
{
    const QString name = QLatin1String(c.name);
    // DEFAULT is an SQL keyword.
    const QString sqlName = name == QLatin1String("Default") ? QLatin1Char('"') + name + QLatin1Char('"') : name;
    QString line = sqlName.leftJustified(10);
    switch (c.kind) {
    case ColumnKind::Key:
        line += QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        break;
    case ColumnKind::Int32:
        line += c.narrowed() ? QStringLiteral("INTEGER CONSTRAINT \"%1: an integer from %3 to %4\" CHECK (%2 BETWEEN %3 AND %4)")
                                   .arg(name, sqlName)
                                   .arg(c.min)
                                   .arg(c.max)
                             : QStringLiteral("INTEGER CONSTRAINT \"%1: a 32-bit integer\" CHECK (%2 BETWEEN -2147483648 AND "
                                              "2147483647)")
                                   .arg(name, sqlName);
        break;
    case ColumnKind::Flag:
        line += QStringLiteral("INTEGER CONSTRAINT \"%1: true or false\" CHECK (%2 IN (0, 1))").arg(name, sqlName);
        break;
    case ColumnKind::Text:
        line += QStringLiteral("TEXT CONSTRAINT \"%1: at most %3 characters\" CHECK (length(%2) <= %3)")
                    .arg(name, sqlName)
                    .arg(c.maxChars);
        break;
    }
    return line;
}

// The CREATE TABLE of a store table as a store of `version` carries it: the first version's
// columns each on its own line, and each column added since where SQLite's ADD COLUMN puts it,
// before the closing parenthesis, so that a new store and an upgraded one carry the same text.
QString CreateTable(StoreTable table, qint64 version)
{
    QStringList lines;
    QString added;
    for (const StoreColumn &c : StoreColumns(table)) {
        if (c.since == 1)
            lines << QStringLiteral("    ") + ColumnDefinition(c);
        else if (c.since <= version)
            added += QStringLiteral(", ") + ColumnDefinition(c);
    }
    return QStringLiteral("CREATE TABLE %1 (\n%2\n%3) STRICT")
        .arg(QLatin1String(SqlName(table)), lines.join(QStringLiteral(",\n")), added);
}

// The schema of a store of `version`. STRICT makes the integer columns refuse text; the named
// CHECKs make the store itself refuse too-long texts, integers out of their range and flags
// other than 0/1, with a readable message. Opening compares a store's schema with this text, so
// it is never reformatted: a store keeps the text it was made with.
QList<SchemaObject> Schema(qint64 version = Store::kSchemaVersion)
{
    return {
        {QStringLiteral("table"), QLatin1String(SqlName(StoreTable::Tables)), CreateTable(StoreTable::Tables, version)},
        {QStringLiteral("table"), QLatin1String(SqlName(StoreTable::Fields)), CreateTable(StoreTable::Fields, version)},
        {QStringLiteral("index"), QStringLiteral("TFieldName_TableID"),
         QStringLiteral("CREATE INDEX TFieldName_TableID ON TFieldName (TableID, Seq)")},
    };
}

// The statements that take a store from version i to version i + 1, at index i. Version 0 is a
// store of the first Orvane, which stamped nothing: with exactly the first version's schema it
// only needs its stamp. Later versions add the columns that came with them.
QList<QStringList> Upgrades()
{
    QList<QStringList> upgrades(Store::kSchemaVersion);
    for (const StoreTable table : {StoreTable::Tables, StoreTable::Fields})
        for (const StoreColumn &c : StoreColumns(table))
            if (c.since > 1)
                upgrades[c.since - 1] << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                             .arg(QLatin1String(SqlName(table)), ColumnDefinition(c));
    return upgrades;
}
static_assert(Store::kSchemaVersion == 2, "a new schema version needs its columns (columns.h) or its upgrade");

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
        throw StoreError(QStringLiteral("%1: no such store file").arg(EscapeText(path)));
    if (!info.isFile())
        throw StoreError(QStringLiteral("%1: not a file").arg(EscapeText(path)));
    const QString name = newConnectionName();
    std::unique_ptr<Store> store(new Store(path, name));
    openConnection(path, name, false);
    store->verifyOrUpgrade();
    return store;
}

std::unique_ptr<Store> Store::create(const QString &path, bool withExample)
{
    auto exists = [&] {
        return StoreError(QStringLiteral("%1: file exists already; not overwritten").arg(EscapeText(path)));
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
                                 .arg(EscapeText(path), QString::fromLocal8Bit(std::strerror(errno))));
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
                             .arg(EscapeText(path), QString::fromLocal8Bit(std::strerror(error))));
    return open(path);
}

void Store::copyAsVersion(const QString &target, qint64 version) const
{
    if (version < 1 || version > kSchemaVersion)
        throw StoreError(QStringLiteral("%1: no store version %2 to copy to").arg(EscapeText(m_path)).arg(version));
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        throw StoreError(QStringLiteral("%1: file exists already; not overwritten").arg(EscapeText(target)));
    {
        QSqlQuery q(database());
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(target);
        exec(q, m_path);
    }
    try {
        const QString name = newConnectionName();
        std::unique_ptr<Store> copy(new Store(target, name));
        openConnection(target, name, false);
        copy->transaction([&] {
            // SQLite's DROP COLUMN cuts the column out of the CREATE TABLE text, which gives back
            // the earlier version's text exactly: the check below says so.
            QSqlQuery q(copy->database());
            for (const StoreTable table : {StoreTable::Tables, StoreTable::Fields})
                for (const StoreColumn &c : StoreColumns(table))
                    if (c.since > version
                        && !q.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN \"%2\"")
                                       .arg(QLatin1String(SqlName(table)), QLatin1String(c.name))))
                        throw failure(target, q.lastError());
            // PRAGMA takes no bound values; the version is a checked number.
            if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
                throw failure(target, q.lastError());
            copy->requireSchema(version);
        });
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}

void Store::createSchema()
{
    QSqlQuery q(database());
    for (const SchemaObject &o : Schema()) {
        if (!q.exec(o.sql))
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

QString Store::schemaDifference(qint64 version) const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    exec(q, m_path);
    QHash<QString, QPair<QString, QString>> found;
    readRows(q, m_path, [&] { found.insert(q.value(1).toString(), {q.value(0).toString(), q.value(2).toString()}); });
    // Objects of the user's own (a trigger, an index) are left alone: they change no read.
    for (const SchemaObject &o : Schema(version)) {
        const auto it = found.constFind(o.name);
        if (it == found.constEnd())
            return QStringLiteral("%1 %2 is missing").arg(o.type, o.name);
        if (it->first != o.type || it->second != o.sql)
            return QStringLiteral("%1 %2 is not as Orvane makes it").arg(o.type, o.name);
    }
    return QString();
}

void Store::requireSchema(qint64 version) const
{
    const QString difference = schemaDifference(version);
    if (!difference.isEmpty())
        throw StoreError(QStringLiteral("%1: not an Orvane store (%2)").arg(EscapeText(m_path), difference));
}

void Store::verifyOrUpgrade()
{
    // The first real access: a file that is not SQLite, is locked or needs recovery fails here.
    const qint64 id = pragma("application_id");
    const qint64 version = pragma("user_version");
    if (id == 0 && version == 0) {
        // Made by the first Orvane, which stamped nothing, if the schema is exactly its own.
        requireSchema(1);
        upgrade(0);
        return;
    }
    if (id != kApplicationId)
        throw StoreError(QStringLiteral("%1: not an Orvane store (application id %2 is another program's)")
                             .arg(EscapeText(m_path))
                             .arg(id));
    if (version > kSchemaVersion)
        throw StoreError(QStringLiteral("%1: made by a newer Orvane (store version %2; this program reads up to "
                                        "version %3); not opened")
                             .arg(EscapeText(m_path))
                             .arg(version)
                             .arg(kSchemaVersion));
    if (version < 0)
        throw StoreError(QStringLiteral("%1: not an Orvane store (store version %2)").arg(EscapeText(m_path)).arg(version));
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
                             .arg(EscapeText(m_path))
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
            const QList<QStringList> upgrades = Upgrades();
            for (qint64 v = fromVersion; v < kSchemaVersion; ++v)
                for (const QString &statement : upgrades[v]) {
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
                             .arg(EscapeText(m_path))
                             .arg(version)
                             .arg(EscapeText(file), QString::fromLocal8Bit(std::strerror(errno))));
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
        throw StoreError(QStringLiteral("%1: the store is damaged (%2)").arg(EscapeText(m_path), problems.join(QStringLiteral("; "))));
    // The quick check does not compare an index with its table.
    checkIndexAgreement();
}

} // namespace orvane
