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

// Whether the store keeps its texts as UTF-8, as the stores this program makes do: then SQLite
// gives a text's bytes as they are kept, without converting them.
bool keepsUtf8(sqlite3 *db)
{
    const Statement encoding(db, QStringLiteral("PRAGMA encoding"));
    if (!encoding.get() || sqlite3_step(encoding.get()) != SQLITE_ROW)
        return false;
    const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(encoding.get(), 0));
    return name && std::strcmp(name, "UTF-8") == 0;
}

// A value the strict read refuses: the rest is left to it.
struct NotStrict {};

// The text an empty value decodes to, as the strict read decodes it.
const QString &emptyText()
{
    static const QString text =
        QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)(
            QByteArray());
    return text;
}

// A field row taken as StrictRow (store.cpp) takes it, column by column in the store's order.
class Row {
public:
    explicit Row(sqlite3_stmt *s) : m_s(s), m_columns(StoreColumns(StoreTable::Fields)) {}
    bool complete() const { return m_s && sqlite3_column_count(m_s) == int(m_columns.size()); }

    qint64 tableId() const { return integer(kTableIdColumn).value_or(0); }

    // The columns as readField (store.cpp) reads them; the texts go to `chars`.
    PackedFields::Row read(QString &chars) const
    {
        PackedFields::Row r;
        for (size_t i = 0; i < r.size(); ++i) {
            if (m_columns[i].kind == ColumnKind::Text) {
                r[i] = text(int(i), chars);
            } else if (const std::optional<qint64> n = integer(int(i))) {
                r[i].n = *n;
                r[i].size = 0;
            }
        }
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
        if (kind == ColumnKind::Int32 && (n < m_columns[size_t(i)].min || n > m_columns[size_t(i)].max))
            throw NotStrict{};
        if (kind == ColumnKind::Flag && n != 0 && n != 1)
            throw NotStrict{};
        return n;
    }
    bool flag(int i) const { return integer(i) == 1; }
    // A text comes as the bytes the store keeps (its encoding is UTF-8, see fieldsOfTables), the
    // bytes the strict read's CAST gives (selectFrom in store.cpp), decoded as the strict read
    // decodes them; ASCII, the most of it, is widened without the decoder.
    PackedFields::Value text(int i, QString &chars) const
    {
        PackedFields::Value t;
        const int type = sqlite3_column_type(m_s, i);
        if (type == SQLITE_NULL)
            return t;
        if (type != SQLITE_TEXT || m_columns[size_t(i)].kind != ColumnKind::Text)
            throw NotStrict{}; // a blob, which the strict read refuses
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_s, i));
        const int size = sqlite3_column_bytes(m_s, i);
        t.n = chars.size();
        if (!bytes || size <= 0) {
            t.size = 0;
            return t;
        }
        if (std::all_of(bytes, bytes + size, [](char b) { return uchar(b) < 0x80; })) {
            chars.append(QLatin1StringView(bytes, size));
        } else {
            QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            chars.resize(t.n + decode.requiredSpace(size));
            const QChar *end = decode.appendToBuffer(chars.data() + t.n, QByteArrayView(bytes, size));
            if (decode.hasError())
                throw NotStrict{};
            chars.resize(end - chars.constData());
        }
        t.size = chars.size() - t.n;
        return t;
    }

    static constexpr int kTableIdColumn = ColumnIndex(StoreTable::Fields, "TableID");
    sqlite3_stmt *m_s;
    std::span<const StoreColumn> m_columns;
};

} // namespace

FieldRows PackedFields::unpack() const
{
    if (m_isMade)
        return m_made;
    auto text = [&](const Value &t) {
        if (t.size < 0)
            return QString();
        return t.size == 0 ? emptyText() : QString(m_chars.constData() + t.n, t.size);
    };
    const std::span<const StoreColumn> columns = StoreColumns(StoreTable::Fields);
    FieldRows rows;
    rows.reserve(m_rows.size());
    for (const Row &p : m_rows) {
        FieldRow r;
        for (size_t i = 0; i < p.size(); ++i) {
            const Value &v = p[i];
            WithMember(r, columns[i],
                       Overloaded{[&](qint64 &key) { key = v.n; },
                                  [&](std::optional<qint64> &n) { n = v.size < 0 ? std::nullopt : std::optional(v.n); },
                                  [&](bool &flag) { flag = v.size >= 0 && v.n == 1; },
                                  [&](QString &s) { s = text(v); }});
        }
        rows << std::move(r);
    }
    return rows;
}

// The statement, standing on the first row of the table it reads next.
struct FieldsCursor {
    Statement statement;
    Row row;
    bool onRow = false; // a row stepped to and not yet taken
    bool done = false;

    explicit FieldsCursor(sqlite3 *db) : statement(db, store_sql::selectFieldsOfTables()), row(statement.get()) {}

    // Steps to the next row; false at the end. Throws NotStrict on an error.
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
        onRow = true;
        return true;
    }
    // The TableID of the next table; empty at the end. Throws NotStrict on a refused value.
    std::optional<qint64> peek()
    {
        if (!onRow && !step())
            return std::nullopt;
        return row.tableId();
    }
    // The next table's rows, all of them.
    PackedFields table()
    {
        const qint64 id = *peek();
        PackedFields p;
        do {
            p.m_rows << row.read(p.m_chars);
            onRow = false;
        } while (step() && row.tableId() == id);
        return p;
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
    if (!db || !keepsUtf8(db))
        return read;
    auto cursor = std::make_unique<FieldsCursor>(db);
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

PackedFields TablesFields::takePacked(qint64 tableId)
{
    const auto it = m_read.find(tableId);
    if (it != m_read.end()) {
        PackedFields rows = std::move(*it);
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
                return PackedFields();
            if (*next == tableId)
                return m_cursor->table();
            m_read.insert(*next, m_cursor->table());
        }
    } catch (const NotStrict &) {
        m_cursor.reset(); // the table it was reading is not whole: read again when taken
    }
    return m_whole ? PackedFields() : PackedFields(m_store->fields(tableId, FieldSet::AllFields));
}

} // namespace orvane
