// Speed of `import`: a generated SQL*Plus-style script of N tables × 30 columns, with comments
// and constraints, read and written into an empty store.
//   build/bench/orvane-bench --benchmark_filter=Import
#include "import/ddl_import.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

QByteArray Script(int tables)
{
    static const char *const types[] = {"VARCHAR2(40 BYTE)", "NUMBER(9)", "NUMBER(12,2)", "DATE DEFAULT SYSDATE",
                                        "TIMESTAMP(6)", "CHAR(1) DEFAULT 'N' CHECK (FLAG IN ('Y','N'))", "NVARCHAR2(80)",
                                        "CLOB", "INTEGER", "VARCHAR2(200 CHAR)"};
    QString s = QStringLiteral("REM benchmark schema\nSET DEFINE OFF\nPROMPT creating ...\n\n");
    for (int t = 1; t <= tables; ++t) {
        const QString name = QStringLiteral("T_BENCH_%1").arg(t);
        s += QStringLiteral("-- table %1\nCREATE TABLE SHOP.%2 (\n  ID NUMBER(9) NOT NULL,\n  CODE VARCHAR2(20 BYTE) NOT NULL,\n")
                 .arg(t)
                 .arg(name);
        for (int c = 3; c <= 30; ++c)
            s += QStringLiteral("  C%1 %2%3,\n").arg(c).arg(QString::fromLatin1(types[c % 10])).arg(c % 4 == 0 ? " NOT NULL" : "");
        s += QStringLiteral("  CONSTRAINT PK_%1 PRIMARY KEY (ID, CODE) USING INDEX TABLESPACE SHOP_IDX,\n"
                            "  CONSTRAINT FK_%1 FOREIGN KEY (C5) REFERENCES T_BENCH_1 (ID)\n"
                            ") TABLESPACE SHOP_DATA PCTFREE 10 STORAGE (INITIAL 64K NEXT 1M) LOGGING;\n")
                 .arg(name);
        s += QStringLiteral("COMMENT ON TABLE SHOP.%1 IS '基准表 %2';\n").arg(name).arg(t);
        s += QStringLiteral("COMMENT ON COLUMN SHOP.%1.ID IS '编号';\nCOMMENT ON COLUMN SHOP.%1.CODE IS '代码';\n").arg(name);
        for (int c = 3; c <= 30; ++c)
            s += QStringLiteral("COMMENT ON COLUMN SHOP.%1.C%2 IS '字段 %2。说明 ''%2''\n第二行';\n").arg(name).arg(c);
        s += QLatin1Char('\n');
    }
    return s.toUtf8();
}

void BM_Import(benchmark::State &state)
{
    const QList<ImportFile> files{ImportFile{QStringLiteral("bench.sql"), Script(int(state.range(0)))}};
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
    const QList<ImportFile> files{ImportFile{QStringLiteral("bench.sql"), Script(int(state.range(0)))}};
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
