// The window with a sample of a million outlines: opened at start, its grid scrolled to the
// end and back, Calculate, and a click on a "Select" box of the interval table. Figure to
// reach: no pause of the window over 200 ms outside Calculate's progress. Each phase
// reports its longest pause, the longest time between two turns of the event loop.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "bench/block_sample_file.hpp"
#include "ui/grid_view.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"

namespace {

// A sample file of about a million outlines of blocks 1:2:3, written once.
const std::string& millionOutlineSample() {
  static const bench::BlockSampleFile written("million", 1e6, 1);
  return written.path();
}

// The longest time between two turns of the event loop while it runs.
class PauseMeter : public QObject {
 public:
  PauseMeter() {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { longest_ = std::max(longest_, clock_.restart()); });
  }
  void start() {
    longest_ = 0;
    clock_.start();
    timer_.start();
  }
  // Milliseconds.
  double stop() {
    QApplication::processEvents();
    timer_.stop();
    return static_cast<double>(std::max(longest_, clock_.elapsed()));
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

void settle(int milliseconds = 50) { QTest::qWait(milliseconds); }

// Answers every message box the window shows with its default button, as a user
// would, so that the run goes on; the time a box stays up is no pause of the window.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (QAbstractButton* button = box->defaultButton())
          button->click();
        else
          box->close();
      }
    });
    timer_.start(100);
  }

 private:
  QTimer timer_;
};

void MillionOutlineWindow(benchmark::State& state) {
  const std::string& path = millionOutlineSample();
  double open = 0, scroll = 0, toggle = 0, calculate = 0;
  BoxAnswerer answerer;
  for (auto _ : state) {
    PauseMeter pauses;
    pauses.start();
    ui::MainWindow window({path}, std::make_unique<app::MemorySettingsStore>());
    window.resize(1000, 700);
    window.show();
    settle();
    open = std::max(open, pauses.stop());
    if (window.state().sample.outlines1.rows() < 900000) state.SkipWithError("the sample was not opened whole");

    auto* grid = ui::namedChild<ui::GridView>(&window, "outlines1Grid");
    pauses.start();
    QScrollBar* bar = grid->verticalScrollBar();
    for (int value : {bar->maximum(), bar->maximum() / 2, bar->maximum() - 40, 0}) {
      bar->setValue(value);
      settle(10);
    }
    for (int k = 0; k < 5; ++k) {
      QTest::keyClick(grid, Qt::Key_PageDown);
      settle(10);
    }
    scroll = std::max(scroll, pauses.stop());

    window.workbench().fixSeed(1);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(ui::namedChild<QToolButton>(&window, "calculateButton"), Qt::LeftButton);
    settle();
    calculate = std::max(calculate, static_cast<double>(clock.elapsed()));
    if (!window.workbench().calculation().calculationCompleted) state.SkipWithError("Calculate stopped");

    auto* intervals = ui::namedChild<ui::GridView>(&window, "intervalGrid");
    QAbstractItemModel* model = intervals->model();
    int row = 0;
    while (row < model->rowCount() && model->index(row, 5).data(Qt::CheckStateRole).toInt() != Qt::Checked) ++row;
    pauses.start();
    model->setData(model->index(row, 5), Qt::Unchecked, Qt::CheckStateRole);
    settle();
    model->setData(model->index(row, 5), Qt::Checked, Qt::CheckStateRole);
    settle();
    toggle = std::max(toggle, pauses.stop());
  }
  state.counters["open_ms"] = open;
  state.counters["scroll_ms"] = scroll;
  state.counters["calculate_ms"] = calculate;
  state.counters["toggle_ms"] = toggle;
}
BENCHMARK(MillionOutlineWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
