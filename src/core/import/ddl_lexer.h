#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

namespace orvane::ddl {

enum class TokenKind {
    Word,   // unquoted identifier or keyword, as written
    Quoted, // "identifier": text without the quotes
    String, // '...', N'...', q'[...]': value holds the text (doubled quotes undone)
    Number,
    Symbol, // one character: ( ) , . and the rest
};

// Small, as a statement may hold millions of them: the text points into the script.
struct Token {
    QStringView text; // a word as written, a quoted name without its quotes, a string with them
    int line = 0;
    TokenKind kind = TokenKind::Symbol;

    // Offsets into `script` of the token as written (a quoted name with its quotes), for texts
    // taken as written (DEFAULT).
    qsizetype begin(QStringView script) const { return text.data() - script.data() - (kind == TokenKind::Quoted); }
    qsizetype end(QStringView script) const { return begin(script) + text.size() + 2 * (kind == TokenKind::Quoted); }

    bool isWord(QLatin1StringView word) const
    {
        // The length first: a statement's every word is held against dozens of keywords.
        return kind == TokenKind::Word && text.size() == word.size() && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(char c) const { return kind == TokenKind::Symbol && text.size() == 1 && text.at(0) == QLatin1Char(c); }
};

// The value of a String token: '...' with doubled quotes undone, N'...', q'[...]'.
QString StringValue(const Token &t);

// One statement of a script without its terminator. Only statements that can define or describe
// a table (CREATE … TABLE, ALTER TABLE, COMMENT ON) come with their tokens.
struct Statement {
    int line = 0;
    QList<Token> tokens;
    // A PL/SQL unit's EXECUTE IMMEDIATE 'CREATE TABLE …': the lines, as the table is not read.
    QList<int> dynamicTables;
};

// The most tokens one statement may hold: beyond it the statement is refused, so that a hostile
// script cannot fill the memory.
constexpr qsizetype kStatementTokenLimit = 8 * 1024 * 1024;

// A script that cannot be split into statements: an unterminated string, quoted name or comment.
struct LexError {
    int line = 0;
    QString message;
};

// Calls `take` with each statement of a script, split as SQL*Plus does: a statement ends at a ';' outside strings and comments, or at
// a line holding only '/'. PL/SQL units (CREATE PROCEDURE/TRIGGER/PACKAGE/..., BEGIN, DECLARE)
// contain semicolons and end only at the '/' line. SQL*Plus commands (REM, SET, PROMPT, SPOOL,
// @file, ...) take one line. The statement is valid during the call only. Time is linear in the
// script's length. Throws LexError.
void SplitStatements(QStringView script, const std::function<void(const Statement &)> &take);

// Where a split stands between two statements: the position in the text, the line there, and
// where that line began (below 0: before the text, `lineHasText` telling whether that part
// holds more than blanks, which decides whether a '/' is alone on its line).
struct SplitPoint {
    qsizetype pos = 0;
    int line = 1;
    qsizetype lineStart = 0;
    bool lineHasText = false;
};

// SplitStatements over a script that comes in pieces, so that only the text of the statement
// under way is held, never the whole script. The statements and errors are those of
// SplitStatements over the pieces joined. `take` gets each statement with the text its tokens
// point into, valid during the call.
class StatementStream {
public:
    // Adds the next piece; `last`: the script ends with it. Throws LexError.
    void feed(QStringView text, bool last, const std::function<void(const Statement &, QStringView)> &take);

private:
    QString m_text; // from the start of the statement under way
    SplitPoint m_resume;
    qsizetype m_retryAt = 0;
};

} // namespace orvane::ddl
