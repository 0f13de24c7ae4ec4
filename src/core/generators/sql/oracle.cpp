#include "generators/sql/oracle.h"

#include "text/emitter.h"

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
    const bool hasKey = !ctx.KeyField.isEmpty();
    const QString comma = QStringLiteral(",");
    // A name in capitals stands for the upper-case form of the value: «TABLENAME», «FIELDNAME».
    Emitter e;
    e.set("TableName", ctx.TableName).set("TABLENAME", ctx.TableName.toUpper()).set("KEYFIELD", ctx.KeyField.toUpper());

    e.line(1, "CREATE TABLE «TableName»(");
    for (qsizetype i = 0; i < allFields.size(); ++i) {
        const FieldRow &f = allFields.at(i);
        e.set("FIELDNAME", f.FieldName.toUpper()).set("FieldType", f.FieldType).set("Length", LengthPart(f));
        e.set("Comma", hasKey || i + 1 < allFields.size() ? comma : QString());
        if (f.YNNull)
            e.line(1, "\"«FIELDNAME»\" «FieldType»«Length» NULL«Comma»");
        else
            e.line(1, "\"«FIELDNAME»\" «FieldType»«Length»  NOT NULL«Comma»");
    }
    // Named after the table: constraint names share one namespace per schema, and many
    // tables use the same key column name.
    if (hasKey)
        e.line(1, "CONSTRAINT \"PK_«TABLENAME»\" PRIMARY KEY(\"«KEYFIELD»\")");
    e.line(1, ")");
    e.line(0, "select ");
    for (qsizetype i = 0; i < allFields.size(); ++i) {
        e.set("FIELDNAME", allFields.at(i).FieldName.toUpper()).set("Comma", i + 1 < allFields.size() ? comma : QString());
        e.line(1, "«TableName».«FIELDNAME»«Comma»");
    }
    e.line(0, "from  «TableName»");
    return e.text();
}

} // namespace orvane
