// Whether a store may be changed, found before anything is changed.
#include "store/store.h"
#include "store/store_sql.h"
#include "text/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orvane {

namespace {

constexpr int kSqliteReadOnly = 8; // SQLITE_READONLY, the primary code of its extended codes

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// 0 when this process may use `path` so, otherwise why not (an errno).
int refusal(const QString &path, int mode)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace

StoreAccess Store::access() const
{
    // The file and its folder as the writes of this process would meet them (its effective
    // user and powers).
    const QFileInfo file(m_path);
    if (const int error = refusal(file.absoluteFilePath(), W_OK))
        return {StoreAccess::Limit::FileReadOnly,
                QStringLiteral("%1: the store is read-only: the file may not be written (%2)")
                    .arg(EscapeText(m_path), errorText(error))};
    const QString folder = file.absolutePath();
    if (const int error = refusal(folder, W_OK | X_OK))
        return {StoreAccess::Limit::FolderReadOnly,
                QStringLiteral("%1: the store is read-only: its folder %2 may not be written (%3), and SQLite writes its "
                               "journal there")
                    .arg(EscapeText(m_path), EscapeText(QDir::toNativeSeparators(folder)), errorText(error))};
    // What SQLite says: a file it opened for reading only (a read-only mount, an immutable file)
    // refuses the write lock. The lock is taken and let go at once, without waiting for another
    // program that holds it: a busy store is still a store that may be changed.
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const qint64 timeout = pragma("busy_timeout");
    q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    StoreAccess result;
    if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else if ((q.lastError().nativeErrorCode().toInt() & 0xff) == kSqliteReadOnly) {
        result = {StoreAccess::Limit::FileReadOnly,
                  QStringLiteral("%1: the store is read-only: SQLite opened it for reading only (%2)")
                      .arg(EscapeText(m_path), q.lastError().databaseText())};
    }
    // A number read from SQLite itself: nothing to bind.
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(timeout));
    if (!result.writable())
        return result;
    // Every write would refuse a store whose triggers change rows behind it: said now.
    try {
        refuseRowChangers();
    } catch (const StoreError &e) {
        return {StoreAccess::Limit::RowChangers, e.message()};
    }
    return result;
}

} // namespace orvane
