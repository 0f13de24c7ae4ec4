// The import's reading of a column: its type, its arguments and its clauses.
#include "import/ddl_reader.h"

namespace orvane::ddl {

// A column constraint or state word: where a DEFAULT expression stops.
bool StatementReader::columnClauseHere() const
{
    for (const char *w : {"CONSTRAINT", "NOT", "NULL", "PRIMARY", "UNIQUE", "REFERENCES", "CHECK", "ENABLE",
                          "DISABLE", "ENCRYPT", "GENERATED", "VISIBLE", "INVISIBLE"})
        if (nextIs(w))
            return true;
    return false;
}

// Returns the name in capitals with its words joined by single blanks. Words are added only for
// the known forms of several words, so that the next clause is not taken as part of the type.
OracleType StatementReader::readType(const QString &table, const QString &column)
{
    OracleType type;
    const Token *t = peek();
    if (!t || (t->kind != TokenKind::Word && t->kind != TokenKind::Quoted))
        fail(lineHere(), table, column, ImportText::tr("expected a type, found %1").arg(shown(t)));
    ++m_i;
    QString name = t->text.toString().toUpper();
    // An owner before the type stays in the name, as in MDSYS.SDO_GEOMETRY.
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
        // Set before the arguments are read, because typeArguments decides by type.name whether a
        // fault in them is final.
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
    // For TIMESTAMP(6) WITH TIME ZONE the name becomes TIMESTAMP WITH TIME ZONE, with precision 6
    // and innerPrecision true, as the number stood between the words.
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
void StatementReader::typeArguments(OracleType &type, const QString &table, const QString &column)
{
    const int line = lineHere();
    const qsizetype open = m_i;
    try {
        readTypeArguments(type, table, column, line);
    } catch (const ImportError &) {
        // Types of their own (VECTOR(3, FLOAT32), ...) may take other arguments: skipped.
        if (StrictArguments(type.name))
            throw;
        // The failed read may have stopped anywhere, so the cursor returns to the opening
        // parenthesis and skipGroup passes the whole group. VECTOR(3, FLOAT32) has already stored
        // 3 as precision when FLOAT32 fails, hence the resets.
        m_i = open;
        skipGroup(table);
        type.precision.reset();
        type.scale.reset();
        type.otherArguments = true;
    }
}

// Types whose arguments Oracle fixes: anything else in their parentheses is a fault.
bool StatementReader::StrictArguments(const QString &name)
{
    // Only the start of the name is compared, so that TIMESTAMP and CHARACTER also cover their
    // longer forms, such as CHARACTER VARYING.
    for (const char *t : {"NUMBER", "VARCHAR2", "NVARCHAR2", "CHAR", "NCHAR", "VARCHAR", "TIMESTAMP", "FLOAT", "RAW",
                          "INTERVAL", "DECIMAL", "NUMERIC", "DEC", "UROWID", "CHARACTER"})
        if (name.startsWith(QLatin1String(t)))
            return true;
    return false;
}

void StatementReader::readTypeArguments(OracleType &type, const QString &table, const QString &column, int line)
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
    const bool star = peek() && peek()->isSymbol('*');
    const std::optional<qint64> first = number(true);
    if (!type.precision) {
        type.precision = first;
        type.starPrecision = star;
    }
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
bool StatementReader::PlainClauseWord(const Token &t, bool &freeForm)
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
    // While free-form options are open, any token passes as known, strings and numbers included.
    return freeForm;
}

void StatementReader::columnClauses(TableDef &def, ColumnDef &c)
{
    bool freeForm = false;
    bool warned = false;
    QString constraintName; // of the clause that follows CONSTRAINT name
    while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
        if (columnClauseHere() && !nextIs("NOT") && !nextIs("NULL"))
            freeForm = false; // a constraint ends free-form options
        if (nextIs("DEFAULT")) {
            ++m_i;
            if (nextIs("ON") && nextIs("NULL", 1)) {
                warn(c.line, def.name, c.name,
                     ImportText::tr("DEFAULT ON NULL: kept as a plain DEFAULT (a NULL written by the generated code "
                                    "stays NULL)"),
                     WarningKind::NotKept);
                m_i += 2;
                if (nextIs("FOR")) // FOR INSERT ONLY | FOR INSERT AND UPDATE
                    while (nextIs("FOR") || nextIs("INSERT") || nextIs("ONLY") || nextIs("AND") || nextIs("UPDATE"))
                        ++m_i;
            }
            c.defaultText = defaultExpression(def.name);
        } else if (nextIs("GENERATED") || nextIs("AS")) {
            // GENERATED [ALWAYS | BY DEFAULT [ON NULL]] AS IDENTITY [(...)] is no default;
            // [GENERATED ALWAYS] AS (expr) [VIRTUAL] is a virtual column.
            bool byDefault = false;
            while (!atEnd() && !nextIs("AS") && !nextIsSymbol(',') && !nextIsSymbol(')')) {
                byDefault = byDefault || nextIs("BY");
                ++m_i;
            }
            if (nextIs("AS"))
                ++m_i;
            if (nextIs("IDENTITY")) {
                ++m_i;
                c.identityAlways = !byDefault;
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
            constraintName = peek(1) ? peek(1)->text.toString() : QString();
            m_i += 2;
            continue; // the name stays for the constraint it names
        } else if (nextIs("UNIQUE")) {
            ++m_i;
            def.uniques << UniqueDef{constraintName, c.line, {c.key}};
        } else if (nextIs("INVISIBLE") || nextIs("COLLATE")) {
            const QString what = nextIs("INVISIBLE")
                                     ? ImportText::tr("INVISIBLE: not kept (the generated code reads and writes the "
                                                      "column like any other)")
                                     : ImportText::tr("COLLATE %1: not kept").arg(ShownName(peek(1) ? peek(1)->text.toString() : QString()));
            warn(c.line, def.name, c.name, what, WarningKind::NotKept);
            if (nextIs("COLLATE"))
                freeForm = true;
            ++m_i;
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
                     ImportText::tr("'%1' not understood: skipped up to the next clause").arg(ShownName(peek()->text.toString())),
                     WarningKind::NotUnderstood);
                warned = true;
            }
            ++m_i;
        }
        constraintName.clear();
    }
}

// START WITH 1 INCREMENT BY 1 MAXVALUE 9999 NOCYCLE CACHE 20 ...: the sequence options of an
// identity column.
void StatementReader::skipIdentityOptions()
{
    static const char *const words[] = {
        "START",  "WITH",    "LIMIT",   "VALUE",  "INCREMENT", "BY",      "MAXVALUE", "NOMAXVALUE",
        "MINVALUE", "NOMINVALUE", "CYCLE", "NOCYCLE", "CACHE",  "NOCACHE", "ORDER",    "NOORDER",
        "KEEP",   "NOKEEP",  "SCALE",   "NOSCALE", "EXTEND",   "NOEXTEND", "SHARD",   "NOSHARD",
        "SESSION", "GLOBAL"};
    while (const Token *t = peek()) {
        // Numbers and signs are the options' values. START WITH 1 INCREMENT BY -1 NOT NULL stops
        // at NOT, which columnClauses then reads.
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
bool StatementReader::disabledHere() const
{
    // Looks past the other state words without moving the cursor: NOT DEFERRABLE DISABLE gives
    // true, while ENABLE is not in the list and gives false at once.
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
QString StatementReader::defaultExpression(const QString &table)
{
    const qsizetype start = m_i;
    qsizetype last = -1;
    bool first = true;
    while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
        // The first token is exempt, since it may look like a clause: in DEFAULT NULL NOT NULL the
        // value is NULL and the expression stops at NOT.
        if (!first && columnClauseHere())
            break;
        first = false;
        if (nextIsSymbol('(')) {
            // Passed as a group, so that commas between the arguments of a function do not end the
            // expression.
            skipGroup(table);
            last = m_i - 1;
        } else {
            last = m_i++;
        }
    }
    // A DEFAULT with nothing behind it, directly before a comma, leaves last at -1 and gives a
    // null string.
    if (last < start)
        return QString();
    // Cut from the script rather than joined from tokens, which keeps the spacing and case as
    // written.
    const qsizetype begin = m_t[start].begin(m_script);
    return m_script.sliced(begin, m_t[last].end(m_script) - begin).toString();
}

} // namespace orvane::ddl
