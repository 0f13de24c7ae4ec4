// The generation pipeline: one read, the workers, the hand-over in table order.
#include "pipeline/pipeline.h"

#include "pipeline/table_plan.h"

#include "run/run.h"
#include "run/table_pool.h"
#include "store/store.h"

#include <utility>
#include <vector>

namespace orvane {

GeneratedFiles GenerateFiles(const TableInput &input, const Templates &templates)
{
    const RunResult r = RunGeneration(input, templates);
    GeneratedFiles files;
    for (const OutputKindInfo &k : OutputKinds())
        files[size_t(k.kind)] = r.text(k.kind).toUtf8();
    return files;
}

void GenerateTables(const Store &store, const GenerationRequest &request, TableWriter &writer)
{
    // One consistent read: the names checked are the names generated.
    Store::ReadSnapshot snapshot(store);
    const GenerationPlan plan = writer.plan(store);
    const QList<TableRow> &tables = plan.tables;
    QList<TableRow> storeTables;
    if (request.onTable)
        storeTables = plan.storeTables ? *plan.storeTables : store.tables();

    QList<qint64> ids;
    ids.reserve(tables.size());
    for (const TableRow &t : tables)
        ids << t.TableID;
    // Each table's fields are taken here, in table order; the table is looked at and generated
    // on a worker; notes and files are handed over in table order, as one thread would.
    struct Slot {
        PackedFields fields;
        QString note;
        GeneratedFiles files;
    };
    int handed = 0; // the tables noted and handed over, in table order
    auto generate = [&](int jobs) {
        TablesFields fields = store.fieldsOfTables(ids);
        std::vector<Slot> pending(size_t(tables.size()));
        RunTables(
            jobs, int(tables.size()),
            [&](int i) { pending[size_t(i)].fields = fields.takePacked(tables.at(i).TableID); },
            [&](int i) {
                Slot &slot = pending[size_t(i)];
                // Unpacked here, so that the worker makes and frees the rows' strings; the row is
                // the one the plan read in this read.
                const TableInput input = TableInput::of(tables.at(i), slot.fields.unpack());
                // Found before this table is generated; nothing is written after it.
                if (std::optional<PlanRefusal> r = CheckCodeNames(tables.at(i), input.allFields))
                    throw PlanRefused{std::move(*r)};
                if (request.onTable && i >= handed)
                    slot.note = request.onTable(input, storeTables);
                slot.files = GenerateFiles(input, request.templates);
                writer.atWorker(i, slot.files);
            },
            [&](int i, bool failed) {
                // The packed fields go here, on the thread whose heap holds them.
                Slot slot = std::exchange(pending[size_t(i)], {});
                if (i < handed)
                    return; // by the first round
                handed = i + 1;
                if (request.onTable && request.onNoted)
                    request.onNoted(slot.note);
                if (!failed)
                    writer.handOver(i, std::move(slot.files));
            });
    };
    try {
        generate(request.jobs);
    } catch (...) {
        if (PoolThreads(request.jobs) == 1 || !writer.again(std::current_exception()))
            throw;
        generate(1);
    }
}

} // namespace orvane
