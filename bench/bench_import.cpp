// Speed of `import`: a generated SQL*Plus-style script of N tables × 30 columns, with comments
// and constraints, read and written into an empty store.
//   build/bench/orvane-bench --benchmark_filter=Import
#include "bench_tables.h"
#include "import/ddl_import.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

void BM_Import(benchmark::State &state)
{
    const QList<ImportFile> files{ImportFile{QStringLiteral("bench.sql"), bench::ImportScript(int(state.range(0)))}};
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto store = Store::create(dir.filePath(QStringLiteral("Orvane.mdb")));
        state.ResumeTiming();
        const ImportPreview p = PreviewImport(files, ImportOptions{}, store->tables());
        const QList<qint64> ids = store->writeImport(p.storeRows());
        rows = ids.size();
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    if (rows != state.range(0))
        state.SkipWithError("not every table was imported");
    state.counters["MB"] = double(files.first().bytes.size()) / 1e6;
}
BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading and mapping only, without the store.
void BM_ImportPreviewOnly(benchmark::State &state)
{
    const QList<ImportFile> files{ImportFile{QStringLiteral("bench.sql"), bench::ImportScript(int(state.range(0)))}};
    for (auto _ : state) {
        const ImportPreview p = PreviewImport(files, ImportOptions{}, {});
        benchmark::DoNotOptimize(p.tables.size());
    }
}
BENCHMARK(BM_ImportPreviewOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
