#pragma once

#include "import/ddl_import.h"
#include "import/ddl_lexer.h"
#include "import/ddl_types.h"

#include <QHash>
#include <optional>

namespace orvane::ddl {

// What the statements of a command say about one table, before the mapping to field rows.
struct ColumnDef {
    QString name;
    QString key; // the name as Oracle compares it: quoted as written, unquoted in upper case
    bool quoted = false;
    int line = 0;
    OracleType type;
    bool notNull = false;
    bool foreignKey = false;
    bool isVirtual = false;
    bool identityAlways = false; // GENERATED [ALWAYS] AS IDENTITY: Oracle refuses a value for it
    std::optional<QString> defaultText;
    std::optional<QString> comment;
    int commentLine = 0;
};

// A UNIQUE constraint: the key of a table that has no primary key.
struct UniqueDef {
    QString name; // empty when the script gives none
    int line = 0;
    QStringList columns; // column keys
};

struct TableDef {
    int fileIndex = 0;
    QString file;
    int line = 0;
    QString name;
    QString key;
    bool quoted = false;
    QList<ColumnDef> columns;
    QStringList primaryKey; // column keys in key order
    int primaryKeyLine = 0;
    QList<UniqueDef> uniques;
    std::optional<QString> comment;
    int commentLine = 0;

    // By key, in constant time: tables may have 100,000 columns.
    ColumnDef *column(const QString &columnKey);
    const ColumnDef *column(const QString &columnKey) const { return const_cast<TableDef *>(this)->column(columnKey); }
    void addColumn(ColumnDef &&c);

private:
    QHash<QString, qsizetype> m_columnIndex;
};

// What a warning is about, for the count of each kind after them all.
enum class WarningKind {
    Skipped,       // a statement or clause the import does not read
    NotUnderstood, // a word in a column definition
    Cut,           // a text cut to the store's limit
    Type,          // a type the store or the generated code cannot keep as written
    NotJava,       // a name that is no Java name
    LongKey,       // a key of more than two columns
    UniqueKey,     // the key taken from a unique constraint
    NoKey,         // a table without a key
    QuotedCase,    // quoted names not in upper case
    Identity,      // GENERATED ALWAYS AS IDENTITY on a key
    Dynamic,       // EXECUTE IMMEDIATE 'CREATE TABLE …'
    NotKept,       // DEFAULT ON NULL, INVISIBLE, COLLATE
    Comment,       // a comment's text written otherwise
    Other,
};

struct Warning {
    int fileIndex = 0;
    ImportMessage message;
    WarningKind kind = WarningKind::Other;
};

// The tables of one command so far, in the order of their definitions; a later definition of
// a name (with replace) takes the place of the earlier one at its own position.
class Schema {
public:
    explicit Schema(bool replace) : m_replace(replace) {}

    // Reads one statement of a file into the schema; throws ImportError.
    void apply(const Statement &statement, int fileIndex, const QString &file, QStringView script);

    QList<TableDef> tables() const;
    QList<Warning> &warnings() { return m_warnings; }

private:
    friend class StatementReader;
    bool m_replace;
    QList<std::optional<TableDef>> m_tables;
    QHash<QString, qsizetype> m_byKey;
    QList<Warning> m_warnings;
    qsizetype m_columnCount = 0; // of every definition read
};

// What one command reads at most: far beyond real schemas, and within the memory a hostile
// script can ask for (the README's limits).
constexpr qsizetype kImportTableLimit = 100000;
constexpr qsizetype kImportColumnLimit = 1000000;

// Code points, as the store counts characters.
qsizetype CharacterCount(const QString &text);

} // namespace orvane::ddl
