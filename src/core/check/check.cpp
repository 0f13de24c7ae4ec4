// The list of the rules over one table, and how the findings are run and sorted. The rules
// live by what they protect: check_java.cpp, check_pages.cpp and check_oracle.cpp; each reads
// the names the way the generators write them (see src/core/generators).
#include "check/check.h"
#include "check/check_support.h"

#include <algorithm>

namespace orvane {

using namespace rules;

const QList<TableRuleInfo> &TableRules()
{
    // Built once, on the first call. The severity beside each rule overrides whatever the rule
    // itself puts in a finding. The order matters too: findings that tie in SortFindings keep the
    // order of this list.
    static const QList<TableRuleInfo> rules = {
        {Severity::Error, CheckNoKey},
        {Severity::Error, CheckClassName},
        {Severity::Error, CheckPackName},
        {Severity::Error, CheckFieldName},
        {Severity::Error, CheckDeclaredNames},
        {Severity::Error, CheckKeyParameters},
        {Severity::Error, CheckSameNames},
        {Severity::Error, CheckJavaType},
        {Severity::Error, CheckKeyLength},
        {Severity::Error, CheckKeyType},
        {Severity::Error, CheckOracleTypeLength},
        {Severity::Error, CheckOracleLengthRange},
        {Severity::Error, CheckOracleTypeName},
        {Severity::Error, CheckPageScript},
        {Severity::Error, CheckOracleNames},
        {Severity::Error, CheckTrailingBlanks},
        {Severity::Error, CheckExportNames},
        {Severity::Error, CheckProjectFolders},
        {Severity::Error, CheckBinaryType},
        {Severity::Warning, CheckDollarHash},
        {Severity::Warning, CheckSecondKeyWithoutKey},
        {Severity::Warning, CheckSeveralKeys},
        {Severity::Warning, CheckTextKey},
        {Severity::Warning, CheckTimestampColumn},
        {Severity::Warning, CheckKeyRange},
        {Severity::Warning, CheckSameSeq},
        {Severity::Warning, CheckOracleNameLength},
        {Severity::Warning, CheckSelectionFields},
        {Severity::Warning, CheckObjectType},
        {Severity::Warning, CheckPageParameters},
        {Severity::Warning, CheckNullableWholeNumber},
        {Severity::Warning, CheckKeysOnly},
    };
    return rules;
}

Findings CheckTable(const TableRow &table, const FieldRows &fields, const QList<TableRow> &allTables)
{
    // Groups the whole list again on every call, which is why a loop over many tables should build
    // TableGroups once and use the other overload. With the default empty list the groups are
    // empty.
    return CheckTable(table, fields, TableGroups(allTables));
}

Findings CheckTable(const TableRow &table, const FieldRows &fields, const TableGroups &allTables)
{
    Findings out;
    for (const TableRuleInfo &rule : TableRules())
        rule.run(table, fields, out);
    // The rules across tables need the groups, which the TableRule signature has no room for, so
    // they are called apart from the list and write to out directly.
    SameClassOf(table, allTables.groupOf(table), out);
    SameFolderOf(table, allTables.folderOf(table), out);
    SameFileOf(table, allTables, out);
    // Has to come last, since the findings across tables were appended behind those about fields.
    SortFindings(out);
    return out;
}

void SortFindings(Findings &findings)
{
    // Severity is the last key, so within one table a warning on Seq 1 comes before an error on
    // Seq 2.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        if (a.TableID != b.TableID)
            return a.TableID < b.TableID;
        if (a.hasField() != b.hasField())
            return !a.hasField();
        if (a.Seq.has_value() != b.Seq.has_value())
            return !a.Seq.has_value();
        // Past the test above, both have a Seq or neither has, so checking a alone makes both
        // dereferences valid.
        if (a.Seq && *a.Seq != *b.Seq)
            return *a.Seq < *b.Seq;
        // Separates rows that share a Seq or have none. Findings about the table all carry 0 here
        // and go on to severity.
        if (a.FieldRowID != b.FieldRowID)
            return a.FieldRowID < b.FieldRowID;
        return a.severity == Severity::Error && b.severity == Severity::Warning;
    });
}

QString SeverityName(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

bool HasError(const Findings &findings)
{
    // Looks at the findings in any order, so they need not be sorted; an empty list gives false.
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

} // namespace orvane
