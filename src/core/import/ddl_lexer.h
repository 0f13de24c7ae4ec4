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

struct Token {
    TokenKind kind = TokenKind::Symbol;
    QStringView text; // into the script: a word as written, a quoted name without its quotes
    QString value;    // String tokens only
    int line = 0;
    qsizetype begin = 0; // offsets into the script, for texts taken as written (DEFAULT)
    qsizetype end = 0;

    bool isWord(QLatin1StringView word) const
    {
        return kind == TokenKind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(char c) const { return kind == TokenKind::Symbol && text.size() == 1 && text.at(0) == QLatin1Char(c); }
};

// One statement of a script without its terminator. Statements that can hold no table
// definition (SQL*Plus commands, PL/SQL units) come with no tokens.
struct Statement {
    int line = 0;
    QList<Token> tokens;
};

// A script that cannot be split into statements: an unterminated string, quoted name or comment.
struct LexError {
    int line = 0;
    QString message;
};

// Calls `take` with each statement of a script, split as SQL*Plus does: a statement ends at a ';' outside strings and comments, or at
// a line holding only '/'. PL/SQL units (CREATE PROCEDURE/TRIGGER/PACKAGE/..., BEGIN, DECLARE)
// contain semicolons and end only at the '/' line. SQL*Plus commands (REM, SET, PROMPT, SPOOL,
// @file, ...) take one line. The statement is valid during the call only. Throws LexError.
void SplitStatements(QStringView script, const std::function<void(const Statement &)> &take);

} // namespace orvane::ddl
