#pragma once

// What the rules over a table share (only the check's own files include this).

#include "check/check.h"
#include "model/field_set.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvane::rules {

// The findings are written in English; the window installs their Chinese translation, the
// command line none.
struct CheckText {
    Q_DECLARE_TR_FUNCTIONS(orvane::Check)
};

// The clauses of one finding, one after the other.
QString Clauses(const QStringList &clauses);

// "quoted" for a message: escaped as every message escapes a name, a long one cut.
QString Q(const QString &text);

// A name without the blanks and control characters at its end.
QString TrimEnd(const QString &name);
bool StartsBlank(const QString &name);

// The name the generated Java code declares for a field, when it is one Java accepts.
bool JavaFieldName(const FieldRow &f, QString *name);

using Ordered = QList<const FieldRow *>;

// The field rows in the run's order: Seq ascending with NULL first, ties by ID.
Ordered InRunOrder(const FieldRows &fields);

// The first row of `set` in `ordered`.
const FieldRow *FirstIn(const Ordered &ordered, FieldSet set);

// A finding without its severity, which RuleFindings gives it.
Finding TableFinding(const TableRow &t, const char *rule, const QString &message);
Finding FieldFinding(const TableRow &t, const FieldRow &row, const char *rule, const QString &message);

bool IsHex(QChar c);

// What the Oracle script writes after the column name, as the generator does.
QString ScriptType(const FieldRow &f);
// The column as the Oracle script quotes it, for a message.
QString Column(const FieldRow &f);

// The finding of `t` when another table of `tables` has its ClassName and PackName.
void SameClassOf(const TableRow &t, const QList<TableRow> &tables, Findings &out);
// The error of `t` when another table of `tables` has its ClassName but for case or normalisation:
// one folder of an export.
void SameFolderOf(const TableRow &t, const QList<TableRow> &tables, Findings &out);
// The files sync writes of `t` into a project of its default layout, each as a key of its name
// folded as sync folds it (one file where letter case or normalisation does not count); none
// when sync refuses the table's folders.
QList<size_t> ProjectFileKeys(const TableRow &t);
// The error of `t` when another table of `groups` writes one of its project files.
void SameFileOf(const TableRow &t, const TableGroups &groups, Findings &out);

} // namespace orvane::rules
