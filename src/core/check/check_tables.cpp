// The check of many tables: one read, the tables checked side by side, kept in order.
#include "check/check_tables.h"

#include "run/run.h"
#include "run/table_pool.h"

#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace orvane {

CheckedTables CheckTables(const Store &store, const QList<qint64> &tableIds, int jobs)
{
    CheckedTables checked;
    RunInputReader reader(store, tableIds);
    checked.storeTables = reader.storeTables();
    const TableGroups groups(checked.storeTables);
    // Read in order here, checked side by side on the workers.
    struct Slot {
        RunInputReader::Packed input;
        Findings findings;
    };
    std::vector<Slot> pending(size_t(reader.tableIds().size()));
    checked.tables.reserve(qsizetype(pending.size()));
    RunTables(
        jobs, int(pending.size()), [&](int i) { pending[size_t(i)].input = reader.readPacked(i); },
        [&](int i) {
            Slot &slot = pending[size_t(i)];
            // Unpacked here, so that the worker makes and frees the rows' strings.
            slot.findings = CheckTable(slot.input.table, slot.input.fields.unpack(), groups);
        },
        [&](int i, bool) {
            // The packed input goes here, on the thread whose heap holds it.
            Slot slot = std::exchange(pending[size_t(i)], {});
            checked.tables.append({std::move(slot.input.table), std::move(slot.findings)});
        });
    return checked;
}

TableCheck CheckOfEachTable()
{
    struct Grouped {
        std::once_flag once;
        std::optional<TableGroups> groups;
    };
    auto grouped = std::make_shared<Grouped>();
    return [grouped](const TableInput &input, const QList<TableRow> &storeTables) {
        std::call_once(grouped->once, [&] { grouped->groups.emplace(storeTables); });
        return CheckTable(input.table, input.allFields, *grouped->groups);
    };
}

} // namespace orvane
