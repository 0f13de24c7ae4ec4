// The field rows of many tables from one statement (Store::fieldsOfTables). The statement is
// stepped through SQLite itself, on the store's own connection and so inside the caller's read:
// the driver's row cache makes a QVariant of every value before it is read, which costs more
// than the read. Values are taken as the strict read (store.cpp) takes them; anything it would
// refuse, and any error, ends this read, and the tables it did not read whole are read again one
// by one through the strict read, which then says what is wrong.
#include "store/store.h"
#include "store/store_sql.h"

#include <QSqlDriver>
#include <QStringDecoder>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <sqlite3.h>

namespace orvane {

namespace {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || std::strcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

class Statement {
public:
    // Prepared as the driver prepares its statements, from UTF-16.
    Statement(sqlite3 *db, const QString &sql)
    {
        if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &m_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// A value the strict read refuses: the rest is left to it.
struct NotStrict {};

// A field row taken as StrictRow (store.cpp) takes it, column by column in the store's order.
class Row {
public:
    explicit Row(sqlite3_stmt *s) : m_s(s), m_columns(StoreColumns(StoreTable::Fields)) {}
    bool complete() const { return m_s && sqlite3_column_count(m_s) == int(m_columns.size()); }

    FieldRow read() const
    {
        FieldRow r; // the columns as readField (store.cpp) reads them
        r.ID = *integer(0);
        r.Seq = integer(1);
        r.TableID = integer(2);
        r.FieldName = text(3);
        r.FieldType = text(4);
        r.JavaType = text(5);
        r.Prim = flag(6);
        r.Length = integer(7);
        r.NextPrim = flag(8);
        r.YNNull = flag(9);
        r.CName = text(10);
        r.FKey = flag(11);
        r.Desca = text(12);
        r.Default = text(13);
        return r;
    }

private:
    // The column's value when it has the column's kind.
    std::optional<qint64> integer(int i) const
    {
        const ColumnKind kind = m_columns[size_t(i)].kind;
        const int type = sqlite3_column_type(m_s, i);
        if (type == SQLITE_NULL && kind != ColumnKind::Key)
            return std::nullopt;
        if (type != SQLITE_INTEGER || kind == ColumnKind::Text)
            throw NotStrict{};
        const qint64 n = sqlite3_column_int64(m_s, i);
        if (kind == ColumnKind::Int32 && (n < INT32_MIN || n > INT32_MAX))
            throw NotStrict{};
        if (kind == ColumnKind::Flag && n != 0 && n != 1)
            throw NotStrict{};
        return n;
    }
    bool flag(int i) const { return integer(i) == 1; }
    // A text column comes as its bytes (see selectFrom in store.cpp), decoded as the strict read
    // decodes them; ASCII, the most of it, is widened here without the decoder.
    QString text(int i) const
    {
        const int type = sqlite3_column_type(m_s, i);
        if (type == SQLITE_NULL)
            return QString();
        if (type != SQLITE_BLOB || m_columns[size_t(i)].kind != ColumnKind::Text)
            throw NotStrict{};
        const auto *bytes = static_cast<const unsigned char *>(sqlite3_column_blob(m_s, i));
        const int size = sqlite3_column_bytes(m_s, i);
        if (bytes && size > 0 && std::all_of(bytes, bytes + size, [](unsigned char b) { return b < 0x80; }))
            return QString::fromLatin1(reinterpret_cast<const char *>(bytes), size);
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decode(QByteArray(reinterpret_cast<const char *>(bytes), size));
        if (decode.hasError())
            throw NotStrict{};
        return text;
    }

    sqlite3_stmt *m_s;
    std::span<const StoreColumn> m_columns;
};

} // namespace

// The statement and the first row of the table it reads next.
struct TablesFields::Cursor {
    Statement statement;
    Row row;
    std::optional<FieldRow> next;
    bool done = false;

    explicit Cursor(sqlite3 *db) : statement(db, store_sql::selectFieldsOfTables()), row(statement.get()) {}

    // Steps to the next row; false at the end. Throws NotStrict on an error or a refused value.
    bool step()
    {
        if (done)
            return false; // a step after the end would run the statement again
        const int result = sqlite3_step(statement.get());
        if (result == SQLITE_DONE) {
            done = true;
            return false;
        }
        if (result != SQLITE_ROW)
            throw NotStrict{};
        next = row.read();
        return true;
    }
    // The TableID of the next table; empty at the end.
    std::optional<qint64> peek()
    {
        if (!next && !step())
            return std::nullopt;
        return next->TableID.value_or(0);
    }
    // The next table's rows, all of them.
    FieldRows table()
    {
        const qint64 id = *peek();
        FieldRows rows;
        do {
            rows << std::move(*next);
            next.reset();
        } while (step() && next->TableID.value_or(0) == id);
        return rows;
    }
};

TablesFields::TablesFields(const Store &store) : m_store(&store) {}
TablesFields::~TablesFields() = default;
TablesFields::TablesFields(TablesFields &&) noexcept = default;
TablesFields &TablesFields::operator=(TablesFields &&) noexcept = default;

TablesFields Store::fieldsOfTables(const QList<qint64> &tableIds) const
{
    TablesFields read(*this);
    if (tableIds.isEmpty())
        return read;
    read.m_whole = false; // until the statement has run
    sqlite3 *db = handleOf(database());
    if (!db)
        return read;
    auto cursor = std::make_unique<TablesFields::Cursor>(db);
    sqlite3_stmt *s = cursor->statement.get();
    QByteArray ids = "[";
    for (const qint64 id : tableIds)
        ids += QByteArray::number(id) + ',';
    ids.back() = ']';
    if (!cursor->row.complete() || sqlite3_bind_text(s, 1, ids.constData(), int(ids.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        return read;
    read.m_cursor = std::move(cursor);
    return read;
}

FieldRows TablesFields::take(qint64 tableId)
{
    const auto it = m_read.find(tableId);
    if (it != m_read.end()) {
        FieldRows rows = std::move(*it);
        m_read.erase(it);
        return rows;
    }
    try {
        // The rows come by TableID: a later table passed means this one has none.
        while (m_cursor) {
            const std::optional<qint64> next = m_cursor->peek();
            if (!next) {
                m_cursor.reset();
                m_whole = true;
                break;
            }
            if (*next > tableId)
                return FieldRows();
            if (*next == tableId)
                return m_cursor->table();
            m_read.insert(*next, m_cursor->table());
        }
    } catch (const NotStrict &) {
        m_cursor.reset(); // the table it was reading is not whole: read again when taken
    }
    return m_whole ? FieldRows() : m_store->fields(tableId, FieldSet::AllFields);
}

} // namespace orvane
