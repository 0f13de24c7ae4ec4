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
    int line = 0;
    OracleType type;
    bool notNull = false;
    bool foreignKey = false;
    bool isVirtual = false;
    std::optional<QString> defaultText;
    std::optional<QString> comment;
    int commentLine = 0;
};

struct TableDef {
    int fileIndex = 0;
    QString file;
    int line = 0;
    QString name;
    QString key;
    QList<ColumnDef> columns;
    QStringList primaryKey; // column keys in key order
    int primaryKeyLine = 0;
    std::optional<QString> comment;
    int commentLine = 0;

    ColumnDef *column(const QString &columnKey);
};

struct Warning {
    int fileIndex = 0;
    ImportMessage message;
};

// The tables of one command so far, in the order of their definitions; a later definition of
// a name (with replace) takes the place of the earlier one at its own position.
class Schema {
public:
    // `replaceName` is how messages name the choice that sets `replace`.
    Schema(bool replace, const QString &replaceName) : m_replace(replace), m_replaceName(replaceName) {}

    // Reads one statement of a file into the schema; throws ImportError.
    void apply(const Statement &statement, int fileIndex, const QString &file, QStringView script);

    QList<TableDef> tables() const;
    QList<Warning> &warnings() { return m_warnings; }

private:
    friend class StatementReader;
    bool m_replace;
    QString m_replaceName;
    QList<std::optional<TableDef>> m_tables;
    QHash<QString, qsizetype> m_byKey;
    QList<Warning> m_warnings;
};

// Code points, as the store counts characters.
qsizetype CharacterCount(const QString &text);

} // namespace orvane::ddl
