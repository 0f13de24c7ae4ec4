#pragma once

#include "model/records.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace orvane {

// Any failure of the store: missing file, not a store, a refused value, a busy file.
// The message names the file and carries the database's own words.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The queries the generation run asks for; each is one table's rows in Seq order
// (NULL first, ties by ID). A NULL flag counts as false.
enum class FieldSet {
    AllFields,       // every row of the table
    NonKeyFields,    // Prim false
    PlainFields,     // Prim false and NextPrim false
    KeyFields,       // Prim true (the key lookup)
    SecondKeyFields, // NextPrim true (the second-key lookup)
};

// Whether a row belongs to a field set by its flags (a NULL flag reads as false): the same rule
// as the store's queries, for splitting rows already read.
bool InFieldSet(const FieldRow &row, FieldSet set);

// The metadata file: one SQLite database with TTableName and TFieldName.
// Every statement binds its values.
class Store {
public:
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // Opens an existing store. Never creates or changes a file: a missing file or a
    // file that is not a store of this kind is a StoreError naming the file.
    static std::unique_ptr<Store> open(const QString &path);
    // Creates a new store with the schema; refuses an existing file.
    static std::unique_ptr<Store> create(const QString &path, bool withExample = false);

    QString path() const { return m_path; }
    // The open connection, for the window's table models.
    QSqlDatabase database() const;

    // Every table row in store order (by TableID).
    QList<TableRow> tables() const;
    std::optional<TableRow> table(qint64 tableId) const;
    FieldRows fields(qint64 tableId, FieldSet set) const;
    // Every field row of every table in Seq order (NULL first, ties by ID).
    FieldRows allFieldRows() const;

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

    // Deletes a table row and its field rows in one transaction.
    void deleteTable(qint64 tableId);
    // Copies a table row (TableName only, as the copy command does) with all its field rows,
    // every column included; returns the new TableID. One transaction.
    qint64 copyTable(qint64 tableId);

    // Writes imported table definitions in one transaction; returns their TableIDs in order.
    // TableID 0: a new table, whose TableName must not be in the store (compared without regard
    // to case). Otherwise that table row stays as it is and its field rows are replaced.
    QList<qint64> writeImport(const QList<std::pair<TableRow, FieldRows>> &tables);

private:
    Store(const QString &path, const QString &connectionName);
    void begin();
    void commit();
    void rollback();
    void createSchema();
    void checkSchema() const;

    QSqlQuery &cachedQuery(std::optional<QSqlQuery> &slot, const QString &sql) const;

    QString m_path;
    QString m_connectionName;
    int m_transactionDepth = 0;
    // Prepared once: export runs these for every table.
    mutable std::optional<QSqlQuery> m_tableQuery;
    mutable std::optional<QSqlQuery> m_allFieldsQuery;
};

// The store the tools use when no --store is given: Orvane.mdb beside the executable when the
// file is there or the directory is writable, otherwise Orvane.mdb in the user's data location.
QString DefaultStorePath();

} // namespace orvane
