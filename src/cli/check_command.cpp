#include "check_command.h"
#include "listing.h"

#include "run/run.h"
#include "run/table_pool.h"
#include "store/store.h"
#include "text/text.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>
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
    struct Grouped {
        std::once_flag once;
        std::optional<TableGroups> groups;
    };
    auto grouped = std::make_shared<Grouped>();
    return [grouped](const TableInput &input, const QList<TableRow> &storeTables) {
        std::call_once(grouped->once, [&] { grouped->groups.emplace(storeTables); });
        return findingsText(input, *grouped->groups);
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
    {
        RunInputReader reader(store, ids);
        const TableGroups groups(reader.storeTables());
        // Read in order here, checked side by side on the workers.
        struct Slot {
            RunInputReader::Packed input;
            Findings findings;
        };
        std::vector<Slot> pending(size_t(reader.tableIds().size()));
        RunTables(
            0, int(pending.size()), [&](int i) { pending[size_t(i)].input = reader.readPacked(i); },
            [&](int i) {
                Slot &slot = pending[size_t(i)];
                // Unpacked here, so that the worker makes and frees the rows' strings.
                slot.findings = CheckTable(slot.input.table, slot.input.fields.unpack(), groups);
            },
            [&](int i, bool) {
                // The packed input goes here, on the thread whose heap holds it.
                findings += std::exchange(pending[size_t(i)], {}).findings;
            });
    }
    SortFindings(findings);
    for (const Finding &f : std::as_const(findings))
        out << FindingLine(f) << '\n';
    return HasError(findings) ? 1 : 0;
}

} // namespace orvane
