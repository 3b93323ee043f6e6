// Printing the report of a calculated sample to a PDF file, and copying a chart to the
// clipboard. Figures to reach: the report under 300 ms, the copy under 100 ms, so that
// neither keeps the user waiting.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/demo_sample.hpp"
#include "ui/chart_export.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"
#include "ui/report_printer.hpp"

namespace {

std::unique_ptr<app::SettingsStore> offline() {
  auto store = std::make_unique<app::MemorySettingsStore>();
  store->values["Version_url"] = "";
  return store;
}

struct CalculatedWindow {
  ui::MainWindow window{{}, offline()};
  CalculatedWindow() {
    window.show();
    QTest::qWait(20);
    app::fillDemoSample(window.state(), {2000, true, true, 3});
    window.state().results.regressionShown = true;
    window.refresh();
    window.workbench().fixSeed(1);
    QTest::mouseClick(ui::namedChild<QToolButton>(&window, "calculateButton"), Qt::LeftButton);
  }
};

void PrintReportToPdf(benchmark::State& state) {
  CalculatedWindow calculated;
  ui::MainWindow& window = calculated.window;
  const ui::ResultsPage* results = ui::namedChild<ui::ResultsPage>(&window, "resultsPage");
  QTemporaryDir folder;
  for (auto _ : state) {
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("report.pdf"));
    ui::printReport(printer, window.state(), window.workbench().calculation(),
                    [results](app::ResultPage page) { return results->chartOfPage(page); });
  }
}
BENCHMARK(PrintReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void CopyChart(benchmark::State& state) {
  CalculatedWindow calculated;
  ui::Chart* chart = ui::namedChild<ui::Chart>(&calculated.window, "classicChart");
  for (auto _ : state) ui::copyChart(*chart);
}
BENCHMARK(CopyChart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
