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

// Scripts that once took time beyond their size: a line of many slashes (each rescanned its
// line), a table of many columns (each compared with all before it), a long statement of '('.
QByteArray Hostile(int which, int n)
{
    QByteArray s;
    if (which == 0) {
        s = QByteArray(n * 50, ' ') + 'x';
        for (int i = 0; i < n; ++i)
            s += " /";
        s += '\n';
    } else if (which == 1) {
        s = "CREATE TABLE w (\n";
        for (int i = 0; i < n; ++i)
            s += "c" + QByteArray::number(i) + " VARCHAR2(9),\n";
        s += "z NUMBER(9) PRIMARY KEY);\n";
    } else {
        s = "CREATE TABLE t (" + QByteArray(n * 50, '(');
    }
    return s;
}

void BM_ImportHostile(benchmark::State &state)
{
    const QList<ImportFile> files{ImportFile{QStringLiteral("hostile.sql"), Hostile(int(state.range(0)), int(state.range(1)))}};
    for (auto _ : state) {
        try {
            const ImportPreview p = PreviewImport(files, ImportOptions{}, {});
            benchmark::DoNotOptimize(p.tables.size());
        } catch (const ImportError &) {
            // the unbalanced '(' is refused: the time to find that out is what counts
        }
    }
    state.counters["MB"] = double(files.first().bytes.size()) / 1e6;
}
// {0: slashes, 1: columns, 2: '('} × size; each should grow linearly with its size.
BENCHMARK(BM_ImportHostile)
    ->Args({0, 20000})->Args({0, 200000})
    ->Args({1, 10000})->Args({1, 100000})
    ->Args({2, 20000})->Args({2, 200000})
    ->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
