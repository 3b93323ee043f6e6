// Start of the desktop window to its first paint, and Calculate through the window on
// two data sets of 20001 outlines. Figures to reach: first paint under 1 s; Calculate
// under 1 s with the progress bar repainted while it runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>

#include "app/demo_sample.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"

namespace {

// Counts paints of a widget.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void StartToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    ui::MainWindow window({}, std::make_unique<app::MemorySettingsStore>());
    PaintCounter counter;
    ui::namedChild<ui::GridView>(&window, "outlines1Grid")->viewport()->installEventFilter(&counter);
    window.show();
    while (counter.paints == 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
  }
}
BENCHMARK(StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void CalculateInTheWindow(benchmark::State& state) {
  ui::MainWindow window({}, std::make_unique<app::MemorySettingsStore>());
  window.show();
  QTest::qWait(20);
  app::fillDemoSample(window.state(), {20001, true, true, 3});
  window.refresh();
  window.workbench().fixSeed(1);
  QToolButton* calculate = ui::namedChild<QToolButton>(&window, "calculateButton");
  for (auto _ : state) {
    QTest::mouseClick(calculate, Qt::LeftButton);
  }
}
BENCHMARK(CalculateInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
