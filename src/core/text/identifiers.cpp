// Java and Oracle name rules, for the check and the import.
#include "text/identifiers.h"

#include <QSet>

namespace orvane {

namespace {

// Java's Character.isJavaIdentifierStart, by Unicode category. Qt's Unicode tables may be of
// another Unicode version than the JDK's, so letters added in between can be judged differently.
bool IsJavaStart(char32_t c)
{
    // No character needs a case of its own: '$' passes as a currency symbol and '_' as connector
    // punctuation, while '7' is a decimal digit and falls to the default.
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
    case QChar::Symbol_Currency:
    case QChar::Punctuation_Connector:
        return true;
    default:
        return false;
    }
}

// Java's isJavaIdentifierPart: the start characters, digits, combining marks and the
// characters Java ignores inside names (format characters and most control characters).
bool IsJavaPart(char32_t c)
{
    if (IsJavaStart(c))
        return true;
    // Tested by range, since the control category would also admit what Java treats as white
    // space: tab to carriage return (0x09 to 0x0D) and 0x1C to 0x1F stay refused. ESC (0x1B)
    // passes, so an accepted name need not be printable.
    if (c <= 0x08 || (c >= 0x0E && c <= 0x1B) || (c >= 0x7F && c <= 0x9F))
        return true;
    switch (QChar::category(c)) {
    case QChar::Number_DecimalDigit:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_NonSpacing:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

} // namespace

// Compares the exact case, as Java does: "class" is found, "Class" is not. The set is built at the
// first call and only read afterwards.
bool IsJavaKeyword(const QString &name)
{
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char *w :
             {"abstract", "assert",     "boolean",   "break",     "byte",         "case",      "catch",
              "char",     "class",      "const",     "continue",  "default",      "do",        "double",
              "else",     "enum",       "extends",   "final",     "finally",      "float",     "for",
              "goto",     "if",         "implements", "import",   "instanceof",   "int",       "interface",
              "long",     "native",     "new",       "package",   "private",      "protected", "public",
              "return",   "short",      "static",    "strictfp",  "super",        "switch",    "synchronized",
              "this",     "throw",      "throws",    "transient", "try",          "void",      "volatile",
              "while",    "_",          "true",      "false",     "null"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words.contains(name);
}

// Kept apart from the keywords because these words are still valid identifiers elsewhere:
// IsJavaIdentifier accepts "record", so a caller judging a class name has to ask both functions.
bool IsRestrictedTypeName(const QString &name)
{
    static const QSet<QString> words = {QStringLiteral("var"), QStringLiteral("yield"), QStringLiteral("record"),
                                        QStringLiteral("sealed"), QStringLiteral("permits")};
    return words.contains(name);
}

bool HasJavaIdentifierCharacters(const QString &name)
{
    // A lone surrogate, one character to Java, comes as U+FFFD: neither is a name's character.
    const QList<uint> points = name.toUcs4();
    if (points.isEmpty() || !IsJavaStart(points.first()))
        return false;
    for (qsizetype i = 1; i < points.size(); ++i)
        if (!IsJavaPart(points[i]))
            return false;
    return true;
}

bool IsJavaIdentifier(const QString &name)
{
    return HasJavaIdentifierCharacters(name) && !IsJavaKeyword(name);
}

// Checks the characters only: neither the length nor the reserved words count, so "SELECT" passes
// here and needs IsOracleReservedWord as well.
bool IsOracleIdentifier(const QString &name)
{
    const QList<uint> points = name.toUcs4();
    // Stricter than the loop below: "_ID" and "1ID" fail on their first character, though '_' and
    // digits are fine later, as in "ID_1".
    if (points.isEmpty() || !QChar::isLetter(points.first()))
        return false;
    for (const uint c : points)
        if (!(QChar::isLetter(c) || QChar::category(c) == QChar::Number_DecimalDigit || c == '_' || c == '$'
              || c == '#'))
            return false;
    return true;
}

bool IsOracleTypeName(const QString &type)
{
    const QList<uint> points = type.toUcs4();
    uint before = ' '; // a blank or a dot needs a part's character on both sides
    for (const uint c : points) {
        const bool part = QChar::isLetter(c) || QChar::category(c) == QChar::Number_DecimalDigit || c == '_'
            || c == '$' || c == '#';
        if (!part && ((c != ' ' && c != '.') || before == ' ' || before == '.'))
            return false;
        before = c;
    }
    return !points.isEmpty() && before != ' ' && before != '.';
}

bool IsOracleReservedWord(const QString &name)
{
    // Entries must be in upper case, because the name is upper-cased before the lookup: "select"
    // and "Select" both become "SELECT". A lower-case entry would never match.
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char *w :
             {"ACCESS",    "ADD",       "ALL",        "ALTER",      "AND",      "ANY",      "AS",       "ASC",
              "AUDIT",     "BETWEEN",   "BY",         "CHAR",       "CHECK",    "CLUSTER",  "COLUMN",   "COMMENT",
              "COMPRESS",  "CONNECT",   "CREATE",     "CURRENT",    "DATE",     "DECIMAL",  "DEFAULT",  "DELETE",
              "DESC",      "DISTINCT",  "DROP",       "ELSE",       "EXCLUSIVE", "EXISTS",  "FILE",     "FLOAT",
              "FOR",       "FROM",      "GRANT",      "GROUP",      "HAVING",   "IDENTIFIED", "IMMEDIATE", "IN",
              "INCREMENT", "INDEX",     "INITIAL",    "INSERT",     "INTEGER",  "INTERSECT", "INTO",    "IS",
              "LEVEL",     "LIKE",      "LOCK",       "LONG",       "MAXEXTENTS", "MINUS",  "MLSLABEL", "MODE",
              "MODIFY",    "NOAUDIT",   "NOCOMPRESS", "NOT",        "NOWAIT",   "NULL",     "NUMBER",   "OF",
              "OFFLINE",   "ON",        "ONLINE",     "OPTION",     "OR",       "ORDER",    "PCTFREE",  "PRIOR",
              "PRIVILEGES", "PUBLIC",   "RAW",        "RENAME",     "RESOURCE", "REVOKE",   "ROW",      "ROWID",
              "ROWNUM",    "ROWS",      "SELECT",     "SESSION",    "SET",      "SHARE",    "SIZE",     "SMALLINT",
              "START",     "SUCCESSFUL", "SYNONYM",   "SYSDATE",    "TABLE",    "THEN",     "TO",       "TRIGGER",
              "UID",       "UNION",     "UNIQUE",     "UPDATE",     "USER",     "VALIDATE", "VALUES",   "VARCHAR",
              "VARCHAR2",  "VIEW",      "WHENEVER",   "WHERE",      "WITH"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words.contains(name.toUpper());
}

} // namespace orvane
