// The import's reading of ALTER TABLE and COMMENT ON.
#include "import/ddl_reader.h"

namespace orvane::ddl {

// Applies ALTER TABLE and COMMENT ON to table definitions the import already holds. Both entry
// methods start at token 2, behind the statement's two opening words, and move the cursor m_i
// forward as they read; the table is then looked up by its key, and one that is not found is left
// out. Of ALTER TABLE only added constraints and the nullability in MODIFY take effect.
void StatementReader::alterTable()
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
    // ADD (PRIMARY KEY (A), UNIQUE (B)) takes two rounds; without the outer parenthesis the loop
    // ends after one. A constraint that yields no key is passed over, and the comma after it is
    // still followed.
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
void StatementReader::modifyColumns(TableDef &def)
{
    // These words open forms of MODIFY that do not start with a column; read on, CONSTRAINT would
    // be taken for a column name.
    for (const char *other : {"CONSTRAINT", "PARTITION", "SUBPARTITION", "LOB", "DEFAULT", "PRIMARY", "UNIQUE",
                              "NESTED", "VARRAY"})
        if (nextIs(other))
            return;
    const bool grouped = nextIsSymbol('(');
    if (grouped)
        ++m_i;
    // One column per round. In MODIFY (A NOT NULL, B NUMBER(10,2) NULL), A becomes not null; B
    // becomes nullable and is warned about, since its type is not read.
    while (!atEnd()) {
        const Name n = readName(def.name, ImportText::tr("a column name"));
        const qsizetype c = def.columnIndex(n.key());
        bool other = false;
        // Stays empty when the clause names no nullability, so the column keeps the one it has.
        std::optional<bool> notNull;
        while (!atEnd() && !nextIsSymbol(',') && !nextIsSymbol(')')) {
            if (nextIs("NOT") && nextIs("NULL", 1)) {
                m_i += 2;
                // NOT NULL DISABLE gives false. disabledHere only looks ahead, so the state words
                // are still there for the branch below to step over.
                notNull = !disabledHere();
            } else if (nextIs("NULL")) {
                notNull = false;
                ++m_i;
            } else if (nextIs("CONSTRAINT")) {
                // Steps over the word and the constraint's name, so that a NOT NULL behind them is
                // still read.
                m_i += 2;
            } else if (nextIs("ENABLE") || nextIs("DISABLE") || nextIs("VALIDATE") || nextIs("NOVALIDATE")) {
                ++m_i;
            } else if (nextIsSymbol('(')) {
                other = true;
                // Skipped as a whole, or the comma in NUMBER(10,2) would end the column early.
                skipGroup(def.name);
            } else {
                other = true;
                ++m_i;
            }
        }
        // Checked only after the clauses are consumed, so an unknown column does not keep the next
        // one from being read.
        if (c < 0)
            warn(n.line, def.name, n.text, ImportText::tr("ALTER TABLE … MODIFY of a column the table does not have: skipped"));
        else {
            if (notNull)
                def.setNotNull(c, *notNull);
            if (other)
                warn(n.line, def.name, n.text, ImportText::tr("ALTER TABLE … MODIFY: only NULL and NOT NULL are read"));
        }
        if (!grouped || !nextIsSymbol(','))
            break;
        ++m_i;
    }
}

void StatementReader::comment()
{
    m_i = 2;
    const bool onTable = nextIs("TABLE");
    const bool onColumn = nextIs("COLUMN");
    if (!onTable && !onColumn) {
        // Objects with a two-word kind are named in full in the warning: MATERIALIZED VIEW, not
        // just MATERIALIZED.
        QString what = peek() ? peek()->text.toString().toUpper() : QString();
        if (peek(1) && peek(1)->kind == TokenKind::Word
            && (what == QLatin1String("MATERIALIZED") || what == QLatin1String("MINING") || what == QLatin1String("AUDIT")))
            what += QLatin1Char(' ') + peek(1)->text.toString().toUpper();
        warn(m_st.line, QString(), QString(), ImportText::tr("COMMENT ON %1: skipped").arg(ShownName(what)));
        return;
    }
    ++m_i;
    const QList<Name> parts = readQualified(QString(), ImportText::tr("a name"));
    if (!nextIs("IS") || !peek(1) || peek(1)->kind != TokenKind::String) {
        warn(m_st.line, QString(), QString(), ImportText::tr("COMMENT without IS '…': skipped"));
        return;
    }
    const QString text = StringValue(*peek(1));
    if (onColumn && parts.size() < 2) {
        warn(m_st.line, QString(), parts.last().text, ImportText::tr("COMMENT ON COLUMN without its table: skipped"));
        return;
    }
    // Counted from the end, so a schema in front does not matter: for a column, S.T.C gives T; for
    // a table, S.T gives T.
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
    const qsizetype c = def->columnIndex(parts.last().key());
    if (c < 0) {
        warn(m_st.line, def->name, parts.last().text, ImportText::tr("comment on a column the table does not have: skipped"));
        return;
    }
    def->setComment(c, text, m_st.line);
}

} // namespace orvane::ddl
