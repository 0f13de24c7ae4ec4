#pragma once

// Java and Oracle name rules: what the check reports and what the import warns of.

#include <QString>

namespace orvane {

// A Java identifier by Java's isJavaIdentifierStart/Part, approximated with Qt's Unicode
// categories; keywords and the literals true/false/null are not identifiers.
bool IsJavaIdentifier(const QString &name);
bool IsJavaKeyword(const QString &name); // reserved keywords, literals and "_"
// A name that may not name a class (var, yield, record, sealed, permits).
bool IsRestrictedTypeName(const QString &name);
// A nonquoted Oracle identifier: a letter, then letters, digits, _, $ and #. Letters of every
// script count, as in a database with a Unicode character set.
bool IsOracleIdentifier(const QString &name);
bool IsOracleReservedWord(const QString &name); // any case

// Made of a Java identifier's characters (a start, then parts), a keyword too: a name the
// generated code can write bare into Java, a page or a quoted string without it ending there.
bool HasJavaIdentifierCharacters(const QString &name);
// An Oracle type name as the script writes it: words of letters, digits, _, $ and # parts
// joined by dots (SYS.XMLTYPE), the words separated by single blanks (TIMESTAMP WITH TIME ZONE).
bool IsOracleTypeName(const QString &type);

} // namespace orvane
