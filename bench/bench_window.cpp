// Speed of the window filling its code panes, drawn offscreen; widgets stay out of orvane-bench.
//   build/bench/orvane-bench-window
#include "code_pane.h"
#include "main_window.h"
#include "run/run.h"
#include "bench_tables.h"
#include "store/store.h"

#include <QApplication>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

// Generate as the button runs it (store read, run, eight panes filled) and the shown code tab
// drawn with its highlighting. reOther grows with every run; it is reset outside the timing.
void BM_WindowGenerate1000Fields(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvane.mdb"));
    {
        auto store = Store::create(path);
        store->transaction([&] { bench::AddTable(*store, 1, 1000); });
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
        for (const OutputKindInfo &p : OutputKinds())
            chars += form.pane(p.kind)->length();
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
        store->transaction([&] { bench::AddTable(*store, 1, 1000); });
    }
    MainWindow form(path);
    form.show();
    QApplication::processEvents();
    const RunResult result = RunGeneration(*form.store(), form.store()->tables().first().TableID, form.templates());
    QList<CodePane *> panes;
    for (const OutputKindInfo &p : OutputKinds())
        panes << form.pane(p.kind);
    for (auto _ : state) {
        for (int i = 0; i < kOutputKindCount; ++i) {
            panes[i]->clear();
            panes[i]->appendLines(result.texts[i]);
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
    // The window remembers the stores it opened: these temporary ones stay out of the user's list.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
