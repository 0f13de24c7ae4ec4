// Speed of one generation run and of a whole export, on stores made here.
//   build/bench/orvane-bench                 (all)
//   build/bench/orvane-bench --benchmark_filter=Export
#include "cli.h"
#include "run/run.h"
#include "bench_tables.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

// The store and templates are made once, outside the loop. RunGeneration gets the store and not
// fields read beforehand, so its reading of the table is timed too.
void BM_RunOneTableOf1000Fields(benchmark::State &state)
{
    QTemporaryDir dir;
    auto store = Store::create(dir.filePath(QStringLiteral("Orvane.mdb")));
    store->transaction([&] { bench::AddTable(*store, 1, 1000); });
    const qint64 id = store->tables().first().TableID;
    const Templates templates = Templates::defaults();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const RunResult r = RunGeneration(*store, id, templates);
        for (const QString &p : r.texts)
            bytes += p.size();
        benchmark::DoNotOptimize(bytes);
    }
    // `bytes` adds up over all iterations, so it is divided by their number: 3 runs of 50,000
    // characters give 150,000 / 3 = 50,000. QString sizes count UTF-16 units.
    state.counters["chars/run"] = double(bytes) / double(state.iterations());
}
BENCHMARK(BM_RunOneTableOf1000Fields)->Unit(benchmark::kMillisecond);

void BM_ExportAll1000TablesOf30Fields(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvane.mdb"));
    {
        // The inner block closes this store before RunCli opens the same file by its path.
        auto store = Store::create(path);
        store->transaction([&] {
            for (int i = 1; i <= 1000; ++i)
                bench::AddTable(*store, i, 30);
        });
    }
    QString none;
    QTextStream out(&none);
    QTextStream err(&none);
    for (auto _ : state) {
        // The folder is missing in the first iteration only; the other two write over its files,
        // hence --force.
        const int code = RunCli({QStringLiteral("--store"), path, QStringLiteral("export"), QStringLiteral("--all"),
                                 QStringLiteral("--out"), dir.filePath(QStringLiteral("out")), QStringLiteral("--force")},
                                out, err);
        if (code != 0)
            state.SkipWithError("export failed");
        // Keeps the output of one export from piling up in the next.
        none.clear();
    }
}
BENCHMARK(BM_ExportAll1000TablesOf30Fields)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// BENCHMARK registers cases during static initialization, so those of other linked files run here
// too.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
