// sync --all of 1,000 tables of 30 fields into a project: up to date (nothing to write), and
// with one table changed (its files rewritten, each synced to disk).
#include "cli.h"
#include "bench_tables.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

struct SyncedProject {
    QTemporaryDir dir;
    QString store = dir.filePath(QStringLiteral("Orvane.mdb"));
    QString project = dir.filePath(QStringLiteral("project"));

    SyncedProject()
    {
        auto s = Store::create(store);
        s->transaction([&] {
            for (int i = 1; i <= 1000; ++i)
                bench::AddTable(*s, i, 30);
        });
        QDir().mkpath(project + QStringLiteral("/src/main/java")); // a Maven project
        sync();
    }
    int sync()
    {
        QString none;
        QTextStream out(&none);
        QTextStream err(&none);
        return RunCli({QStringLiteral("--store"), store, QStringLiteral("sync"), QStringLiteral("--all"),
                       QStringLiteral("--project"), project},
                      out, err);
    }
};

void BM_SyncAll1000TablesOf30FieldsUpToDate(benchmark::State &state)
{
    SyncedProject p;
    for (auto _ : state)
        if (p.sync() != 0)
            state.SkipWithError("sync failed");
}
BENCHMARK(BM_SyncAll1000TablesOf30FieldsUpToDate)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SyncAll1000TablesOf30FieldsOneChanged(benchmark::State &state)
{
    SyncedProject p;
    auto store = Store::open(p.store);
    // The 500th table as listed. Its id holds for every round, since only a field row is replaced.
    const qint64 table = store->tables().at(499).TableID;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One display name of one table, another in each round.
        const FieldRow last = store->fields(table).last();
        // The copy keeps Seq and the rest of the row, so the table still has 30 fields in the same
        // order. The old ID is not carried over, so the next round looks up the last field again.
        FieldRow renamed = last;
        renamed.ID = 0;
        // Counts on, 改名1 then 改名2, because a repeated name would leave the sync nothing to write.
        renamed.CName = QStringLiteral("改名%1").arg(++round);
        store->transaction([&] {
            store->deleteField(last.ID);
            store->insertField(renamed);
        });
        state.ResumeTiming();
        if (p.sync() != 0)
            state.SkipWithError("sync failed");
    }
}
BENCHMARK(BM_SyncAll1000TablesOf30FieldsOneChanged)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
