#include "check_command.h"
#include "listing.h"

#include "run/run.h"
#include "store/store.h"
#include "text/text.h"

#include <algorithm>
#include <memory>
#include <optional>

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

void PrintTableFindings(QTextStream &err, const TableInput &input, const TableGroups &storeTables)
{
    for (const Finding &f : CheckTable(input.table, input.allFields, storeTables))
        err << FindingLine(f) << '\n';
}

std::function<void(const TableInput &input, const QList<TableRow> &storeTables)> TableFindingsPrinter(QTextStream &err)
{
    struct Grouped {
        const TableRow *rows = nullptr; // the list grouped, by its data
        std::optional<TableGroups> groups;
    };
    auto grouped = std::make_shared<Grouped>();
    return [&err, grouped](const TableInput &input, const QList<TableRow> &storeTables) {
        if (!grouped->groups || grouped->rows != storeTables.constData()) {
            grouped->groups.emplace(storeTables);
            grouped->rows = storeTables.constData();
        }
        PrintTableFindings(err, input, *grouped->groups);
    };
}

int RunCheckCommand(const Store &store, const QList<qint64> &tableIds, QTextStream &out)
{
    QList<qint64> ids = tableIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // One read for the whole command, and every table read before anything is printed, so a
    // missing table prints no half list.
    Findings findings;
    std::optional<TableGroups> groups; // one read: the same rows for every table
    ReadRunInputs(store, ids, [&](const TableInput &input, const QList<TableRow> &storeTables) {
        if (!groups)
            groups.emplace(storeTables);
        findings += CheckTable(input.table, input.allFields, *groups);
    });
    SortFindings(findings);
    for (const Finding &f : std::as_const(findings))
        out << FindingLine(f) << '\n';
    return HasError(findings) ? 1 : 0;
}

} // namespace orvane
