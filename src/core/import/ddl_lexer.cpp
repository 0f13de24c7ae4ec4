// Splitting a script into statements and their tokens, as its text comes in pieces.
#include "import/ddl_lexer.h"

#include "import/import_text.h"

#include <QRegularExpression>
#include <QSet>

namespace orvane::ddl {

namespace {

// SQL*Plus commands (and their abbreviations) that may start a script line; each takes the rest
// of its line, which may hold apostrophes that open no string (REM don't ...).
const QSet<QString> &SqlPlusCommands()
{
    static const QSet<QString> words = {
        QStringLiteral("REM"),      QStringLiteral("REMARK"),   QStringLiteral("SET"),
        QStringLiteral("PROMPT"),   QStringLiteral("PRO"),      QStringLiteral("SPOOL"),
        QStringLiteral("SPO"),      QStringLiteral("START"),    QStringLiteral("STA"),
        QStringLiteral("EXIT"),     QStringLiteral("QUIT"),     QStringLiteral("WHENEVER"),
        QStringLiteral("CONNECT"),  QStringLiteral("CONN"),     QStringLiteral("DISCONNECT"),
        QStringLiteral("DISC"),     QStringLiteral("SHOW"),     QStringLiteral("SHO"),
        QStringLiteral("DEFINE"),   QStringLiteral("DEF"),      QStringLiteral("UNDEFINE"),
        QStringLiteral("UNDEF"),    QStringLiteral("COLUMN"),   QStringLiteral("COL"),
        QStringLiteral("TTITLE"),   QStringLiteral("BTITLE"),   QStringLiteral("REPHEADER"),
        QStringLiteral("REPFOOTER"), QStringLiteral("BREAK"),   QStringLiteral("COMPUTE"),
        QStringLiteral("CLEAR"),    QStringLiteral("PAUSE"),    QStringLiteral("ACCEPT"),
        QStringLiteral("ACC"),      QStringLiteral("HOST"),     QStringLiteral("DESCRIBE"),
        QStringLiteral("DESC"),     QStringLiteral("VARIABLE"), QStringLiteral("VAR"),
        QStringLiteral("PRINT"),    QStringLiteral("EXECUTE"),  QStringLiteral("EXEC"),
        QStringLiteral("TIMING"),   QStringLiteral("PASSWORD"), QStringLiteral("STORE"),
        QStringLiteral("ARCHIVE"),  QStringLiteral("RECOVER"),  QStringLiteral("STARTUP"),
        QStringLiteral("SHUTDOWN"), QStringLiteral("COPY"),     QStringLiteral("ATTRIBUTE"),
    };
    return words;
}

bool IsWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}
// Any white space but the line feed, which counts lines: also the no-break and ideographic
// blanks that editors and word processors leave in scripts.
bool IsBlank(QChar c) { return c != QLatin1Char('\n') && (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c.isSpace()); }

QChar ClosingOf(QChar open)
{
    switch (open.unicode()) {
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    case '(': return QLatin1Char(')');
    default: return open;
    }
}

// Thrown where the text given so far ends before the split can go on: the statement under way
// is read again from its start once more text has come.
struct NeedMore {};

class Splitter {
public:
    // `last`: no text follows `s`. `resume` says where the line under way began.
    Splitter(QStringView s, bool last, const SplitPoint &resume)
        : m_s(s), m_last(last), m_lineStart(resume.lineStart), m_line(resume.line), m_lineHasText(resume.lineHasText)
    {
    }

    // Takes each statement that ends within the text; returns where the text not yet split
    // begins (all of it when the text is the last).
    SplitPoint run(const std::function<void(const Statement &, QStringView)> &take)
    {
        Statement st; // its token list keeps its capacity from one statement to the next
        try {
            for (;;) {
                mark();
                skipSpaceAndComments();
                mark();
                if (atEnd())
                    break;
                if (lineCommandHere()) {
                    skipRestOfLine();
                    continue;
                }
                st.tokens.clear();
                st.dynamicTables.clear();
                st.line = m_line;
                readStatement(st);
                if (!st.tokens.isEmpty() || !st.dynamicTables.isEmpty())
                    take(st, m_s);
            }
            mark();
        } catch (const NeedMore &) {
        }
        return m_safe;
    }

private:
    // Whether the text has a character at `i`; past the end of a text that is not the last, the
    // answer must wait for more.
    bool has(qsizetype i) const
    {
        if (i < m_s.size())
            return true;
        if (!m_last)
            throw NeedMore{};
        return false;
    }
    bool atEnd() const { return !has(m_pos); }
    QChar at(qsizetype i) const { return has(i) ? m_s[i] : QChar(); }

    // Where a split may begin again: between statements.
    void mark() { m_safe = SplitPoint{m_pos, m_line, m_lineStart, m_lineHasText}; }

    void newline()
    {
        ++m_line;
        m_lineStart = m_pos;
    }

    void skipRestOfLine()
    {
        while (!atEnd() && m_s[m_pos] != QLatin1Char('\n'))
            ++m_pos;
    }

    // Blanks, line breaks and comments; false when something else comes.
    void skipSpaceAndComments()
    {
        while (!atEnd()) {
            const QChar c = m_s[m_pos];
            if (c == QLatin1Char('\n')) {
                ++m_pos;
                newline();
            } else if (IsBlank(c)) {
                ++m_pos;
            } else if (c == QLatin1Char('-') && at(m_pos + 1) == QLatin1Char('-')) {
                skipRestOfLine();
            } else if (c == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('*')) {
                const int startLine = m_line;
                m_pos += 2;
                for (;;) {
                    if (atEnd())
                        throw LexError{startLine, ImportText::tr("unterminated comment: /* is never closed")};
                    const QChar d = m_s[m_pos++];
                    if (d == QLatin1Char('\n'))
                        newline();
                    else if (d == QLatin1Char('*') && at(m_pos) == QLatin1Char('/')) {
                        ++m_pos;
                        break;
                    }
                }
            } else {
                return;
            }
        }
    }

    // A '/' alone on its line: runs the buffer in SQL*Plus, so it ends any statement. Both scans
    // stop at the first character that is no blank, so a line of many slashes stays linear.
    bool slashLineHere() const
    {
        if (m_s[m_pos] != QLatin1Char('/'))
            return false;
        for (qsizetype i = m_pos; i > qMax<qsizetype>(m_lineStart, 0); --i)
            if (!IsBlank(m_s[i - 1]))
                return false;
        if (m_lineStart < 0 && m_lineHasText)
            return false;
        for (qsizetype i = m_pos + 1; has(i) && m_s[i] != QLatin1Char('\n'); ++i)
            if (!IsBlank(m_s[i]))
                return false;
        return true;
    }

    // At the start of a statement: a SQL*Plus command, '@file' or a stray '/' line.
    bool lineCommandHere() const
    {
        const QChar c = m_s[m_pos];
        if (c == QLatin1Char('@') || c == QLatin1Char('!'))
            return true;
        if (slashLineHere())
            return true;
        if (!IsWordStart(c))
            return false;
        qsizetype end = m_pos;
        while (has(end) && IsWordChar(m_s[end]))
            ++end;
        if (has(end) && !IsBlank(m_s[end]) && m_s[end] != QLatin1Char('\n') && m_s[end] != QLatin1Char(';'))
            return false;
        return SqlPlusCommands().contains(m_s.sliced(m_pos, end - m_pos).toString().toUpper());
    }

    enum class Kind { Undecided, Table, Other, PlSql };

    static bool IsOneOf(const Token &t, std::initializer_list<const char *> words)
    {
        for (const char *w : words)
            if (t.isWord(QLatin1StringView(w)))
                return true;
        return false;
    }

    // What a statement is, from its first words: one that can define or describe a table, a
    // PL/SQL unit (which holds semicolons), or anything else, whose tokens are not kept.
    static Kind KindOf(const QList<Token> &t)
    {
        const Token &first = t[0];
        if (IsOneOf(first, {"BEGIN", "DECLARE"}))
            return Kind::PlSql;
        if (IsOneOf(first, {"ALTER", "COMMENT"})) {
            if (t.size() < 2)
                return Kind::Undecided;
            return t[1].isWord(QLatin1StringView(first.isWord(QLatin1StringView("ALTER")) ? "TABLE" : "ON")) ? Kind::Table
                                                                                                        : Kind::Other;
        }
        if (!first.isWord(QLatin1StringView("CREATE")))
            return Kind::Other;
        for (qsizetype i = 1; i < t.size(); ++i) {
            const Token &w = t[i];
            if (w.kind != TokenKind::Word)
                return Kind::Other;
            if (IsOneOf(w, {"FUNCTION", "PROCEDURE", "PACKAGE", "TRIGGER", "TYPE", "LIBRARY", "JAVA"}))
                return Kind::PlSql;
            if (w.isWord(QLatin1StringView("TABLE")))
                return Kind::Table;
            if (!IsOneOf(w, {"OR", "REPLACE", "EDITIONABLE", "NONEDITIONABLE", "EDITIONING", "AND", "COMPILE", "RESOLVE",
                             "NOFORCE", "FORCE", "GLOBAL", "PRIVATE", "TEMPORARY", "SHARDED", "DUPLICATED",
                             "IMMUTABLE", "BLOCKCHAIN"}))
                return Kind::Other;
        }
        return t.size() >= 8 ? Kind::Other : Kind::Undecided;
    }

    // EXECUTE IMMEDIATE 'CREATE TABLE …' in a PL/SQL unit: `t` follows the two words.
    static bool CreatesTable(const Token &t)
    {
        static const QRegularExpression create(
            QStringLiteral("^\\s*CREATE\\s+(?:(?:GLOBAL|PRIVATE|TEMPORARY|SHARDED|DUPLICATED|IMMUTABLE|BLOCKCHAIN)\\s+)*"
                           "TABLE\\b"),
            QRegularExpression::CaseInsensitiveOption);
        return t.kind == TokenKind::String && create.match(StringValue(t)).hasMatch();
    }

    void readStatement(Statement &st)
    {
        Kind kind = Kind::Undecided;
        int executeLine = 0; // of EXECUTE IMMEDIATE just read
        bool immediate = false;
        for (;;) {
            skipSpaceAndComments();
            if (atEnd())
                break;
            if (slashLineHere()) {
                skipRestOfLine();
                break;
            }
            const QChar c = m_s[m_pos];
            if (c == QLatin1Char(';') && kind != Kind::PlSql) {
                ++m_pos;
                break;
            }
            const Token t = readToken();
            if (kind == Kind::PlSql) {
                if (immediate && CreatesTable(t))
                    st.dynamicTables << executeLine;
                immediate = executeLine && t.isWord(QLatin1StringView("IMMEDIATE"));
                if (!immediate)
                    executeLine = t.isWord(QLatin1StringView("EXECUTE")) ? t.line : 0;
                continue;
            }
            if (kind == Kind::Other)
                continue;
            if (st.tokens.size() >= kStatementTokenLimit)
                throw LexError{st.line, ImportText::tr("a statement of more than %1 words and symbols: more than the "
                                                       "import reads in one statement")
                                            .arg(kStatementTokenLimit)};
            st.tokens << t;
            if (kind == Kind::Undecided) {
                kind = KindOf(st.tokens);
                if (kind == Kind::PlSql || kind == Kind::Other)
                    st.tokens.clear();
            }
        }
    }

    Token readToken()
    {
        Token t;
        t.line = m_line;
        const qsizetype begin = m_pos;
        const QChar c = m_s[m_pos];
        if (c == QLatin1Char('\'')) {
            t.kind = TokenKind::String;
            skipString();
        } else if ((c == QLatin1Char('n') || c == QLatin1Char('N')) && at(m_pos + 1) == QLatin1Char('\'')) {
            ++m_pos;
            t.kind = TokenKind::String;
            skipString();
        } else if (qQuoteHere(m_pos)) {
            t.kind = TokenKind::String;
            skipQQuote(m_pos + 1);
        } else if ((c == QLatin1Char('n') || c == QLatin1Char('N')) && qQuoteHere(m_pos + 1)) {
            t.kind = TokenKind::String;
            skipQQuote(m_pos + 2);
        } else if (c == QLatin1Char('"')) {
            const int startLine = m_line;
            const qsizetype start = ++m_pos;
            while (!atEnd() && m_s[m_pos] != QLatin1Char('"')) {
                if (m_s[m_pos] == QLatin1Char('\n')) {
                    ++m_pos;
                    newline();
                } else {
                    ++m_pos;
                }
            }
            if (atEnd())
                throw LexError{startLine, ImportText::tr("unterminated quoted name: \" is never closed")};
            t.kind = TokenKind::Quoted;
            t.text = m_s.sliced(start, m_pos - start);
            ++m_pos;
        } else if (IsWordStart(c)) {
            const qsizetype start = m_pos;
            while (!atEnd() && IsWordChar(m_s[m_pos]))
                ++m_pos;
            t.kind = TokenKind::Word;
            t.text = m_s.sliced(start, m_pos - start);
        } else if (c.isDigit() || (c == QLatin1Char('.') && at(m_pos + 1).isDigit())) {
            const qsizetype start = m_pos;
            while (!atEnd() && (m_s[m_pos].isDigit() || m_s[m_pos] == QLatin1Char('.')))
                ++m_pos;
            if (!atEnd() && (m_s[m_pos] == QLatin1Char('e') || m_s[m_pos] == QLatin1Char('E'))
                && (at(m_pos + 1).isDigit()
                    || ((at(m_pos + 1) == QLatin1Char('+') || at(m_pos + 1) == QLatin1Char('-')) && at(m_pos + 2).isDigit()))) {
                m_pos += 2;
                while (!atEnd() && m_s[m_pos].isDigit())
                    ++m_pos;
            }
            t.kind = TokenKind::Number;
            t.text = m_s.sliced(start, m_pos - start);
        } else {
            t.kind = TokenKind::Symbol;
            t.text = m_s.sliced(m_pos, 1);
            ++m_pos;
        }
        if (t.kind == TokenKind::String)
            t.text = m_s.sliced(begin, m_pos - begin);
        return t;
    }

    bool qQuoteHere(qsizetype i) const
    {
        return (at(i) == QLatin1Char('q') || at(i) == QLatin1Char('Q')) && at(i + 1) == QLatin1Char('\'')
               && has(i + 2) && !at(i + 2).isSpace();
    }

    // '...' with '' for a quote; m_pos on the opening quote.
    void skipString()
    {
        const int startLine = m_line;
        ++m_pos;
        for (;;) {
            if (atEnd())
                throw LexError{startLine, ImportText::tr("unterminated string: ' is never closed")};
            const QChar d = m_s[m_pos++];
            if (d == QLatin1Char('\'')) {
                if (at(m_pos) != QLatin1Char('\''))
                    return;
                ++m_pos;
            } else if (d == QLatin1Char('\n')) {
                newline();
            }
        }
    }

    // q'X...X' with a delimiter of one's choice; `quote` is the position of the quote.
    void skipQQuote(qsizetype quote)
    {
        const int startLine = m_line;
        const QChar close = ClosingOf(m_s[quote + 1]);
        m_pos = quote + 2;
        for (;;) {
            if (atEnd())
                throw LexError{startLine, ImportText::tr("unterminated string: q' is never closed")};
            const QChar d = m_s[m_pos++];
            if (d == close && at(m_pos) == QLatin1Char('\'')) {
                ++m_pos;
                return;
            }
            if (d == QLatin1Char('\n'))
                newline();
        }
    }

    QStringView m_s;
    bool m_last;
    qsizetype m_pos = 0;
    qsizetype m_lineStart; // below 0: the line began before the text
    int m_line;
    bool m_lineHasText; // the part of the line before the text holds more than blanks
    SplitPoint m_safe;
};

} // namespace

QString StringValue(const Token &t)
{
    QStringView s = t.text;
    if (s.startsWith(QLatin1Char('n')) || s.startsWith(QLatin1Char('N')))
        s = s.sliced(1);
    if (s.startsWith(QLatin1Char('q')) || s.startsWith(QLatin1Char('Q')))
        return s.sliced(3, s.size() - 5).toString(); // q'[ and ]'
    s = s.sliced(1, s.size() - 2);
    QString value;
    value.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        value += s[i];
        if (s[i] == QLatin1Char('\'')) // doubled
            ++i;
    }
    return value;
}

void SplitStatements(QStringView script, const std::function<void(const Statement &)> &take)
{
    Splitter(script, true, SplitPoint{}).run([&](const Statement &st, QStringView) { take(st); });
}

void StatementStream::feed(QStringView text, bool last,
                           const std::function<void(const Statement &, QStringView)> &take)
{
    m_text.append(text);
    // A statement longer than the text added since it was last tried waits for as much again,
    // so that reading it from its start each time stays linear.
    if (!last && m_text.size() < m_retryAt)
        return;
    const SplitPoint at = Splitter(m_text, last, m_resume).run(take);
    if (last) {
        m_text.clear();
        m_resume = SplitPoint{};
        return;
    }
    // Keep the text from `at` on; the line under way may have begun before it.
    SplitPoint next = at;
    next.pos = 0;
    if (at.lineStart < at.pos) {
        bool text = at.lineStart < 0 && at.lineHasText;
        for (qsizetype i = qMax<qsizetype>(at.lineStart, 0); i < at.pos && !text; ++i)
            text = !IsBlank(m_text[i]);
        next.lineStart = -1;
        next.lineHasText = text;
    } else {
        next.lineStart = 0;
        next.lineHasText = false;
    }
    m_text.remove(0, at.pos);
    m_resume = next;
    m_retryAt = 2 * m_text.size();
}

} // namespace orvane::ddl
