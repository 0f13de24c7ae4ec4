#include "check_command.h"
#include "listing.h"

#include "run/run.h"
#include "store/store.h"
#include "text/text.h"

#include <QHash>
#include <algorithm>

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

int RunCheckCommand(const Store &store, const QList<qint64> &tableIds, QTextStream &out)
{
    QList<qint64> ids = tableIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // One read for the whole command, and every table read before anything is printed, so a
    // missing table prints no half list.
    Findings findings;
    {
        Store::ReadSnapshot snapshot(store);
        const QList<TableRow> storeTables = store.tables();
        if (ids.isEmpty())
            for (const TableRow &t : storeTables)
                ids << t.TableID;
        // The rows were read with the table rows; the fields of all tables in one query.
        QHash<qint64, const TableRow *> rows;
        for (const TableRow &t : storeTables)
            rows.insert(t.TableID, &t);
        const TableGroups groups(storeTables);
        TablesFields fields = store.fieldsOfTables(ids);
        for (const qint64 id : std::as_const(ids)) {
            if (const TableRow *row = rows.value(id))
                findings += CheckTable(*row, fields.take(id), groups);
            else
                TableInput::read(store, id); // a missing table fails as its read alone does
        }
    }
    SortFindings(findings);
    for (const Finding &f : std::as_const(findings))
        out << FindingLine(f) << '\n';
    return HasError(findings) ? 1 : 0;
}

} // namespace orvane
