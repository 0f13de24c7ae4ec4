#pragma once

// Checks a table's metadata before it is generated: each rule looks at the table row and its
// field rows (and, for the rules across tables, every table row) and says what the generated
// code will do wrong. Findings never stop a generation run.

#include "model/records.h"
#include "text/identifiers.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <utility>

namespace orvane {

enum class Severity {
    Error,   // the generated code does not compile, load or run for this table
    Warning, // it works, but not as the user likely expects
};

struct Finding {
    qint64 TableID = 0;
    QString TableName;
    // The field row the finding is about; FieldRowID is 0 for a finding about the table.
    qint64 FieldRowID = 0;
    QString FieldName;
    std::optional<qint64> Seq;
    Severity severity = Severity::Error;
    QString rule;    // short stable name of the rule, e.g. "no-key"
    QString message; // one sentence: what breaks, and where

    bool hasField() const { return FieldRowID != 0; }
};

using Findings = QList<Finding>;

// Where a rule writes its findings: each one gets the severity the rule list gives the rule, so
// that a rule's severity is declared in one place.
class RuleFindings
{
public:
    RuleFindings(Findings &out, Severity severity) : m_out(out), m_severity(severity) {}
    RuleFindings &operator<<(Finding finding)
    {
        finding.severity = m_severity;
        m_out << std::move(finding);
        return *this;
    }

private:
    Findings &m_out;
    Severity m_severity;
};

// A rule over one table: the table row and all its field rows (in any order; the rules put them
// in the run's order themselves). Field findings carry the row's ID, so rows are expected to be
// stored ones (ID not 0).
using TableRule = void (*)(const TableRow &table, const FieldRows &fields, RuleFindings &out);

struct TableRuleInfo {
    Severity severity; // the severity of every finding the rule makes
    TableRule check;

    // Appends the rule's findings to `out`.
    void run(const TableRow &table, const FieldRows &fields, Findings &out) const
    {
        RuleFindings findings(out, severity);
        check(table, fields, findings);
    }
};

// Every rule over one table, errors first.
const QList<TableRuleInfo> &TableRules();

// The rules one by one; run them through TableRules(), which gives their findings a severity.
void CheckNoKey(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckClassName(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckPackName(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckFieldName(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckDeclaredNames(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckKeyParameters(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckSameNames(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckJavaType(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckKeyLength(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckKeyType(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckOracleTypeLength(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckOracleLengthRange(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckOracleTypeName(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckPageScript(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckOracleNames(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckDollarHash(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckSecondKeyWithoutKey(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckSeveralKeys(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckTextKey(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckTimestampColumn(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckKeyRange(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckSameSeq(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckOracleNameLength(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckSelectionFields(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckTrailingBlanks(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckObjectType(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckBinaryType(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckPageParameters(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckNullableWholeNumber(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckKeysOnly(const TableRow &table, const FieldRows &fields, RuleFindings &out);
void CheckExportNames(const TableRow &table, const FieldRows &fields, RuleFindings &out);
// Sync's rule for the folders a PackName makes in a project (generators/naming.h), reported.
void CheckProjectFolders(const TableRow &table, const FieldRows &fields, RuleFindings &out);

// Table rows grouped by ClassName and PackName, and by the folder their ClassName names, made
// once for a check of many tables, so that the rules across tables look at a table's own group
// instead of at every table.
class TableGroups {
public:
    TableGroups() = default;
    explicit TableGroups(const QList<TableRow> &tables);
    // The rows with the ClassName and PackName of `table`, in the order given; empty when none.
    const QList<TableRow> &groupOf(const TableRow &table) const;
    // The rows whose ClassName names the folder of `table`'s (FolderKey), in the order given.
    const QList<TableRow> &folderOf(const TableRow &table) const;
    // The TableIDs of the rows that write the project file of `key` (rules::ProjectFileKeys), in
    // the order given.
    QList<qint64> writersOf(size_t key) const { return m_files.value(key); }

private:
    QHash<QPair<QString, QString>, QList<TableRow>> m_groups;
    QHash<QString, QList<TableRow>> m_folders;
    QHash<size_t, QList<qint64>> m_files;
};

// Across tables: two tables with the same ClassName and PackName. One finding per table involved.
void CheckSameClass(const QList<TableRow> &tables, Findings &out);

// Every rule over one table, sorted. With `allTables` the rules across tables add this table's
// findings too. A check of many tables groups them once and passes the groups.
Findings CheckTable(const TableRow &table, const FieldRows &fields, const QList<TableRow> &allTables = {});
Findings CheckTable(const TableRow &table, const FieldRows &fields, const TableGroups &allTables);

// Sorts by TableID, then by the field's Seq (table findings first, then NULL Seq, then by Seq,
// ties by field row ID), errors before warnings; otherwise stable.
void SortFindings(Findings &findings);

QString SeverityName(Severity severity); // "error" or "warning"
bool HasError(const Findings &findings);


} // namespace orvane
