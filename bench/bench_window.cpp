// Speed of the window filling its code panes, drawn offscreen; widgets stay out of orvane-bench.
//   build/bench/orvane-bench-window
#include "code_pane.h"
#include "main_window.h"
#include "run/run.h"
#include "store/store.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

void addTable(Store &store, int fields)
{
    TableRow t;
    t.TableName = QStringLiteral("T_BENCH");
    t.ClassName = QStringLiteral("Bench");
    t.PackName = QStringLiteral("com.dao.bench");
    t.HeadInfo = QStringLiteral("// bench");
    const qint64 id = store.insertTable(t);
    static const char *const types[] = {"String", "int", "Timestamp"};
    for (int i = 0; i < fields; ++i) {
        FieldRow f;
        f.TableID = id;
        f.Seq = i + 1;
        f.FieldName = QStringLiteral("Field%1").arg(i);
        f.CName = QStringLiteral("字段%1").arg(i);
        f.JavaType = QString::fromLatin1(types[i % 3]);
        f.FieldType = i % 3 == 2 ? QStringLiteral("DATE") : QStringLiteral("VARCHAR2");
        f.Length = 20;
        f.Prim = i == 0;
        f.NextPrim = i == 1;
        f.YNNull = i % 2 == 0;
        store.insertField(f);
    }
}

// Generate as the button runs it (store read, run, eight panes filled) and the shown code tab
// drawn with its highlighting. reOther grows with every run; it is reset outside the timing.
void BM_WindowGenerate1000Fields(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvane.mdb"));
    {
        auto store = Store::create(path);
        store->transaction([&] { addTable(*store, 1000); });
    }
    MainWindow form(path);
    form.show();
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    tabs->setCurrentIndex(2); // DO: the largest pane
    QApplication::processEvents();
    CodePane *other = form.pane(QStringLiteral("reOther"));
    qsizetype chars = 0;
    for (auto _ : state) {
        form.generate();
        form.repaint();
        state.PauseTiming();
        for (const PaneInfo &p : Panes())
            chars += form.pane(QString::fromLatin1(p.objectName))->length();
        other->setPlainText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["bytes/run"] = double(chars) / double(state.iterations());
}
BENCHMARK(BM_WindowGenerate1000Fields)->Unit(benchmark::kMillisecond);

// The panes alone: the run's texts put into the eight panes, without the store and the run.
void BM_FillEightPanes1000Fields(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvane.mdb"));
    {
        auto store = Store::create(path);
        store->transaction([&] { addTable(*store, 1000); });
    }
    MainWindow form(path);
    form.show();
    QApplication::processEvents();
    const RunResult result = RunGeneration(*form.store(), form.store()->tables().first().TableID, form.templates());
    QList<CodePane *> panes;
    for (const PaneInfo &p : Panes())
        panes << form.pane(QString::fromLatin1(p.objectName));
    for (auto _ : state) {
        for (int i = 0; i < kPaneCount; ++i) {
            panes[i]->clear();
            panes[i]->appendLines(result.panes[i]);
            panes[i]->clearHistory();
        }
    }
}
BENCHMARK(BM_FillEightPanes1000Fields)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
