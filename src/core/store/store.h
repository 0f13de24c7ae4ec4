#pragma once

#include "model/field_set.h"
#include "model/records.h"
#include "store/columns.h"
#include "store/packed_fields.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace orvane {

// Any failure of the store: missing file, not a store, a refused value, a busy or damaged file.
// The message names the file and says what happened in one line: control characters in it
// (from a file name, say) are escaped.
class TablesFields;

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString &message);
    QString message() const { return m_message; }

private:
    struct OneLine {};
    StoreError(QString oneLined, OneLine);
    QString m_message;
};

// Whether this program may change a store, and if not, why. Found at open, so that a front end
// says so before the first edit instead of at it.
struct StoreAccess {
    enum class Limit {
        None,
        FileReadOnly,   // the file may not be written, or SQLite opened it for reading only
        FolderReadOnly, // the folder may not be written: SQLite makes its journal there
        RowChangers,    // a trigger would change rows behind the store's writes
    };
    Limit limit = Limit::None;
    // The store's own words, naming the file; empty when the store may be changed.
    QString reason;
    bool writable() const { return limit == Limit::None; }
};

// The metadata file: one SQLite database with a table of table rows and one of field rows
// (columns.h).
// Every statement binds its values.
class Store {
public:
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // Opens an existing store after checking its stamp and its schema. Never creates a file and
    // changes none, except that a store of an older version is upgraded in one transaction after
    // a copy of it is written beside it (FILE.version-N.bak). A missing file, a file that is not
    // an Orvane store and a store of a newer version are each a StoreError naming the file.
    static std::unique_ptr<Store> open(const QString &path);
    // Creates a new store with the schema and its stamp; refuses an existing file.
    static std::unique_ptr<Store> create(const QString &path, bool withExample = false);
    // Writes a copy of the store at `target` as a store of the earlier `version` is made, for a
    // program that reads no later version (the benchmark's build before): the columns added
    // since are left out, with their values. Refuses an existing file; checks the copy's schema.
    void copyAsVersion(const QString &target, qint64 version) const;

    QString path() const { return m_path; }
    // The open connection, for the window's table models.
    QSqlDatabase database() const;
    // The store's message for an error its connection reported, also through a table model.
    StoreError errorFrom(const QSqlError &error) const;
    // Reads every page of the file; a damaged store is a StoreError.
    void checkIntegrity() const;
    // Throws the damaged store's StoreError when the field rows found through the index on
    // TableID are not the rows of the table: the reads by table would then leave rows out or
    // take another table's. One scan of each; not repeated while no other program wrote the file.
    void checkIndexAgreement() const;
    // Whether the store may be changed: the file's mode, its folder's, and whether SQLite
    // itself would write it. Changes nothing and never waits for another program's lock.
    StoreAccess access() const;

    // The stamp of every store this program makes: SQLite's application id and user version.
    static constexpr qint64 kApplicationId = 0x4F52564E; // "ORVN"
    static constexpr qint64 kSchemaVersion = 2;

    // Reads check every row: a row that cannot be read is a StoreError (never the end of the
    // rows), and so is a value of the wrong type, naming its table, row and column.

    // Every table row in store order (by TableID).
    QList<TableRow> tables() const;
    std::optional<TableRow> table(qint64 tableId) const;
    // A table's field rows in field order (Seq, NULL first, ties by ID); with a set, only the
    // rows InFieldSet admits.
    FieldRows fields(qint64 tableId, FieldSet set = FieldSet::AllFields) const;
    // The field rows of many tables from one statement, for a command that reads them all; see
    // TablesFields. Throws only when taking: a table it could not read is read on its own.
    TablesFields fieldsOfTables(const QList<qint64> &tableIds) const;

    qint64 insertTable(const TableRow &row);
    qint64 insertField(const FieldRow &row);
    // Adds the example table definition; returns its TableID.
    qint64 addExampleTable();

    // Runs `work` inside one transaction: commits when it returns, rolls back when it throws.
    // Nested calls join the outer transaction.
    template <typename Work> void transaction(Work &&work)
    {
        begin();
        try {
            work();
        } catch (...) {
            rollback();
            throw;
        }
        commit();
    }

    // What a write statement was meant to do, for the check of its change count.
    enum class Write { Insert, Update, Delete };
    // Throws when the statement just run changed fewer rows than `expected`: a trigger that writes
    // nothing (RAISE(IGNORE)) skipped them. Inside a transaction, which the throw rolls back.
    void requireChanged(StoreTable table, Write write, qint64 expected, qint64 changed) const;
    // The same for the last statement on the connection (a table model's write): one row
    // inserted, or the row of `key` updated while it is there.
    void requireInserted(StoreTable table) const;
    void requireUpdated(StoreTable table, qint64 key) const;
    // After a DELETE of the rows whose `column` is `value`: throws when any is still there.
    void requireDeleted(StoreTable table, const char *column, qint64 value) const;

    // Deletes a table row and its field rows in one transaction.
    void deleteTable(qint64 tableId);
    // Deletes one field row.
    void deleteField(qint64 id);
    // The key of the row inserted last on this store's connection, also by a table model that
    // shares it (see database()).
    qint64 lastInsertedKey() const;

    // For the window's table models, which write their own SELECT: the order of each grid, and
    // the filter that shows one table's field rows (none for a TableID below 0).
    // The SQL name of a table, for the models that write their own SELECT.
    static QString sqlName(StoreTable table);
    static QString tableRowsOrderBy();
    static QString fieldRowsOrderBy();
    static QString fieldRowsFilter(qint64 tableId);
    // Copies a table row (TableName only, as the copy command does) with all its field rows,
    // every column included; returns the new TableID. One transaction.
    qint64 copyTable(qint64 tableId);

    // Writes imported table definitions in one transaction; returns their TableIDs in order.
    // TableID 0: a new table, whose TableName must not be in the store (compared without regard
    // to case). Otherwise that table row stays as it is and its field rows are replaced.
    QList<qint64> writeImport(const QList<std::pair<TableRow, FieldRows>> &tables);
    // The same for tables made one after another: `next` fills in the next table and returns
    // false after the last, so that only one table's field rows need be held at a time.
    QList<qint64> writeImport(const std::function<bool(TableRow &, FieldRows &)> &next);

private:
    Store(const QString &path, const QString &connectionName);
    void begin();
    void commit();
    void rollback();
    // Throws when a trigger may change rows with the store's writes or behind them: such a
    // store is read only.
    void refuseRowChangers() const;
    void createSchema();
    void stamp();
    void verifyOrUpgrade();
    void upgrade(qint64 fromVersion);
    QString backUp(qint64 version) const;
    // What differs from the schema this program makes; empty when nothing does.
    QString schemaDifference(qint64 version = kSchemaVersion) const;
    void requireSchema(qint64 version = kSchemaVersion) const;
    qint64 pragma(const char *name) const;

    // The rows of `table` whose `column` (one of the store's own) is `value`.
    qint64 countRows(StoreTable table, const char *column, qint64 value) const;
    qint64 lastChanges() const;

    QSqlQuery &cachedQuery(std::optional<QSqlQuery> &slot, const QString &sql) const;

    QString m_path;
    QString m_connectionName;
    int m_transactionDepth = 0;
    // Prepared once: export runs these for every table.
    mutable std::optional<QSqlQuery> m_tableQuery;
    mutable std::optional<QSqlQuery> m_fieldsQuery;
    // The data version at which the index was last found to agree with the table.
    mutable std::optional<qint64> m_indexAgreedAt;

public:
    // One read transaction for its lifetime: every read in between sees the file as it was at
    // the start, whatever other programs write meanwhile (they wait for it to end).
    class ReadSnapshot {
    public:
        explicit ReadSnapshot(const Store &store);
        ~ReadSnapshot();
        ReadSnapshot(const ReadSnapshot &) = delete;
        ReadSnapshot &operator=(const ReadSnapshot &) = delete;
        // Ends the transaction before the object goes.
        void release();

    private:
        const Store &m_store;
        bool m_open = false;
    };
};

// The field rows of the tables Store::fieldsOfTables was asked for, each table's in field order,
// read table after table as they are taken: taken in TableID order, only one table is held at a
// time. A read that fails part of the way keeps the tables it read whole; any other is read on
// its own when taken, so that it fails just where the read of that table alone fails, in the
// order the caller takes them. Reads through the store's connection: taken on the thread that
// opened the store, inside the caller's read, while the store lives.
class TablesFields {
public:
    ~TablesFields();
    TablesFields(TablesFields &&) noexcept;
    TablesFields &operator=(TablesFields &&) noexcept;

    // The rows of `tableId`, one of the tables asked for, each taken once.
    FieldRows take(qint64 tableId) { return takePacked(tableId).unpack(); }
    // The same rows, to be unpacked where they are used.
    PackedFields takePacked(qint64 tableId);

private:
    friend class Store;
    explicit TablesFields(const Store &store);

    const Store *m_store;
    std::unique_ptr<FieldsCursor> m_cursor; // the one statement, while it reads
    QHash<qint64, PackedFields> m_read;     // tables it passed to reach another one
    bool m_whole = true;                    // false: the statement failed part of the way
};

// The store the tools use when no --store is given: Orvane.mdb beside the executable when the
// file is there or the directory is writable, otherwise, and always for an installed program,
// Orvane.mdb in the user's data folder (~/.local/share/Orvane), one for the window and orvane-gen.
QString DefaultStorePath();

} // namespace orvane
