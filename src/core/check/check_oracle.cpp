// The rules for the Oracle script and the data-access SQL: what Oracle refuses of the names,
// types and lengths. The Oracle script upper-cases and quotes FieldName.
#include "check/check.h"
#include "check/check_names.h"
#include "check/check_support.h"

#include "generators/naming.h"
#include "text/code_names.h"
#include "text/identifiers.h"
#include "text/text.h"

#include <algorithm>

namespace orvane {

using namespace rules;

// ---- errors ----

void CheckOracleTypeLength(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // A field gets at most one finding here, because the three cases exclude each other: no type
    // at all, a length on a type that takes none, and no length on a type that needs one. A length
    // outside the allowed range is left to CheckOracleLengthRange.
    for (const FieldRow &f : fields) {
        // Trimmed and upper-cased only for the lookups, so " varchar2 " matches VARCHAR2; the
        // messages quote FieldType as stored.
        const QString type = Trimmed(f.FieldType).toUpper();
        // Only a length the script writes can be one Oracle refuses.
        const bool written = !OracleLengthPart(f).isEmpty();
        // Stays empty for a field that passes, which is what the test after the chain relies on.
        QString why;
        if (type.isEmpty())
            why = CheckText::tr("FieldType is empty: the Oracle script declares the column %1 without a type, which "
                                "Oracle refuses.")
                      .arg(Column(f));
        else if (written && OracleTypesWithoutLength().contains(type))
            why = CheckText::tr("FieldType %1 takes no length: the Oracle script declares %2 %3, which Oracle refuses.")
                      .arg(Q(f.FieldType), Column(f), ScriptType(f));
        else if (!f.Length && OracleTypesNeedingLength().contains(type))
            why = CheckText::tr("FieldType %1 needs a Length: the Oracle script declares %2 %3, which Oracle refuses.")
                      .arg(Q(f.FieldType), Column(f), ScriptType(f));
        if (!why.isEmpty())
            out << FieldFinding(t, f, "oracle-type-length", why);
    }
}

// Reports a length the script writes that lies outside the range OracleLengths gives for the type.
// Types without an entry there are passed over, and so is a field whose length part is empty,
// since a missing length is the concern of CheckOracleTypeLength.
void CheckOracleLengthRange(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        const QString type = Trimmed(f.FieldType).toUpper();
        // This guard must stay ahead of the dereferences of f.Length below: they count on a
        // non-empty length part meaning that Length is set.
        if (OracleLengthPart(f).isEmpty() || !OracleLengths().contains(type))
            continue;
        const OracleType range = OracleLengths().value(type);
        // Both bounds are allowed values: with a range of 1 to 10, a length of 10 passes and 11 is
        // reported.
        if (*f.Length >= range.min && *f.Length <= range.max)
            continue;
        out << FieldFinding(t, f, "oracle-length-range",
                            CheckText::tr("Length %1 is outside %2 to %3, what Oracle allows for %4: the Oracle "
                                          "script's %5 %6 is refused by Oracle.")
                                .arg(QString::number(*f.Length), QString::number(range.min),
                                     QString::number(range.max), type, Column(f), ScriptType(f)));
    }
}

// Reports a FieldType for which FieldTypeBreak returns anything but an empty text. The value is
// handed over untrimmed, because ScriptType too puts it into the declaration as stored.
void CheckOracleTypeName(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        if (FieldTypeBreak(f.FieldType).isEmpty())
            continue;
        out << FieldFinding(t, f, "oracle-type-name",
                            CheckText::tr("FieldType %1 is not a type name (parts of letters, digits, _, $ or # "
                                          "joined by dots, as words separated by single blanks): the Oracle script "
                                          "writes it as it stands into the column's declaration, where the rest "
                                          "becomes statements of its own; export and sync refuse the table and write "
                                          "nothing.")
                                .arg(Q(f.FieldType)));
    }
}

// Checks the table's name and then each field's name against the rules for unquoted Oracle names.
// Names are trimmed first, so blanks at the end of a FieldName are not reported here but by
// CheckTrailingBlanks.
void CheckOracleNames(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const QString table = Trimmed(t.TableName);
    // One finding at most for the table. The reserved words are tested before the form of the
    // name, so a word that is well formed but reserved gets the message that fits it.
    if (table.isEmpty())
        out << TableFinding(t, "oracle-name",
                            CheckText::tr("TableName is empty: the Oracle script's \"CREATE TABLE (\" and the "
                                          "data-access SQL name no table, which Oracle refuses."));
    else if (IsOracleReservedWord(table))
        out << TableFinding(t, "oracle-name",
                            CheckText::tr("TableName %1 is an Oracle reserved word: the Oracle script and the "
                                          "data-access SQL name the table unquoted, which Oracle refuses.")
                                .arg(Q(table)));
    else if (!IsOracleIdentifier(table))
        out << TableFinding(t, "oracle-name",
                            CheckText::tr("TableName %1 is not a nonquoted Oracle identifier (a letter, then letters, "
                                          "digits, _, $ or #): the Oracle script and the data-access SQL name it "
                                          "unquoted, which Oracle refuses.")
                                .arg(Q(table)));
    // The fields are checked even when the table's name has already failed, so one run shows every
    // bad name.
    for (const FieldRow &f : fields) {
        const QString name = Trimmed(f.FieldName);
        if (name.isEmpty())
            continue; // the name rule speaks for it
        if (IsOracleReservedWord(name))
            out << FieldFinding(t, f, "oracle-name",
                                CheckText::tr("FieldName %1 is an Oracle reserved word: the data-access SQL and the "
                                              "Oracle script's select name columns unquoted, which Oracle refuses.")
                                    .arg(Q(name)));
        else if (!IsOracleIdentifier(name))
            out << FieldFinding(t, f, "oracle-name",
                                CheckText::tr("FieldName %1 is not a nonquoted Oracle identifier (a letter, then "
                                              "letters, digits, _, $ or #): the data-access SQL and the Oracle "
                                              "script's select name columns unquoted, which Oracle refuses.")
                                    .arg(Q(name)));
    }
}

// Reports names whose quoted and unquoted forms differ by blanks at the end: "Name " is created as
// the column "NAME ", while the SQL asks for NAME.
void CheckTrailingBlanks(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        // TrimEnd cuts control characters as well as spaces, so a tab at the end counts too. Names
        // that start with a blank, or hold nothing else, are passed over.
        if (StartsBlank(f.FieldName) || TrimEnd(f.FieldName) == f.FieldName || TrimEnd(f.FieldName).isEmpty())
            continue;
        out << FieldFinding(t, f, "trailing-blank",
                            CheckText::tr("FieldName %1 ends in blanks: the Oracle script creates the column %2 with "
                                          "them, but the data-access SQL names it unquoted as %3, which Oracle does "
                                          "not find (and the edit page sends the value as %4, which the action "
                                          "does not read).")
                                .arg(Q(f.FieldName), Column(f), TrimEnd(f.FieldName).toUpper(),
                                     Q(TrimEnd(f.FieldName))));
    }
}

// ---- warnings ----

void CheckTimestampColumn(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        const QString type = Trimmed(f.FieldType).toUpper();
        // The type is compared as a whole after trimming and upper-casing, so an empty FieldType
        // on a Timestamp field is reported here as well.
        if (f.JavaType != kJavaTimestamp || type == QLatin1String("DATE") || type == QLatin1String("TIMESTAMP"))
            continue;
        out << FieldFinding(t, f, "timestamp-column",
                            CheckText::tr("JavaType Timestamp on a column of type %1: the data-access class reads and "
                                          "writes it with getTimestamp/setTimestamp, which expects DATE or TIMESTAMP.")
                                .arg(Q(f.FieldType)));
    }
}

// Gives at most one warning, for the first key field in run order, when its column can hold more
// digits than the Java type is sure to take. An int key on NUMBER with Length 9 passes, with
// Length 10 it is reported; a long key on NUMBER without a Length counts as 38 digits against 18
// and is reported.
void CheckKeyRange(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // The ordered list is a temporary, but it holds pointers to the rows of `fields`, so the key
    // stays valid after the list is gone.
    const FieldRow *key = FirstIn(InRunOrder(fields), FieldSet::KeyFields);
    if (!key)
        return;
    const bool isInt = IsIntType(key->JavaType);
    if (!isInt && !IsLongType(key->JavaType))
        return;
    // The decimal digits the column holds: its precision, 38 for Oracle's INTEGER family and for
    // a NUMBER without one.
    const QString type = Trimmed(key->FieldType).toUpper();
    // A type not named below keeps 0 digits and so never gives a warning.
    int digits = 0;
    // For the NUMBER family, Length is clamped to 0 to 1000 before the cast, so a huge value
    // cannot overflow the int and a negative one counts as 0.
    if (type == QLatin1String("INTEGER") || type == QLatin1String("INT") || type == QLatin1String("SMALLINT"))
        digits = 38;
    else if (type == QLatin1String("NUMBER") || type == QLatin1String("NUMERIC") || type == QLatin1String("DECIMAL")
             || type == QLatin1String("DEC"))
        digits = key->Length ? int(std::clamp<qint64>(*key->Length, 0, 1000)) : 38;
    // Nine digits reach 999,999,999, below the int limit of 2,147,483,647, while ten can reach
    // 9,999,999,999, above it.
    const int fits = isInt ? 9 : 18; // every number of that many digits fits an int or a long
    if (digits <= fits)
        return;
    // Both texts keep their %1 and %2 open; the column type and the digits are filled in, in that
    // order, when the finding is made.
    const QString why =
        isInt ? CheckText::tr("The key is an int, but its column %1 holds numbers of %2 digits: the data-access "
                              "class's insertMax reads the largest key with rs.getInt and counts on from it, which "
                              "fails once a key passes 2,147,483,647; a long holds 18 digits.")
              : CheckText::tr("The key is a long, but its column %1 holds numbers of %2 digits: the data-access "
                              "class's insertMax reads the largest key with rs.getLong and counts on from it, which "
                              "fails once a key passes 9,223,372,036,854,775,807.");
    out << FieldFinding(t, *key, "key-range", why.arg(ScriptType(*key), QString::number(digits)));
}

void CheckOracleNameLength(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // Counts UTF-8 bytes, not characters: 30 ASCII letters pass, but 11 Chinese characters of
    // three bytes each make 33 and are too long.
    const auto tooLong = [](const QString &name) { return name.toUtf8().size() > 30; };
    const QString table = Trimmed(t.TableName);
    if (tooLong(table))
        out << TableFinding(t, "oracle-name-length",
                            CheckText::tr("TableName %1 is longer than 30 bytes, which Oracle before 12.2 refuses.")
                                .arg(Q(table)));
    // The constraint's name is derived from the table's, so it is reported only when the table's
    // name itself fits; otherwise one long name would give two findings.
    const QString constraint = OracleKeyConstraintName(t.TableName);
    if (!tooLong(table) && tooLong(constraint))
        out << TableFinding(t, "oracle-name-length",
                            CheckText::tr("The key constraint %1 of the Oracle script is longer than 30 bytes, which "
                                          "Oracle before 12.2 refuses.")
                                .arg(Q(constraint)));
    for (const FieldRow &f : fields) {
        const QString name = Trimmed(f.FieldName).toUpper();
        if (tooLong(name))
            out << FieldFinding(t, f, "oracle-name-length",
                                CheckText::tr("Column %1 is longer than 30 bytes, which Oracle before 12.2 refuses.")
                                    .arg(Q(name)));
    }
}

} // namespace orvane
