// What the generators share of a column: its Oracle length part and its input width; the key constraint name.
#include "generators/naming.h"

#include <algorithm>

namespace orvane {

// The number types whose scale the script writes after their precision.
bool TakesScale(const QString &fieldType)
{
    return fieldType == QLatin1String("NUMBER") || fieldType == QLatin1String("DECIMAL")
           || fieldType == QLatin1String("DEC") || fieldType == QLatin1String("NUMERIC");
}

QString OracleLengthPart(const FieldRow &f)
{
    // A scale the user typed, 0 too, is written; "*" is Oracle's precision of its own choice.
    if (f.Scale && TakesScale(f.FieldType))
        return "(" + (f.Length ? f.lengthText() : QStringLiteral("*")) + "," + QString::number(*f.Scale) + ")";
    // Without a Length there is nothing to put in parentheses; "NUMBER()" Oracle never accepts.
    if (!f.Length)
        return {};
    if (f.FieldType == QLatin1String("VARCHAR2") || f.FieldType == QLatin1String("CHAR"))
        return "(" + f.lengthText() + " byte)";
    if (f.FieldType == QLatin1String("DATE") || f.FieldType == QLatin1String("LONG"))
        return {};
    return "(" + f.lengthText() + ")";
}

std::optional<qint64> EditInputWidth(const FieldRow &f)
{
    if (f.JavaType == kJavaBigDecimal) {
        // A sign, the digits before the point (at least a 0), the point and the digits after it.
        if (!f.Length)
            return std::nullopt;
        const qint64 p = *f.Length;
        const qint64 s = f.Scale.value_or(0);
        return 1 + std::max<qint64>(p - s, 1) + (s > 0 ? s + 1 : 0);
    }
    if (f.JavaType == kJavaTimestamp) {
        // As String.valueOf writes a Timestamp: "2024-02-29 13:45:59.0", the fraction as long as
        // the type keeps it.
        if (f.FieldType == QLatin1String("DATE"))
            return 21;
        if (f.FieldType == QLatin1String("TIMESTAMP")) {
            if (!f.Length)
                return 26;
            return *f.Length <= 0 ? 21 : 20 + *f.Length;
        }
    }
    return f.Length;
}

// Named after the table: constraint names share one namespace per schema, and many tables use
// the same key column name.
QString OracleKeyConstraintName(const QString &tableName) { return QStringLiteral("PK_") + tableName.toUpper(); }

} // namespace orvane
