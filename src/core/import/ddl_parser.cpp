#include "import/ddl_parser.h"

#include "import/import_text.h"
#include "store/columns.h"

#include <algorithm>

namespace orvane::ddl {

namespace {

constexpr qsizetype kNameLimit = std::min(TextLimit(StoreTable::Tables, "TableName"), TextLimit(StoreTable::Fields, "FieldName"));

QLatin1StringView W(const char *word) { return QLatin1StringView(word); }

struct Name {
    QString text;
    bool quoted = false;
    int line = 0;
    QString key() const { return quoted ? text : text.toUpper(); }
};

} // namespace

qsizetype CharacterCount(const QString &text)
{
    qsizetype n = 0;
    for (const QChar c : text)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}

ColumnDef *TableDef::column(const QString &columnKey)
{
    for (ColumnDef &c : columns)
        if (c.key == columnKey)
            return &c;
    return nullptr;
}

// Reads one statement; a cursor over its tokens.
class StatementReader {
public:
    StatementReader(Schema &schema, const Statement &st, int fileIndex, const QString &file, QStringView script)
        : m_schema(schema), m_t(st.tokens), m_st(st), m_fileIndex(fileIndex), m_file(file), m_script(script)
    {
    }

    void run()
    {
        if (m_t.isEmpty())
            return;
        if (m_t[0].isWord(W("CREATE")))
            create();
        else if (m_t[0].isWord(W("ALTER")) && word(1, "TABLE"))
            alterTable();
        else if (m_t[0].isWord(W("COMMENT")) && word(1, "ON"))
            comment();
    }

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
        return t ? QStringLiteral("'%1'").arg(t->text) : ImportText::tr("the end of the statement");
    }

    [[noreturn]] void fail(int line, const QString &table, const QString &column, const QString &what) const
    {
        throw ImportError(ImportMessage{m_file, line, table, column, what});
    }
    void warn(int line, const QString &table, const QString &column, const QString &what)
    {
        m_schema.m_warnings << Warning{m_fileIndex, ImportMessage{m_file, line, table, column, what}};
    }

    Name readName(const QString &table, const QString &what)
    {
        const Token *t = peek();
        if (!t || (t->kind != TokenKind::Word && t->kind != TokenKind::Quoted))
            fail(lineHere(), table, QString(), ImportText::tr("expected %1, found %2").arg(what, shown(t)));
        ++m_i;
        return Name{t->text.toString(), t->kind == TokenKind::Quoted, t->line};
    }

    // [schema.]name[.name]: every part. A SQL*Plus substitution variable standing for the schema
    // (&owner..T, &&schema.T) is passed over.
    QList<Name> readQualified(const QString &table, const QString &what)
    {
        if (nextIsSymbol('&')) {
            while (nextIsSymbol('&'))
                ++m_i;
            if (peek() && peek()->kind == TokenKind::Word)
                ++m_i;
            for (int dots = 0; dots < 2 && nextIsSymbol('.'); ++dots)
                ++m_i;
        }
        QList<Name> parts{readName(table, what)};
        while (nextIsSymbol('.')) {
            ++m_i;
            parts << readName(table, what);
        }
        return parts;
    }

    void checkName(const Name &n, const QString &table, const QString &column) const
    {
        if (n.text.isEmpty())
            fail(n.line, table, column, ImportText::tr("empty quoted name"));
        if (CharacterCount(n.text) > kNameLimit)
            fail(n.line, table, column,
                 ImportText::tr("name longer than %1 characters, the store's limit").arg(kNameLimit));
    }

    // m_i on '('; moves past its ')'. The statement ending first is a script fault.
    void skipGroup(const QString &table)
    {
        const int openLine = lineHere();
        int depth = 0;
        while (!atEnd()) {
            const Token &t = m_t[m_i++];
            if (t.isSymbol('('))
                ++depth;
            else if (t.isSymbol(')') && --depth == 0)
                return;
        }
        fail(openLine, table, QString(), ImportText::tr("unbalanced parentheses: '(' is never closed"));
    }

    // Tokens up to the ',' or ')' that ends the current list element (not consumed).
    void skipToElementEnd(const QString &table)
    {
        while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
            if (nextIsSymbol('('))
                skipGroup(table);
            else
                ++m_i;
        }
    }

    // --- CREATE TABLE -------------------------------------------------------------------------
    void create()
    {
        m_i = 1;
        static const char *const modifiers[] = {"OR",        "REPLACE",    "GLOBAL",     "PRIVATE", "TEMPORARY",
                                                "SHARDED",   "DUPLICATED", "IMMUTABLE", "BLOCKCHAIN"};
        while (!atEnd() && !nextIs("TABLE")) {
            bool modifier = false;
            for (const char *m : modifiers)
                modifier = modifier || nextIs(m);
            if (!modifier)
                return; // CREATE INDEX, VIEW, SEQUENCE, SYNONYM, ...: not a table definition
            ++m_i;
        }
        if (atEnd())
            return;
        ++m_i; // TABLE
        if (nextIs("IF") && nextIs("NOT", 1) && nextIs("EXISTS", 2))
            m_i += 3;
        const QList<Name> parts = readQualified(QString(), ImportText::tr("a table name"));
        const Name &name = parts.last();
        checkName(name, name.text, QString());

        TableDef def;
        def.fileIndex = m_fileIndex;
        def.file = m_file;
        def.line = m_st.line;
        def.name = name.text;
        def.key = name.key();

        if (nextIs("OF")) {
            warn(def.line, def.name, QString(), ImportText::tr("object table (CREATE TABLE … OF): skipped"));
            return;
        }
        if (nextIs("AS")) {
            warn(def.line, def.name, QString(), ImportText::tr("CREATE TABLE … AS SELECT has no column definitions: skipped"));
            return;
        }
        if (!nextIsSymbol('('))
            fail(lineHere(), def.name, QString(), ImportText::tr("expected '(' after the table name, found %1").arg(shown(peek())));
        const qsizetype listStart = m_i;
        skipGroup(def.name);
        // CREATE TABLE t (a, b) AS SELECT ...: names only, the types come from the query.
        if (nextIs("AS")) {
            warn(def.line, def.name, QString(), ImportText::tr("CREATE TABLE … AS SELECT has no column definitions: skipped"));
            return;
        }
        checkTail(def.name);
        m_i = listStart + 1;
        columnList(def);
        if (def.columns.isEmpty())
            fail(def.line, def.name, QString(), ImportText::tr("a table without columns"));

        Schema &s = m_schema;
        const auto known = s.m_byKey.constFind(def.key);
        if (known != s.m_byKey.constEnd()) {
            const TableDef &first = *s.m_tables[*known];
            if (!s.m_replace)
                fail(def.line, def.name, QString(),
                     ImportText::tr("table defined twice (first at %1:%2); --replace keeps the last definition")
                         .arg(first.file, QString::number(first.line)));
            s.m_tables[*known].reset();
        }
        s.m_byKey.insert(def.key, s.m_tables.size());
        s.m_tables << std::move(def);
    }

    // Storage, organisation and partition clauses after the column list: skipped, but their
    // parentheses must balance.
    void checkTail(const QString &table)
    {
        while (!atEnd()) {
            if (nextIsSymbol(')'))
                fail(lineHere(), table, QString(), ImportText::tr("unbalanced parentheses: ')' without '('"));
            if (nextIsSymbol('('))
                skipGroup(table);
            else
                ++m_i;
        }
    }

    void columnList(TableDef &def)
    {
        QList<KeyConstraint> constraints;
        for (;;) {
            if (atEnd() || nextIsSymbol(')'))
                fail(lineHere(), def.name, QString(), ImportText::tr("expected a column definition, found %1").arg(shown(peek())));
            if (constraintStartsHere()) {
                if (const std::optional<KeyConstraint> k = tableConstraint(def.name))
                    constraints << *k;
            }
            else if ((nextIs("SUPPLEMENTAL") && nextIs("LOG", 1)) || (nextIs("PERIOD") && nextIs("FOR", 1)))
                skipToElementEnd(def.name);
            else
                column(def);
            if (nextIsSymbol(',')) {
                ++m_i;
                continue;
            }
            if (nextIsSymbol(')')) {
                ++m_i;
                for (const KeyConstraint &k : std::as_const(constraints))
                    applyConstraint(def, k);
                return;
            }
            fail(lineHere(), def.name, QString(), ImportText::tr("expected ',' or ')', found %1").arg(shown(peek())));
        }
    }

    bool constraintStartsHere() const
    {
        return (nextIs("CONSTRAINT") && peek(1) && peek(1)->kind != TokenKind::Symbol)
               || (nextIs("PRIMARY") && nextIs("KEY", 1)) || (nextIs("FOREIGN") && nextIs("KEY", 1))
               || (nextIs("UNIQUE") && nextIsSymbol('(', 1)) || (nextIs("CHECK") && nextIsSymbol('(', 1));
    }

    // A column constraint or state word: where a DEFAULT expression stops.
    bool columnClauseHere() const
    {
        for (const char *w : {"CONSTRAINT", "NOT", "NULL", "PRIMARY", "UNIQUE", "REFERENCES", "CHECK", "ENABLE",
                              "DISABLE", "ENCRYPT", "GENERATED", "VISIBLE", "INVISIBLE"})
            if (nextIs(w))
                return true;
        return false;
    }

    void column(TableDef &def)
    {
        const Name n = readName(def.name, ImportText::tr("a column name"));
        checkName(n, def.name, n.text);
        if (def.column(n.key()))
            fail(n.line, def.name, n.text, ImportText::tr("column defined twice"));
        ColumnDef c;
        c.name = n.text;
        c.key = n.key();
        c.line = n.line;
        if (atEnd() || nextIsSymbol(',') || nextIsSymbol(')'))
            fail(n.line, def.name, c.name, ImportText::tr("column without a type"));
        if (!nextIs("AS") && !nextIs("GENERATED"))
            c.type = readType(def.name, c.name);
        columnClauses(def, c);
        def.columns << std::move(c);
    }

    OracleType readType(const QString &table, const QString &column)
    {
        OracleType type;
        const Token *t = peek();
        if (!t || (t->kind != TokenKind::Word && t->kind != TokenKind::Quoted))
            fail(lineHere(), table, column, ImportText::tr("expected a type, found %1").arg(shown(t)));
        ++m_i;
        QString name = t->text.toString().toUpper();
        while (nextIsSymbol('.') && peek(1) && (peek(1)->kind == TokenKind::Word || peek(1)->kind == TokenKind::Quoted)) {
            name += QLatin1Char('.') + peek(1)->text.toString().toUpper();
            m_i += 2;
        }
        if (name == QLatin1String("DOUBLE") && nextIs("PRECISION")) {
            name += QStringLiteral(" PRECISION");
            ++m_i;
        } else if (name == QLatin1String("LONG") && (nextIs("RAW") || nextIs("VARCHAR"))) {
            name += QLatin1Char(' ') + peek()->text.toString().toUpper();
            ++m_i;
        } else if (name == QLatin1String("CHARACTER") || name == QLatin1String("CHAR") || name == QLatin1String("NCHAR")
                   || name == QLatin1String("NATIONAL")) {
            while (nextIs("CHARACTER") || nextIs("CHAR") || nextIs("VARYING")) {
                name += QLatin1Char(' ') + peek()->text.toString().toUpper();
                ++m_i;
            }
        }
        if (name == QLatin1String("INTERVAL")) {
            type.name = name;
            // INTERVAL YEAR [(n)] TO MONTH, INTERVAL DAY [(n)] TO SECOND [(n)]
            while (!atEnd() && (nextIs("YEAR") || nextIs("MONTH") || nextIs("DAY") || nextIs("SECOND") || nextIs("TO")
                                || nextIsSymbol('('))) {
                if (nextIsSymbol('(')) {
                    typeArguments(type, table, column);
                    type.innerPrecision = true;
                } else {
                    name += QLatin1Char(' ') + peek()->text.toString().toUpper();
                    ++m_i;
                }
            }
            type.name = name;
            return type;
        }
        type.name = name;
        if (nextIsSymbol('('))
            typeArguments(type, table, column);
        if (name == QLatin1String("TIMESTAMP") && nextIs("WITH")) {
            while (nextIs("WITH") || nextIs("LOCAL") || nextIs("TIME") || nextIs("ZONE")) {
                name += QLatin1Char(' ') + peek()->text.toString().toUpper();
                ++m_i;
            }
            type.innerPrecision = type.precision.has_value();
        }
        type.name = name;
        return type;
    }

    // (p), (p, s), (*, s), (n BYTE), (n CHAR)
    void typeArguments(OracleType &type, const QString &table, const QString &column)
    {
        const int line = lineHere();
        const qsizetype open = m_i;
        try {
            readTypeArguments(type, table, column, line);
        } catch (const ImportError &) {
            // Types of their own (VECTOR(3, FLOAT32), ...) may take other arguments: skipped.
            if (StrictArguments(type.name))
                throw;
            m_i = open;
            skipGroup(table);
            type.precision.reset();
            type.scale.reset();
            type.otherArguments = true;
        }
    }

    // Types whose arguments Oracle fixes: anything else in their parentheses is a fault.
    static bool StrictArguments(const QString &name)
    {
        for (const char *t : {"NUMBER", "VARCHAR2", "NVARCHAR2", "CHAR", "NCHAR", "VARCHAR", "TIMESTAMP", "FLOAT", "RAW",
                              "INTERVAL", "DECIMAL", "NUMERIC", "DEC", "UROWID", "CHARACTER"})
            if (name.startsWith(QLatin1String(t)))
                return true;
        return false;
    }

    void readTypeArguments(OracleType &type, const QString &table, const QString &column, int line)
    {
        ++m_i; // (
        auto number = [&](bool allowStar) -> std::optional<qint64> {
            bool negative = false;
            if (nextIsSymbol('-')) {
                negative = true;
                ++m_i;
            }
            const Token *t = peek();
            if (allowStar && t && t->isSymbol('*')) {
                ++m_i;
                return 38;
            }
            bool ok = false;
            const qint64 v = t && t->kind == TokenKind::Number ? t->text.toLongLong(&ok) : 0;
            if (!ok)
                fail(line, table, column, ImportText::tr("unreadable type arguments at %1").arg(shown(t)));
            ++m_i;
            return negative ? -v : v;
        };
        const std::optional<qint64> first = number(true);
        if (!type.precision)
            type.precision = first;
        if (nextIsSymbol(',')) {
            ++m_i;
            type.scale = number(false);
        }
        if (nextIs("BYTE")) {
            ++m_i;
        } else if (nextIs("CHAR")) {
            type.charSemantics = true;
            ++m_i;
        }
        if (!nextIsSymbol(')'))
            fail(line, table, column, ImportText::tr("unreadable type arguments at %1").arg(shown(peek())));
        ++m_i;
    }

    // Words of column clauses that carry nothing for the store. After the words that open
    // free-form options (USING INDEX ..., ENCRYPT USING '...' IDENTIFIED BY ..., COLLATE name),
    // anything goes up to the next constraint.
    static bool PlainClauseWord(const Token &t, bool &freeForm)
    {
        static const char *const opening[] = {"USING", "ENCRYPT", "COLLATE", "EXCEPTIONS", "ANNOTATIONS", "DOMAIN"};
        for (const char *w : opening)
            if (t.isWord(W(w))) {
                freeForm = true;
                return true;
            }
        static const char *const plain[] = {
            "NULL",     "UNIQUE",    "ENABLE",  "DISABLE",    "VALIDATE", "NOVALIDATE", "RELY",    "NORELY",
            "DEFERRABLE", "INITIALLY", "IMMEDIATE", "DEFERRED", "SORT",   "VISIBLE",    "INVISIBLE", "VIRTUAL",
            "DECRYPT",  "CHECK",     "ON",      "DELETE",     "CASCADE", "SET",        "NOT",     "KEY",
            "RESERVABLE", "PRECHECK", "NOPRECHECK", "INDEX"};
        for (const char *w : plain)
            if (t.isWord(W(w)))
                return true;
        return freeForm;
    }

    void columnClauses(TableDef &def, ColumnDef &c)
    {
        bool freeForm = false;
        bool warned = false;
        while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
            if (columnClauseHere() && !nextIs("NOT") && !nextIs("NULL"))
                freeForm = false; // a constraint ends free-form options
            if (nextIs("DEFAULT")) {
                ++m_i;
                if (nextIs("ON") && nextIs("NULL", 1)) {
                    m_i += 2;
                    if (nextIs("FOR")) // FOR INSERT ONLY | FOR INSERT AND UPDATE
                        while (nextIs("FOR") || nextIs("INSERT") || nextIs("ONLY") || nextIs("AND") || nextIs("UPDATE"))
                            ++m_i;
                }
                c.defaultText = defaultExpression(def.name);
            } else if (nextIs("GENERATED") || nextIs("AS")) {
                // GENERATED [ALWAYS | BY DEFAULT [ON NULL]] AS IDENTITY [(...)] is no default;
                // [GENERATED ALWAYS] AS (expr) [VIRTUAL] is a virtual column.
                while (!atEnd() && !nextIs("AS") && !nextIsSymbol(',') && !nextIsSymbol(')'))
                    ++m_i;
                if (nextIs("AS"))
                    ++m_i;
                if (nextIs("IDENTITY")) {
                    ++m_i;
                    if (nextIsSymbol('('))
                        skipGroup(def.name);
                    else
                        skipIdentityOptions(); // as DBMS_METADATA writes them: without parentheses
                } else {
                    if (nextIsSymbol('('))
                        skipGroup(def.name);
                    c.isVirtual = true;
                }
            } else if (nextIs("CONSTRAINT")) {
                m_i += 2; // its name
            } else if (nextIs("NOT") && nextIs("NULL", 1)) {
                m_i += 2;
                c.notNull = !disabledHere();
            } else if (nextIs("PRIMARY") && nextIs("KEY", 1)) {
                m_i += 2;
                if (!def.primaryKey.isEmpty())
                    warn(c.line, def.name, c.name, ImportText::tr("a second primary key: ignored"));
                else {
                    def.primaryKey = {c.key};
                    def.primaryKeyLine = c.line;
                }
            } else if (nextIs("REFERENCES")) {
                ++m_i;
                c.foreignKey = true;
                readQualified(def.name, ImportText::tr("a table name"));
                if (nextIsSymbol('('))
                    skipGroup(def.name);
            } else if (nextIsSymbol('(')) {
                skipGroup(def.name); // CHECK (...), USING INDEX (...), ENCRYPT options
            } else {
                // NULL, UNIQUE, ENABLE, ON DELETE CASCADE, ...; anything else is said once, so that
                // a missing comma does not lose a column without a word.
                if (!PlainClauseWord(*peek(), freeForm) && !warned) {
                    warn(peek()->line, def.name, c.name,
                         ImportText::tr("'%1' not understood: skipped up to the next clause").arg(peek()->text));
                    warned = true;
                }
                ++m_i;
            }
        }
    }

    // START WITH 1 INCREMENT BY 1 MAXVALUE 9999 NOCYCLE CACHE 20 ...: the sequence options of an
    // identity column.
    void skipIdentityOptions()
    {
        static const char *const words[] = {
            "START",  "WITH",    "LIMIT",   "VALUE",  "INCREMENT", "BY",      "MAXVALUE", "NOMAXVALUE",
            "MINVALUE", "NOMINVALUE", "CYCLE", "NOCYCLE", "CACHE",  "NOCACHE", "ORDER",    "NOORDER",
            "KEEP",   "NOKEEP",  "SCALE",   "NOSCALE", "EXTEND",   "NOEXTEND", "SHARD",   "NOSHARD",
            "SESSION", "GLOBAL"};
        while (const Token *t = peek()) {
            bool option = t->kind == TokenKind::Number || t->isSymbol('-') || t->isSymbol('+');
            for (const char *w : words)
                option = option || t->isWord(W(w));
            if (!option)
                return;
            ++m_i;
        }
    }

    // After NOT NULL: whether the constraint's state turns it off (NOT NULL DISABLE), so that
    // the column takes nulls, as Oracle's dictionary then reports it.
    bool disabledHere() const
    {
        for (qsizetype ahead = 0; const Token *t = peek(ahead); ++ahead) {
            if (t->isWord(W("DISABLE")))
                return true;
            bool state = false;
            for (const char *w : {"DEFERRABLE", "INITIALLY", "IMMEDIATE", "DEFERRED", "RELY", "NORELY", "VALIDATE",
                                  "NOVALIDATE"})
                state = state || t->isWord(W(w));
            if (t->isWord(W("NOT")) && nextIs("DEFERRABLE", ahead + 1))
                state = true;
            if (!state)
                return false;
        }
        return false;
    }

    // The DEFAULT expression as written, up to the column's next clause.
    QString defaultExpression(const QString &table)
    {
        const qsizetype start = m_i;
        qsizetype last = -1;
        bool first = true;
        while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
            if (!first && columnClauseHere())
                break;
            first = false;
            if (nextIsSymbol('(')) {
                skipGroup(table);
                last = m_i - 1;
            } else {
                last = m_i++;
            }
        }
        if (last < start)
            return QString();
        return m_script.sliced(m_t[start].begin, m_t[last].end - m_t[start].begin).toString();
    }

    // --- table constraints (CREATE TABLE and ALTER TABLE ... ADD) -----------------------------
    QList<Name> columnNames(const QString &table)
    {
        if (!nextIsSymbol('('))
            fail(lineHere(), table, QString(), ImportText::tr("expected '(' and column names, found %1").arg(shown(peek())));
        ++m_i;
        QList<Name> names;
        for (;;) {
            names << readName(table, ImportText::tr("a column name"));
            if (nextIsSymbol(',')) {
                ++m_i;
                continue;
            }
            if (nextIsSymbol(')')) {
                ++m_i;
                return names;
            }
            fail(lineHere(), table, QString(), ImportText::tr("expected ',' or ')' in the column names, found %1").arg(shown(peek())));
        }
    }

    ColumnDef &knownColumn(TableDef &def, const Name &n, const char *what)
    {
        ColumnDef *c = def.column(n.key());
        if (!c)
            fail(n.line, def.name, n.text, ImportText::tr("%1 names a column the table does not have").arg(QLatin1String(what)));
        return *c;
    }

    struct KeyConstraint {
        bool primary = false;
        int line = 0;
        QList<Name> columns;
    };

    // PRIMARY KEY and FOREIGN KEY are read; UNIQUE, CHECK and the rest skipped.
    std::optional<KeyConstraint> tableConstraint(const QString &table)
    {
        KeyConstraint k;
        k.line = lineHere();
        if (nextIs("CONSTRAINT"))
            m_i += 2;
        std::optional<KeyConstraint> out;
        if ((nextIs("PRIMARY") || nextIs("FOREIGN")) && nextIs("KEY", 1)) {
            k.primary = nextIs("PRIMARY");
            m_i += 2;
            k.columns = columnNames(table);
            out = k;
        }
        skipToElementEnd(table); // REFERENCES ..., USING INDEX ..., ENABLE, UNIQUE (...), CHECK (...)
        return out;
    }

    // After all columns are known: a constraint may stand before the columns it names.
    void applyConstraint(TableDef &def, const KeyConstraint &k)
    {
        if (!k.primary) {
            for (const Name &n : k.columns)
                knownColumn(def, n, "FOREIGN KEY").foreignKey = true;
            return;
        }
        QStringList keys;
        for (const Name &n : k.columns)
            keys << knownColumn(def, n, "PRIMARY KEY").key;
        if (!def.primaryKey.isEmpty()) {
            warn(k.line, def.name, QString(), ImportText::tr("a second primary key: ignored"));
        } else {
            def.primaryKey = keys;
            def.primaryKeyLine = k.line;
        }
    }

    // --- ALTER TABLE t ADD [(] CONSTRAINT ... [)] ----------------------------------------------
    void alterTable()
    {
        m_i = 2;
        const QList<Name> parts = readQualified(QString(), ImportText::tr("a table name"));
        const Name &name = parts.last();
        TableDef *def = known(name.key());
        if (nextIs("MODIFY")) {
            ++m_i;
            if (def)
                modifyColumns(*def);
            return;
        }
        if (!nextIs("ADD"))
            return; // RENAME, DROP, ...: no table definition
        ++m_i;
        const bool grouped = nextIsSymbol('(');
        if (grouped)
            ++m_i;
        if (!constraintStartsHere()) {
            if (def)
                warn(m_st.line, def->name, QString(), ImportText::tr("ALTER TABLE … ADD of a column: skipped"));
            return;
        }
        if (!def) {
            warn(m_st.line, name.text, QString(), ImportText::tr("ALTER TABLE of a table this import does not define: skipped"));
            return;
        }
        for (;;) {
            if (const std::optional<KeyConstraint> k = tableConstraint(def->name))
                applyConstraint(*def, *k);
            if (grouped && nextIsSymbol(',')) {
                ++m_i;
                continue;
            }
            break;
        }
    }

    // MODIFY [(] column [type] [DEFAULT …] [NOT NULL | NULL] [, …] [)]: the nullability is read;
    // other changes are skipped with a warning.
    void modifyColumns(TableDef &def)
    {
        for (const char *other : {"CONSTRAINT", "PARTITION", "SUBPARTITION", "LOB", "DEFAULT", "PRIMARY", "UNIQUE",
                                  "NESTED", "VARRAY"})
            if (nextIs(other))
                return;
        const bool grouped = nextIsSymbol('(');
        if (grouped)
            ++m_i;
        while (!atEnd()) {
            const Name n = readName(def.name, ImportText::tr("a column name"));
            ColumnDef *c = def.column(n.key());
            bool other = false;
            std::optional<bool> notNull;
            while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
                if (nextIs("NOT") && nextIs("NULL", 1)) {
                    m_i += 2;
                    notNull = !disabledHere();
                } else if (nextIs("NULL")) {
                    notNull = false;
                    ++m_i;
                } else if (nextIs("CONSTRAINT")) {
                    m_i += 2;
                } else if (nextIs("ENABLE") || nextIs("DISABLE") || nextIs("VALIDATE") || nextIs("NOVALIDATE")) {
                    ++m_i;
                } else if (nextIsSymbol('(')) {
                    other = true;
                    skipGroup(def.name);
                } else {
                    other = true;
                    ++m_i;
                }
            }
            if (!c)
                warn(n.line, def.name, n.text, ImportText::tr("ALTER TABLE … MODIFY of a column the table does not have: skipped"));
            else {
                if (notNull)
                    c->notNull = *notNull;
                if (other)
                    warn(n.line, def.name, n.text, ImportText::tr("ALTER TABLE … MODIFY: only NULL and NOT NULL are read"));
            }
            if (!grouped || !nextIsSymbol(','))
                break;
            ++m_i;
        }
    }

    TableDef *known(const QString &key)
    {
        const auto it = m_schema.m_byKey.constFind(key);
        if (it == m_schema.m_byKey.constEnd() || !m_schema.m_tables[*it])
            return nullptr;
        return &*m_schema.m_tables[*it];
    }

    // --- COMMENT ON TABLE t IS '...' / COMMENT ON COLUMN t.c IS '...' -------------------------
    void comment()
    {
        m_i = 2;
        const bool onTable = nextIs("TABLE");
        const bool onColumn = nextIs("COLUMN");
        if (!onTable && !onColumn) {
            QString what = peek() ? peek()->text.toString().toUpper() : QString();
            if (peek(1) && peek(1)->kind == TokenKind::Word
                && (what == QLatin1String("MATERIALIZED") || what == QLatin1String("MINING") || what == QLatin1String("AUDIT")))
                what += QLatin1Char(' ') + peek(1)->text.toString().toUpper();
            warn(m_st.line, QString(), QString(), ImportText::tr("COMMENT ON %1: skipped").arg(what));
            return;
        }
        ++m_i;
        const QList<Name> parts = readQualified(QString(), ImportText::tr("a name"));
        if (!nextIs("IS") || !peek(1) || peek(1)->kind != TokenKind::String) {
            warn(m_st.line, QString(), QString(), ImportText::tr("COMMENT without IS '…': skipped"));
            return;
        }
        const QString text = peek(1)->value;
        if (onColumn && parts.size() < 2) {
            warn(m_st.line, QString(), parts.last().text, ImportText::tr("COMMENT ON COLUMN without its table: skipped"));
            return;
        }
        const Name &table = onColumn ? parts[parts.size() - 2] : parts.last();
        TableDef *def = known(table.key());
        if (!def) {
            warn(m_st.line, table.text, onColumn ? parts.last().text : QString(),
                 ImportText::tr("comment on a view or a table this import does not define: skipped"));
            return;
        }
        if (onTable) {
            def->comment = text;
            def->commentLine = m_st.line;
            return;
        }
        ColumnDef *c = def->column(parts.last().key());
        if (!c) {
            warn(m_st.line, def->name, parts.last().text, ImportText::tr("comment on a column the table does not have: skipped"));
            return;
        }
        c->comment = text;
        c->commentLine = m_st.line;
    }

    Schema &m_schema;
    const QList<Token> &m_t;
    const Statement &m_st;
    int m_fileIndex;
    QString m_file;
    QStringView m_script;
    qsizetype m_i = 0;
};

void Schema::apply(const Statement &statement, int fileIndex, const QString &file, QStringView script)
{
    StatementReader(*this, statement, fileIndex, file, script).run();
}

QList<TableDef> Schema::tables() const
{
    QList<TableDef> out;
    for (const std::optional<TableDef> &t : m_tables)
        if (t)
            out << *t;
    return out;
}

} // namespace orvane::ddl
