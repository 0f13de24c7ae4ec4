#pragma once

// What the check's unit tests share: a clean table to change one thing in, one rule run as the
// rule list runs it, and the findings in a form a table row can name.

#include "check/check.h"
#include "check_fixtures.h"

#include <QStringList>
#include <optional>

namespace checkcases {

using orvane::checkfixtures::Case;

// "error:rule" / "warning:rule" of every finding, sorted, so a row can name all it expects.
inline QStringList Kinds(const orvane::Findings &findings)
{
    QStringList kinds;
    for (const orvane::Finding &f : findings)
        kinds << orvane::SeverityName(f.severity) + QLatin1Char(':') + f.rule;
    kinds.sort();
    return kinds;
}

inline QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// The clean proof table with stored row IDs and Seq.
inline Case Base()
{
    Case c = orvane::checkfixtures::Clean(QStringLiteral("Clean"), QStringLiteral("Clean"), QStringLiteral("CLEAN"));
    for (qsizetype i = 0; i < c.fields.size(); ++i) {
        c.fields[i].ID = 100 + i;
        c.fields[i].Seq = i + 1;
    }
    c.table.TableID = 7;
    return c;
}

inline orvane::FieldRow &Remark(Case &c) { return c.fields[2]; }

// The findings of one rule, run as the rule list runs it.
inline orvane::Findings RunRule(orvane::TableRule check, const Case &c)
{
    orvane::Findings out;
    for (const orvane::TableRuleInfo &rule : orvane::TableRules())
        if (rule.check == check)
            rule.run(c.table, c.fields, out);
    return out;
}

// A Length from a table column: -1 stands for NULL.
inline std::optional<qint64> LengthOf(int length)
{
    return length < 0 ? std::nullopt : std::optional<qint64>(length);
}

} // namespace checkcases
