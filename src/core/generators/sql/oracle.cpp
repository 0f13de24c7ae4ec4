// The Oracle script: CREATE TABLE with its key constraint, and a select of every column.
#include "generators/sql/oracle.h"

#include "generators/naming.h"
#include "text/emitter.h"

namespace orvane {

QString GenerateOracleScript(const GenerationContext &ctx, const FieldRows &allFields)
{
    const bool hasKey = !ctx.KeyField.isEmpty();
    const QString comma = QStringLiteral(",");
    // A name in capitals stands for the upper-case form of the value: «FIELDNAME», «KEYFIELD».
    Emitter e;
    e.set("TableName", ctx.TableName).set("KeyConstraint", OracleKeyConstraintName(ctx.TableName));
    e.set("KEYFIELD", ctx.KeyField.toUpper());

    e.line(1, "CREATE TABLE «TableName»(");
    for (qsizetype i = 0; i < allFields.size(); ++i) {
        const FieldRow &f = allFields.at(i);
        e.set("FIELDNAME", f.FieldName.toUpper()).set("FieldType", f.FieldType).set("Length", OracleLengthPart(f));
        e.set("Comma", hasKey || i + 1 < allFields.size() ? comma : QString());
        if (f.YNNull)
            e.line(1, "\"«FIELDNAME»\" «FieldType»«Length» NULL«Comma»");
        else
            e.line(1, "\"«FIELDNAME»\" «FieldType»«Length»  NOT NULL«Comma»");
    }
    // The second key is the database's too: the generated code finds, updates and deletes by both.
    const QString second = ctx.SecondKeyField.toUpper();
    if (hasKey && !second.isEmpty() && second != ctx.KeyField.toUpper())
        e.set("SECONDKEYFIELD", second).line(1, "CONSTRAINT \"«KeyConstraint»\" PRIMARY KEY(\"«KEYFIELD»\",\"«SECONDKEYFIELD»\")");
    else if (hasKey)
        e.line(1, "CONSTRAINT \"«KeyConstraint»\" PRIMARY KEY(\"«KEYFIELD»\")");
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
