// The image import dialog over the large label image (10 000 x 10 000 pixels, 100 000
// grains, bench/label_image_fixture.hpp), read and measured beforehand: the dialog opens
// to its first paint of the grains in under 1 s, and a frame of panning or zooming is drawn
// in under 40 ms, so that both stay smooth.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWheelEvent>

#include "app/scripted_host.hpp"
#include "app/workbench.hpp"
#include "bench/label_image_fixture.hpp"
#include "ui/image_import/grain_view.hpp"
#include "ui/image_import/image_import_dialog.hpp"

namespace {

struct LoadedLargeImage {
  bench::LargeLabelImage file;
  app::WindowState window;
  app::ScriptedHost host;
  app::Workbench workbench{window, host};
  LoadedLargeImage() { workbench.imageImport().load({file.path}, {}); }
};

LoadedLargeImage& loaded() {
  static LoadedLargeImage image;
  return image;
}

struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void OpenTheImageImportDialogOnALargeImage(benchmark::State& state) {
  LoadedLargeImage& image = loaded();
  if (image.workbench.imageImport().images().empty()) return state.SkipWithError("the image was not loaded");
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    ui::ImageImportDialog dialog(image.workbench.imageImport(), {},
                                 [&](const std::function<void()>& step) { image.workbench.dispatch(step); });
    PaintCounter counter;
    dialog.view()->installEventFilter(&counter);
    dialog.show();
    while (counter.paints == 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
  }
}
BENCHMARK(OpenTheImageImportDialogOnALargeImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Zoomed in and out about the view's middle: each step one frame drawn.
void ZoomALargeImage(benchmark::State& state) {
  LoadedLargeImage& image = loaded();
  ui::ImageImportDialog dialog(image.workbench.imageImport(), {},
                               [&](const std::function<void()>& step) { image.workbench.dispatch(step); });
  dialog.resize(1600, 1000);
  dialog.show();
  QApplication::processEvents();
  ui::GrainView* view = dialog.view();
  const QPointF middle(view->width() / 2.0, view->height() / 2.0);
  int step = 0;
  for (auto _ : state) {
    const int delta = (step++ / 10) % 2 ? -240 : 240;
    QWheelEvent wheel(middle, view->mapToGlobal(middle), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    view->repaint();
  }
  state.counters["zoom"] = view->zoom();
}
BENCHMARK(ZoomALargeImage)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
