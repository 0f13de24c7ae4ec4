#include "generators/sql/oracle.h"

#include "text/text.h"

namespace orvane {

namespace {

QString LengthPart(const FieldRow &f)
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

} // namespace

QString GenerateOracleScript(const GenerationContext &ctx, const FieldRows &allFields)
{
    QString out;
    const auto line = [&out](int level, const QString &text) { AppendLine(out, level, text); };
    const bool hasKey = !ctx.KeyField.isEmpty();

    line(1, "CREATE TABLE " + ctx.TableName + "(");
    for (qsizetype i = 0; i < allFields.size(); ++i) {
        const FieldRow &f = allFields.at(i);
        const QString nullPart = f.YNNull ? QStringLiteral("NULL") : QStringLiteral(" NOT NULL");
        const bool comma = hasKey || i + 1 < allFields.size();
        line(1, "\"" + f.FieldName.toUpper() + "\" " + f.FieldType + LengthPart(f) + " " + nullPart
                    + (comma ? "," : ""));
    }
    // Named after the table: constraint names share one namespace per schema, and many
    // tables use the same key column name.
    if (hasKey)
        line(1, "CONSTRAINT \"PK_" + ctx.TableName.toUpper() + "\" PRIMARY KEY(\"" + ctx.KeyField.toUpper() + "\")");
    line(1, ")");
    line(0, "select ");
    for (qsizetype i = 0; i < allFields.size(); ++i)
        line(1, ctx.TableName + "." + allFields.at(i).FieldName.toUpper() + (i + 1 < allFields.size() ? "," : ""));
    line(0, "from  " + ctx.TableName);
    return out;
}

} // namespace orvane
