// How the store reports what SQLite said, and the statement helpers its files share.
#include "store/store.h"
#include "store/store_sql.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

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

StoreError::StoreError(const QString &message) : StoreError(oneLine(message), OneLine{}) {}

StoreError::StoreError(QString oneLined, OneLine)
    : std::runtime_error(oneLined.toStdString()), m_message(std::move(oneLined))
{
}

} // namespace orvane
