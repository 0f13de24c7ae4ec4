#pragma once

// Checks a table's metadata before it is generated: each rule looks at the table row and its
// field rows (and, for the rules across tables, every table row) and says what the generated
// code will do wrong. Findings never stop a generation run.

#include "model/records.h"
#include "text/identifiers.h"

#include <QList>
#include <QString>
#include <optional>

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

// A rule over one table: the table row and all its field rows (in any order; the rules put them
// in the run's order themselves). Field findings carry the row's ID, so rows are expected to be
// stored ones (ID not 0).
using TableRule = void (*)(const TableRow &table, const FieldRows &fields, Findings &out);

struct TableRuleInfo {
    Severity severity; // the severity of every finding the rule makes
    TableRule check;
};

// Every rule over one table, errors first.
const QList<TableRuleInfo> &TableRules();

// The rules one by one (each appends its findings to `out`).
void CheckNoKey(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckClassName(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckPackName(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckFieldName(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckDeclaredNames(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckKeyParameters(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckSameNames(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckJavaType(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckKeyLength(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckKeyType(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckOracleTypeLength(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckOracleLengthRange(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckCNameScript(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckComments(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckJspDelimiters(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckPageScript(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckOracleNames(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckDollarHash(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckSecondKeyWithoutKey(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckSeveralKeys(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckTextKey(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckTimestampColumn(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckSameSeq(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckOracleNameLength(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckSelectionFields(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckTrailingBlanks(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckBackslashText(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckObjectType(const TableRow &table, const FieldRows &fields, Findings &out);
void CheckPageParameters(const TableRow &table, const FieldRows &fields, Findings &out);

// Across tables: two tables with the same ClassName and PackName. One finding per table involved.
void CheckSameClass(const QList<TableRow> &tables, Findings &out);

// Every rule over one table, sorted. With `allTables` the rules across tables add this table's
// findings too.
Findings CheckTable(const TableRow &table, const FieldRows &fields, const QList<TableRow> &allTables = {});

// Sorts by TableID, then by the field's Seq (table findings first, then NULL Seq, then by Seq,
// ties by field row ID), errors before warnings; otherwise stable.
void SortFindings(Findings &findings);

QString SeverityName(Severity severity); // "error" or "warning"
bool HasError(const Findings &findings);


} // namespace orvane
