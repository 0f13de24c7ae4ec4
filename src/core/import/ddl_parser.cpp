// The import's reading of CREATE TABLE: names, the column list, the table constraints.
#include "import/ddl_parser.h"

#include "import/ddl_reader.h"
#include "store/columns.h"

#include <algorithm>

namespace orvane::ddl {

namespace {

// Turns a statement's tokens into table definitions held in a Schema. Schema::apply records
// warnings for tables created through EXECUTE IMMEDIATE, then gives the statement to a
// StatementReader, which walks the tokens with one shared index, m_i, and branches on the leading
// words. create() first skips the whole column list to check what follows it, then moves m_i back
// and reads the list. Constraints met on the way are collected and applied once the columns are
// known. Names are held to the smaller of two store limits, because one check serves both tables
// and columns.
constexpr qsizetype kNameLimit = std::min(TextLimit(StoreTable::Tables, "TableName"), TextLimit(StoreTable::Fields, "FieldName"));

} // namespace

// Counts UTF-16 units other than low surrogates, so a surrogate pair counts once: "a" followed by
// an emoji is three units and gives 2.
qsizetype CharacterCount(const QString &text)
{
    qsizetype n = 0;
    for (const QChar c : text)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}

void StatementReader::run()
{
    // The splitter clears the tokens of a PL/SQL unit, which may still carry dynamicTables, so an
    // empty list is ordinary input here.
    if (m_t.isEmpty())
        return;
    if (m_t[0].isWord(W("CREATE")))
        create();
    else if (m_t[0].isWord(W("ALTER")) && word(1, "TABLE"))
        alterTable();
    else if (m_t[0].isWord(W("COMMENT")) && word(1, "ON"))
        comment();
}

// Takes one word or quoted name as written; `table` and `what` serve the error message. The text
// is copied out of the token, whose view into the script is valid during the current call only,
// and the quoted flag is kept beside it.
Name StatementReader::readName(const QString &table, const QString &what)
{
    const Token *t = peek();
    // `t` is dereferenced below, so this relies on fail not returning.
    if (!t || (t->kind != TokenKind::Word && t->kind != TokenKind::Quoted))
        fail(lineHere(), table, QString(), ImportText::tr("expected %1, found %2").arg(what, shown(t)));
    ++m_i;
    return Name{t->text.toString(), t->kind == TokenKind::Quoted, t->line};
}

// [schema.]name[.name]: every part. A SQL*Plus substitution variable standing for the schema
// (&owner..T, &&schema.T) is passed over.
QList<Name> StatementReader::readQualified(const QString &table, const QString &what)
{
    // For &owner..T the tokens are & owner . . T: the first dot ends the variable's name and the
    // second separates schema from table, hence up to two dots. &&schema.T takes both ampersands
    // and one dot. Either way m_i ends on T.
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

void StatementReader::checkName(const Name &n, const QString &table, const QString &column) const
{
    if (n.text.isEmpty())
        fail(n.line, table, column, ImportText::tr("empty quoted name"));
    if (CharacterCount(n.text) > kNameLimit)
        fail(n.line, table, column,
             ImportText::tr("name longer than %1 characters, the store's limit").arg(kNameLimit));
}

// m_i on '('; moves past its ')'. The statement ending first is a script fault.
void StatementReader::skipGroup(const QString &table)
{
    // Kept now because the fault shows only when the tokens run out, possibly many lines below the
    // parenthesis to report.
    const int openLine = lineHere();
    int depth = 0;
    while (!atEnd()) {
        // m_i advances before the test, so it already stands past the closing ')' on return. In
        // (a, f(b)) the depth goes 1, 2, 1, 0. Parentheses inside string literals do not count, as
        // those are String tokens.
        const Token &t = m_t[m_i++];
        if (t.isSymbol('('))
            ++depth;
        else if (t.isSymbol(')') && --depth == 0)
            return;
    }
    fail(openLine, table, QString(), ImportText::tr("unbalanced parentheses: '(' is never closed"));
}

// Tokens up to the ',' or ')' that ends the current list element (not consumed).
void StatementReader::skipToElementEnd(const QString &table)
{
    // Nested groups are skipped whole, so the comma in NUMBER(10,2) does not end the element.
    while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
        if (nextIsSymbol('('))
            skipGroup(table);
        else
            ++m_i;
    }
}

// --- CREATE TABLE -------------------------------------------------------------------------
void StatementReader::create()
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
    // The statement can end among the modifiers, as in CREATE OR REPLACE; and then defines
    // nothing.
    if (atEnd())
        return;
    ++m_i; // TABLE
    if (nextIs("IF") && nextIs("NOT", 1) && nextIs("EXISTS", 2))
        m_i += 3;
    const QList<Name> parts = readQualified(QString(), ImportText::tr("a table name"));
    // With a schema prefix the table is the last part: for HR.EMP, EMP is kept and HR dropped.
    const Name &name = parts.last();
    checkName(name, name.text, QString());

    TableDef def(m_schema.m_names);
    def.fileIndex = m_fileIndex;
    def.file = m_file;
    def.line = m_st.line;
    def.name = name.text;
    def.key = name.key();
    def.quoted = name.quoted;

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
    // The list is passed over twice: once here to find its end and look at what follows, then
    // again from inside the '(' to read the columns. An AS after the list must be seen first,
    // since a list of bare names would fail in column() for lack of types.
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
    // Reached when the list holds nothing but skipped elements, for example a lone CHECK (...).
    if (def.columnCount() == 0)
        fail(def.line, def.name, QString(), ImportText::tr("a table without columns"));
    def.squeeze();

    Schema &s = m_schema;
    const auto known = s.m_byKey.constFind(def.key);
    if (known != s.m_byKey.constEnd()) {
        const TableDef &first = *s.m_tables[*known];
        if (!s.m_replace)
            fail(def.line, def.name, QString(),
                 ImportText::tr("table defined twice (first at %1:%2); %3 keeps the last definition")
                     .arg(EscapeText(first.file), QString::number(first.line), s.m_replaceName));
        // The slot is emptied rather than removed, because m_byKey holds positions in m_tables and
        // a removal would shift the later ones. `first` refers into this slot and must not be used
        // after this.
        s.m_tables[*known].reset();
    }
    // Counts slots, including those emptied by a replacement.
    if (s.m_tables.size() >= kImportTableLimit)
        fail(def.line, def.name, QString(),
             ImportText::tr("more than %1 tables in one import: more than it reads at once (import the scripts in parts)")
                 .arg(kImportTableLimit));
    // The size before the append is the new table's position. If a key was at 1 among three slots,
    // slot 1 is now empty and the key moves to 3, so a replaced table takes its place in the order
    // of its last definition.
    s.m_byKey.insert(def.key, s.m_tables.size());
    s.m_tables << std::move(def);
}

// Storage, organisation and partition clauses after the column list: skipped, but their
// parentheses must balance.
void StatementReader::checkTail(const QString &table)
{
    while (!atEnd()) {
        // skipGroup consumes matched pairs, so a ')' seen at this level has no partner.
        if (nextIsSymbol(')'))
            fail(lineHere(), table, QString(), ImportText::tr("unbalanced parentheses: ')' without '('"));
        if (nextIsSymbol('('))
            skipGroup(table);
        else
            ++m_i;
    }
}

void StatementReader::columnList(TableDef &def)
{
    // Held back until the closing ')', since knownColumn refuses a column not yet added to `def`.
    QList<KeyConstraint> constraints;
    for (;;) {
        // Checked at the start of each element, so this refuses both an empty list and a comma
        // right before the ')'.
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

bool StatementReader::constraintStartsHere() const
{
    // The second token tells a constraint from a column that has the same word as its name: CHECK
    // ( opens a constraint, while CHECK NUMBER is read as a column. For CONSTRAINT it also ensures
    // that the two tokens tableConstraint steps over exist.
    return (nextIs("CONSTRAINT") && peek(1) && peek(1)->kind != TokenKind::Symbol)
           || (nextIs("PRIMARY") && nextIs("KEY", 1)) || (nextIs("FOREIGN") && nextIs("KEY", 1))
           || (nextIs("UNIQUE") && nextIsSymbol('(', 1)) || (nextIs("CHECK") && nextIsSymbol('(', 1));
}

void StatementReader::column(TableDef &def)
{
    const Name n = readName(def.name, ImportText::tr("a column name"));
    checkName(n, def.name, n.text);
    // Compared by key rather than by the written text, the same key that constraints are later
    // resolved with.
    if (def.columnIndex(n.key()) >= 0)
        fail(n.line, def.name, n.text, ImportText::tr("column defined twice"));
    ColumnDef c;
    c.name = n.text;
    c.key = n.key();
    c.quoted = n.quoted;
    c.line = n.line;
    if (atEnd() || nextIsSymbol(',') || nextIsSymbol(')'))
        fail(n.line, def.name, c.name, ImportText::tr("column without a type"));
    // A virtual column may omit its type, as in total AS (a + b); c.type then keeps its default
    // value.
    if (!nextIs("AS") && !nextIs("GENERATED"))
        c.type = readType(def.name, c.name);
    // Runs before addColumn, so `def` does not yet contain this column while its clauses are read.
    columnClauses(def, c);
    // The count lives in the schema and runs across all its tables, not per table.
    if (++m_schema.m_columnCount > kImportColumnLimit)
        fail(c.line, def.name, c.name,
             ImportText::tr("more than %1 columns in one import: more than it reads at once (import the scripts in parts)")
                 .arg(kImportColumnLimit));
    def.addColumn(c);
}

// --- table constraints (CREATE TABLE and ALTER TABLE ... ADD) -----------------------------
QList<Name> StatementReader::columnNames(const QString &table)
{
    // Expects m_i on the '(' and leaves it past the ')'. The result has at least one name, because
    // () already fails in readName.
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

// Returns a valid index into the table's columns or fails with `what` as the constraint's name, so
// callers use the result unchecked.
qsizetype StatementReader::knownColumn(TableDef &def, const Name &n, const char *what)
{
    const qsizetype c = def.columnIndex(n.key());
    if (c < 0)
        fail(n.line, def.name, n.text, ImportText::tr("%1 names a column the table does not have").arg(QLatin1String(what)));
    return c;
}

// PRIMARY KEY and FOREIGN KEY are read; UNIQUE, CHECK and the rest skipped.
std::optional<KeyConstraint> StatementReader::tableConstraint(const QString &table)
{
    KeyConstraint k;
    k.line = lineHere();
    if (nextIs("CONSTRAINT")) {
        if (const Token *n = peek(1))
            k.name = n->text.toString();
        m_i += 2;
    }
    // Stays empty for CHECK and other constraints, which are stepped over without being recorded.
    std::optional<KeyConstraint> out;
    if ((nextIs("PRIMARY") || nextIs("FOREIGN")) && nextIs("KEY", 1)) {
        k.kind = nextIs("PRIMARY") ? KeyConstraint::Primary : KeyConstraint::Foreign;
        m_i += 2;
        k.columns = columnNames(table);
        out = k;
    } else if (nextIs("UNIQUE") && nextIsSymbol('(', 1)) {
        k.kind = KeyConstraint::Unique;
        ++m_i;
        k.columns = columnNames(table);
        out = k;
    }
    // Stops on the ',' or ')' without taking it, as columnList decides there whether the list goes
    // on. The comma in REFERENCES p (a, b) lies inside a group and is skipped with it.
    skipToElementEnd(table); // REFERENCES ..., USING INDEX ..., ENABLE, CHECK (...)
    return out;
}

// After all columns are known: a constraint may stand before the columns it names.
void StatementReader::applyConstraint(TableDef &def, const KeyConstraint &k)
{
    // Marks the child columns alone; the referenced table was skipped and is not recorded.
    if (k.kind == KeyConstraint::Foreign) {
        for (const Name &n : k.columns)
            def.setForeignKey(knownColumn(def, n, "FOREIGN KEY"));
        return;
    }
    if (k.kind == KeyConstraint::Unique) {
        UniqueDef u{k.name, k.line, {}};
        for (const Name &n : k.columns)
            u.columns << def.columnKey(knownColumn(def, n, "UNIQUE"));
        def.uniques << u;
        return;
    }
    // Resolved before the test for an existing key, so a second primary key that names an unknown
    // column is an error, while a well-formed one gives a warning and the first key stays.
    QStringList keys;
    for (const Name &n : k.columns)
        keys << def.columnKey(knownColumn(def, n, "PRIMARY KEY"));
    if (!def.primaryKey.isEmpty()) {
        warn(k.line, def.name, QString(), ImportText::tr("a second primary key: ignored"));
    } else {
        def.primaryKey = keys;
        def.primaryKeyLine = k.line;
    }
}

// The pointer leads into m_tables, so appending another table may invalidate it; do not keep it
// across a create(). An emptied slot counts as unknown.
TableDef *StatementReader::known(const QString &key)
{
    const auto it = m_schema.m_byKey.constFind(key);
    if (it == m_schema.m_byKey.constEnd() || !m_schema.m_tables[*it])
        return nullptr;
    return &*m_schema.m_tables[*it];
}

// `script` must be the text that the statement's tokens point into, as token offsets are computed
// against it.
void Schema::apply(const Statement &statement, int fileIndex, const QString &file, QStringView script)
{
    for (const int line : statement.dynamicTables)
        m_warnings << Warning{fileIndex,
                              ImportMessage{file, line, QString(), QString(),
                                            ImportText::tr("EXECUTE IMMEDIATE 'CREATE TABLE …' in PL/SQL: the table "
                                                           "is not read")},
                              WarningKind::Dynamic};
    StatementReader(*this, statement, fileIndex, file, script).run();
}

} // namespace orvane::ddl
