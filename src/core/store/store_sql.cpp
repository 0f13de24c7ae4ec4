// How the store reports what SQLite said, and the statement helpers its files share.
#include "store/store.h"
#include "store/store_sql.h"
#include "text/text.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sys/statvfs.h>

namespace orvane {

namespace {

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

// Why no file can be made beside the store, when its file system says so: a change writes its
// journal there, and SQLite then only says it cannot open a file.
QString noRoomBeside(const QString &path)
{
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &fs) != 0)
        return QString();
    if (fs.f_favail == 0 && fs.f_files > 0)
        return QStringLiteral("the file system has no free inodes");
    if (fs.f_bavail == 0)
        return QStringLiteral("no space left on the file system");
    return QString();
}

} // namespace

namespace store_sql {

StoreError failure(const QString &path, const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    QString reason = error.databaseText();
    if (reason.isEmpty())
        reason = error.driverText().isEmpty() ? QStringLiteral("unknown error") : error.driverText();
    switch (code & 0xff) {
    case kBusy:
    case kLocked:
        return StoreError(QStringLiteral("%1 is locked by another program; try again").arg(EscapeText(path)));
    case kCorrupt:
        return StoreError(QStringLiteral("%1: the store is damaged (%2)").arg(EscapeText(path), reason));
    case kNotADatabase:
        return StoreError(QStringLiteral("%1: not an Orvane store (%2)").arg(EscapeText(path), reason));
    case kReadOnly:
    case kIoError:
    case kCantOpen:
        if (needsRecovery(path)) {
            if (code == kReadOnlyRollback)
                return StoreError(QStringLiteral("%1 needs recovery from an interrupted write, but the file is "
                                                 "read-only; make it writable and try again")
                                      .arg(EscapeText(path)));
            if (code == kReadOnlyDirectory || !QFileInfo(QFileInfo(path).absolutePath()).isWritable())
                return StoreError(QStringLiteral("%1 needs recovery from an interrupted write, but its folder is "
                                                 "read-only; make the folder writable and try again")
                                      .arg(EscapeText(path)));
        }
        // A change writes its journal beside the file, which a read-only folder refuses.
        if (code == kReadOnlyDirectory)
            return StoreError(QStringLiteral("%1: cannot change the store: its folder is read-only; make the folder "
                                             "writable and try again")
                                  .arg(EscapeText(path)));
        if ((code & 0xff) == kCantOpen && QFileInfo(path).isFile()) {
            const QString why = noRoomBeside(path);
            if (!why.isEmpty())
                return StoreError(QStringLiteral("%1: cannot create the journal %2 beside the store: %3")
                                      .arg(EscapeText(path), EscapeText(path + QStringLiteral("-journal")), why));
        }
        if ((code & 0xff) == kReadOnly)
            return StoreError(QStringLiteral("%1: the store is read-only (%2)").arg(EscapeText(path), reason));
        break;
    }
    return StoreError(QStringLiteral("%1: %2").arg(EscapeText(path), reason));
}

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

} // namespace store_sql

// Every message stays one line, its control characters escaped as all messages escape them.
StoreError::StoreError(const QString &message) : StoreError(EscapeControls(message), OneLine{}) {}

StoreError::StoreError(QString oneLined, OneLine)
    : std::runtime_error(oneLined.toStdString()), m_message(std::move(oneLined))
{
}

} // namespace orvane
