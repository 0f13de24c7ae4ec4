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
    std::optional<qint64> scale;     // NUMBER(p,s)
    bool charSemantics = false;      // VARCHAR2(n CHAR)
    bool innerPrecision = false;     // the number stands inside the words (TIMESTAMP(3) WITH TIME ZONE)
    bool otherArguments = false;     // parentheses of another form (VECTOR(3, FLOAT32)): not kept
};

// What the store keeps of a type: FieldType, Length, JavaType, and what got lost on the way.
struct MappedType {
    QString fieldType;
    std::optional<qint64> length;
    QString javaType;
    QStringList warnings;
};

// The type mapping of the import (see the table in docs/user/import.md). `key`: the column
// belongs to the primary key, whose Java type must be int or String and which always needs a
// Length.
MappedType MapOracleType(const OracleType &type, bool key);

} // namespace orvane::ddl
