// What the rules over a table share: their texts, how they read names and order fields, and
// how they make a finding.
#include "check/check_support.h"

#include "generators/naming.h"
#include "model/field_set.h"
#include "text/text.h"

#include <algorithm>

namespace orvane::rules {

// The clauses of one finding, one after the other.
QString Clauses(const QStringList &clauses)
{
    return clauses.join(CheckText::tr("; ", "between the clauses of one finding"));
}

// "quoted" for a message.
QString Q(const QString &text) { return QLatin1Char('"') + ShownName(text) + QLatin1Char('"'); }

// A name without the blanks and control characters at its end: Java reads "Name " as Name,
// and the list page trims it the same way.
QString TrimEnd(const QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1).unicode() <= 0x20)
        --end;
    return name.left(end);
}

bool StartsBlank(const QString &name) { return !name.isEmpty() && name.at(0).unicode() <= 0x20; }

// The name the generated Java code declares for a field, when it is one Java accepts.
bool JavaFieldName(const FieldRow &f, QString *name)
{
    if (StartsBlank(f.FieldName))
        return false;
    *name = TrimEnd(f.FieldName);
    return IsJavaIdentifier(*name);
}

// The field rows in the run's order: Seq ascending with NULL first, ties by ID.
Ordered InRunOrder(const FieldRows &fields)
{
    Ordered rows;
    rows.reserve(fields.size());
    for (const FieldRow &f : fields)
        rows << &f;
    std::stable_sort(rows.begin(), rows.end(), [](const FieldRow *a, const FieldRow *b) { return InFieldOrder(*a, *b); });
    return rows;
}

// The key lookups of the run: the first row of the key fields, the first of the second-key fields.
const FieldRow *FirstIn(const Ordered &ordered, FieldSet set)
{
    for (const FieldRow *f : ordered)
        if (InFieldSet(*f, set))
            return f;
    return nullptr;
}

Finding TableFinding(const TableRow &t, const char *rule, const QString &message)
{
    Finding f;
    f.TableID = t.TableID;
    f.TableName = t.TableName;
    f.rule = QString::fromLatin1(rule);
    f.message = message;
    return f;
}

Finding FieldFinding(const TableRow &t, const FieldRow &row, const char *rule, const QString &message)
{
    Finding f = TableFinding(t, rule, message);
    f.FieldRowID = row.ID;
    f.FieldName = row.FieldName;
    f.Seq = row.Seq;
    return f;
}

bool IsHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// What the Oracle script writes after the column name, as the generator does.
QString ScriptType(const FieldRow &f) { return f.FieldType + OracleLengthPart(f); }

QString Column(const FieldRow &f) { return Q(f.FieldName.toUpper()); }

} // namespace orvane::rules
