#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvane::ddl {

// A column type as the script writes it: the type words in upper case ("NUMBER",
// "TIMESTAMP WITH TIME ZONE", "SYS.XMLTYPE") and the numbers in its parentheses.
struct OracleType {
    QString name;
    std::optional<qint64> precision; // the first number; "*" reads as 38
    bool starPrecision = false;      // NUMBER(*,s): the precision is Oracle's own
    std::optional<qint64> scale;     // NUMBER(p,s)
    bool charSemantics = false;      // VARCHAR2(n CHAR)
    bool innerPrecision = false;     // the number stands inside the words (TIMESTAMP(3) WITH TIME ZONE)
    bool otherArguments = false;     // parentheses of another form (VECTOR(3, FLOAT32)): not kept
};

// What the store keeps of a type: FieldType, Length, JavaType, and what got lost on the way.
struct MappedType {
    QString fieldType;
    std::optional<qint64> length;
    std::optional<qint64> scale; // empty for 0: NUMBER(9,0) is NUMBER(9)
    QString javaType;
    bool nullableWhole = false; // a whole number made a BigDecimal, so that its NULL stays NULL
    QStringList warnings;
};

// The type mapping of the import (see the table in docs/user/import.md). `key`: the column
// belongs to the primary key, whose Java type must be int or String and which always needs a
// Length. `nullable`: neither NOT NULL nor in the key; a whole number then travels as a
// BigDecimal, an object whose null the int and long of the generated code would read as 0.
MappedType MapOracleType(const OracleType &type, bool key, bool nullable = false);

// Types whose bytes the generated code would read and write as text: a save corrupts them.
bool IsBinaryType(const QString &fieldType);

} // namespace orvane::ddl
