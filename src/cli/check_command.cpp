#include "check_command.h"
#include "listing.h"

#include "check/check_tables.h"
#include "run/run.h"
#include "text/text.h"

#include <algorithm>
#include <utility>

namespace orvane {

QString FindingLine(const Finding &f)
{
    // Names as the generators trim them, escaped as the table listing does; the message is text
    // for people, one line.
    QString where = ListingField(Trimmed(f.TableName));
    if (f.hasField())
        where += QLatin1Char('.') + ListingField(Trimmed(f.FieldName));
    return QString::number(f.TableID) + QLatin1Char('\t') + where + QLatin1Char('\t') + SeverityName(f.severity)
           + QLatin1Char('\t') + EscapeControls(f.message);
}

namespace {

QString findingsText(const TableInput &input, const TableGroups &storeTables)
{
    QString text;
    for (const Finding &f : CheckTable(input.table, input.allFields, storeTables))
        text += FindingLine(f) + QLatin1Char('\n');
    return text;
}

} // namespace

void PrintTableFindings(QTextStream &err, const TableInput &input, const TableGroups &storeTables)
{
    err << findingsText(input, storeTables);
}

std::function<QString(const TableInput &input, const QList<TableRow> &storeTables)> TableFindingsText()
{
    return [check = CheckOfEachTable()](const TableInput &input, const QList<TableRow> &storeTables) {
        QString text;
        for (const Finding &f : check(input, storeTables))
            text += FindingLine(f) + QLatin1Char('\n');
        return text;
    };
}

int RunCheckCommand(const Store &store, const QList<qint64> &tableIds, int jobs, QTextStream &out)
{
    QList<qint64> ids = tableIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // One read for the whole command, and every table read before anything is printed, so a
    // missing table prints no half list.
    Findings findings;
    for (CheckedTable &t : CheckTables(store, ids, jobs).tables)
        findings += std::move(t.findings);
    SortFindings(findings);
    for (const Finding &f : std::as_const(findings))
        out << FindingLine(f) << '\n';
    return HasError(findings) ? 1 : 0;
}

} // namespace orvane
