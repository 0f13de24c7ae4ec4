// The Oracle length part of a column and the name of a table's key constraint.
#include "generators/naming.h"

namespace orvane {

QString OracleLengthPart(const FieldRow &f)
{
    // Without a Length there is nothing to put in parentheses; "NUMBER()" Oracle never accepts.
    if (!f.Length)
        return {};
    if (f.FieldType == QLatin1String("VARCHAR2") || f.FieldType == QLatin1String("CHAR"))
        return "(" + f.lengthText() + " byte)";
    if (f.FieldType == QLatin1String("DATE") || f.FieldType == QLatin1String("LONG"))
        return {};
    return "(" + f.lengthText() + ")";
}

// Named after the table: constraint names share one namespace per schema, and many tables use
// the same key column name.
QString OracleKeyConstraintName(const QString &tableName) { return QStringLiteral("PK_") + tableName.toUpper(); }

} // namespace orvane
