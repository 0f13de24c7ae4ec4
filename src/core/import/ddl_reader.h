#pragma once

// The reader of one statement, in three files by what it reads: the table and its constraints
// (ddl_parser.cpp), a column's type and clauses (ddl_column.cpp), ALTER TABLE and COMMENT ON
// (ddl_alter.cpp). Internal to the import.

#include "import/ddl_parser.h"
#include "import/import_text.h"
#include "text/text.h"

namespace orvane::ddl {

inline QLatin1StringView W(const char *word) { return QLatin1StringView(word); }

struct Name {
    QString text;
    bool quoted = false;
    int line = 0;
    QString key() const { return quoted ? text : text.toUpper(); }
};

struct KeyConstraint {
    enum Kind { Primary, Foreign, Unique } kind = Primary;
    QString name; // CONSTRAINT name, or empty
    int line = 0;
    QList<Name> columns;
};

// Reads one statement; a cursor over its tokens.
class StatementReader {
public:
    StatementReader(Schema &schema, const Statement &st, int fileIndex, const QString &file, QStringView script)
        : m_schema(schema), m_t(st.tokens), m_st(st), m_fileIndex(fileIndex), m_file(file), m_script(script)
    {
    }

    void run();

private:
    // --- cursor -------------------------------------------------------------------------------
    bool atEnd() const { return m_i >= m_t.size(); }
    const Token *peek(qsizetype ahead = 0) const
    {
        return m_i + ahead < m_t.size() ? &m_t[m_i + ahead] : nullptr;
    }
    bool word(qsizetype index, const char *w) const { return index < m_t.size() && m_t[index].isWord(W(w)); }
    bool nextIs(const char *w, qsizetype ahead = 0) const
    {
        const Token *t = peek(ahead);
        return t && t->isWord(W(w));
    }
    bool nextIsSymbol(char c, qsizetype ahead = 0) const
    {
        const Token *t = peek(ahead);
        return t && t->isSymbol(c);
    }
    int lineHere() const { return atEnd() ? (m_t.isEmpty() ? m_st.line : m_t.last().line) : m_t[m_i].line; }
    QString shown(const Token *t) const
    {
        return t ? QStringLiteral("'%1'").arg(ShownName(t->text.toString())) : ImportText::tr("the end of the statement");
    }

    [[noreturn]] void fail(int line, const QString &table, const QString &column, const QString &what) const
    {
        throw ImportError(ImportMessage{m_file, line, table, column, what});
    }
    void warn(int line, const QString &table, const QString &column, const QString &what,
              WarningKind kind = WarningKind::Skipped)
    {
        m_schema.m_warnings << Warning{m_fileIndex, ImportMessage{m_file, line, table, column, what}, kind};
    }

    // --- the table, its columns and constraints (ddl_parser.cpp) ----------------------------
    Name readName(const QString &table, const QString &what);
    // [schema.]name[.name]: every part. A SQL*Plus substitution variable standing for the schema
    // (&owner..T, &&schema.T) is passed over.
    QList<Name> readQualified(const QString &table, const QString &what);
    void checkName(const Name &n, const QString &table, const QString &column) const;
    // m_i on '('; moves past its ')'. The statement ending first is a script fault.
    void skipGroup(const QString &table);
    // Tokens up to the ',' or ')' that ends the current list element (not consumed).
    void skipToElementEnd(const QString &table);
    void create();
    // Storage, organisation and partition clauses after the column list: skipped, but their
    // parentheses must balance.
    void checkTail(const QString &table);
    void columnList(TableDef &def);
    bool constraintStartsHere() const;
    void column(TableDef &def);
    // table constraints (CREATE TABLE and ALTER TABLE ... ADD)
    QList<Name> columnNames(const QString &table);
    // The place of a column the constraint names; the table not having it is a fault.
    qsizetype knownColumn(TableDef &def, const Name &n, const char *what);
    // PRIMARY KEY, FOREIGN KEY and UNIQUE are read; CHECK and the rest skipped.
    std::optional<KeyConstraint> tableConstraint(const QString &table);
    // After all columns are known: a constraint may stand before the columns it names.
    void applyConstraint(TableDef &def, const KeyConstraint &k);
    TableDef *known(const QString &key);

    // --- a column's type and clauses (ddl_column.cpp) ---------------------------------------
    // A column constraint or state word: where a DEFAULT expression stops.
    bool columnClauseHere() const;
    OracleType readType(const QString &table, const QString &column);
    // (p), (p, s), (*, s), (n BYTE), (n CHAR)
    void typeArguments(OracleType &type, const QString &table, const QString &column);
    // Types whose arguments Oracle fixes: anything else in their parentheses is a fault.
    static bool StrictArguments(const QString &name);
    void readTypeArguments(OracleType &type, const QString &table, const QString &column, int line);
    // Words of column clauses that carry nothing for the store. After the words that open
    // free-form options (USING INDEX ..., ENCRYPT USING '...' IDENTIFIED BY ..., COLLATE name),
    // anything goes up to the next constraint.
    static bool PlainClauseWord(const Token &t, bool &freeForm);
    void columnClauses(TableDef &def, ColumnDef &c);
    // START WITH 1 INCREMENT BY 1 MAXVALUE 9999 NOCYCLE CACHE 20 ...: the sequence options of an
    // identity column.
    void skipIdentityOptions();
    // After NOT NULL: whether the constraint's state turns it off (NOT NULL DISABLE), so that
    // the column takes nulls, as Oracle's dictionary then reports it.
    bool disabledHere() const;
    // The DEFAULT expression as written, up to the column's next clause.
    QString defaultExpression(const QString &table);

    // --- ALTER TABLE and COMMENT ON (ddl_alter.cpp) -----------------------------------------
    // ALTER TABLE t ADD [(] CONSTRAINT ... [)]
    void alterTable();
    // MODIFY [(] column [type] [DEFAULT …] [NOT NULL | NULL] [, …] [)]: the nullability is read;
    // other changes are skipped with a warning.
    void modifyColumns(TableDef &def);
    // COMMENT ON TABLE t IS '...' / COMMENT ON COLUMN t.c IS '...'
    void comment();

    Schema &m_schema;
    const QList<Token> &m_t;
    const Statement &m_st;
    int m_fileIndex;
    QString m_file;
    QStringView m_script;
    qsizetype m_i = 0;
};

} // namespace orvane::ddl
