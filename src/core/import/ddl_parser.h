#pragma once

#include "import/ddl_import.h"
#include "import/ddl_lexer.h"
#include "import/ddl_types.h"

#include <QHash>
#include <optional>

namespace orvane::ddl {

// Names and texts that come again and again (column names, type names, warnings' texts), held
// once for the whole command and named by number.
class StringPool {
public:
    int add(const QString &text);
    int find(const QString &text) const { return m_index.value(text, -1); }
    const QString &at(int index) const { return m_strings[index]; }

private:
    QList<QString> m_strings;
    QHash<QString, int> m_index;
};

// What the statements of a command say about one column, as it is read and as the mapping gets it.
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

// What the statements of a command say about one table. Its columns are kept packed: a command
// may define a million of them, each held until the command's last statement is read.
struct TableDef {
    explicit TableDef(StringPool &pool) : m_pool(&pool) {}

    int fileIndex = 0;
    QString file;
    int line = 0;
    QString name;
    QString key;
    bool quoted = false;
    QStringList primaryKey; // column keys in key order
    int primaryKeyLine = 0;
    QList<UniqueDef> uniques;
    std::optional<QString> comment;
    int commentLine = 0;

    qsizetype columnCount() const { return m_columns.size(); }
    // The place of a column by key, in constant time (tables may have 100,000 columns); -1 when
    // the table has none of that name.
    qsizetype columnIndex(const QString &columnKey) const;
    ColumnDef column(qsizetype index) const;
    const QString &columnName(qsizetype index) const { return m_pool->at(m_columns[index].name); }
    const QString &columnKey(qsizetype index) const { return m_pool->at(m_columns[index].key); }
    bool columnNotNull(qsizetype index) const { return m_columns[index].flags & NotNull; }
    bool columnQuoted(qsizetype index) const { return m_columns[index].flags & Quoted; }
    void setNotNull(qsizetype index, bool notNull);
    void setForeignKey(qsizetype index) { m_columns[index].flags |= ForeignKey; }
    void setComment(qsizetype index, const QString &text, int line);
    void addColumn(const ColumnDef &c);
    // After the table's CREATE TABLE: gives back what the growing lists held in reserve.
    void squeeze();

private:
    enum Flag {
        Quoted = 1, NotNull = 2, ForeignKey = 4, Virtual = 8, IdentityAlways = 16, HasPrecision = 32,
        HasScale = 64, CharSemantics = 128, InnerPrecision = 256, OtherArguments = 512, StarPrecision = 1024,
    };
    struct Text {
        qint32 at = 0;
        qint32 size = -1; // -1: none
    };
    struct Packed {
        qint64 precision = 0;
        qint64 scale = 0;
        qint32 name = 0; // in the pool
        qint32 key = 0;
        qint32 typeName = 0;
        qint32 line = 0;
        qint32 commentLine = 0;
        Text defaultText;
        Text comment;
        quint16 flags = 0;
    };
    Text addText(const std::optional<QString> &text);
    std::optional<QString> textOf(Text t) const;

    StringPool *m_pool;
    QList<Packed> m_columns;
    QString m_texts; // the columns' DEFAULT expressions and comments, one after another
    qsizetype m_deadTexts = 0; // characters of comments given again since
    QHash<qint32, qsizetype> m_byKey; // for a table of many columns: key -> place
};

// What a warning is about, for the count of each kind after them all.
enum class WarningKind {
    Skipped,       // a statement or clause the import does not read
    NotUnderstood, // a word in a column definition
    Cut,           // a text cut to the store's limit
    Type,          // a type the store or the generated code cannot keep as written
    NotJava,       // a name that is no Java name
    LongKey,       // a key of three or more columns, or one holding a binary column
    Binary,        // binary columns left out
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

// The warnings of a command, packed: a large script may give one for every other column, and
// their texts and names are mostly the same.
class WarningList {
public:
    WarningList &operator<<(const Warning &w);
    qsizetype size() const { return m_list.size(); }
    Warning at(qsizetype index) const;
    WarningKind kindAt(qsizetype index) const { return m_list[index].kind; }
    // In the order of files and lines; warnings of one line keep the order they came in.
    void sort();

private:
    struct Packed {
        qint32 fileIndex;
        qint32 line;
        qint32 file; // in the pool
        qint32 table;
        qint32 column;
        qint32 what;
        WarningKind kind;
    };
    QList<Packed> m_list;
    StringPool m_pool;
};

// The tables of one command so far, in the order of their definitions; a later definition of
// a name (with replace) takes the place of the earlier one at its own position.
class Schema {
public:
    // `replaceName` is how messages name the choice that sets `replace`.
    Schema(bool replace, const QString &replaceName) : m_replace(replace), m_replaceName(replaceName) {}
    Schema(const Schema &) = delete;
    Schema &operator=(const Schema &) = delete;

    // Reads one statement of a file into the schema; throws ImportError.
    void apply(const Statement &statement, int fileIndex, const QString &file, QStringView script);

    // The definitions in order; an empty place is a table defined again later.
    QList<std::optional<TableDef>> &tables() { return m_tables; }
    WarningList &warnings() { return m_warnings; }

private:
    friend class StatementReader;
    bool m_replace;
    QString m_replaceName;
    StringPool m_names;
    QList<std::optional<TableDef>> m_tables;
    QHash<QString, qsizetype> m_byKey;
    WarningList m_warnings;
    qsizetype m_columnCount = 0; // of every definition read
};

// What one command reads at most: far beyond real schemas, and within the memory a hostile
// script can ask for (the limits in docs/user/import.md).
constexpr qsizetype kImportTableLimit = 100000;
constexpr qsizetype kImportColumnLimit = 1000000;

// Code points, as the store counts characters.
qsizetype CharacterCount(const QString &text);

} // namespace orvane::ddl
