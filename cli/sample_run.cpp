#include "cli/sample_run.hpp"

#include "cli/command_line.hpp"
#include "cli/correction_method_option.hpp"

namespace cli {

namespace {

int inputPage(const std::string& mode, bool holdsFrequencyData) {
  if (mode == "raw") return app::PageRawDS1;
  if (mode == "raw-ds2") return app::PageRawDS2;
  if (mode == "freq") return app::PageFrequency;
  return holdsFrequencyData ? app::PageFrequency : app::PageRawDS1;
}

// A click on a "Select" box: the box changes, then the window hears of it.
void clickSelect(app::MainController& controller, int row) {
  std::string& select = controller.w.CSDData.at(row, 5);
  select = select == "1" ? "0" : "1";
  controller.CSDDataCheckboxToggled(5, row, select == "1");
}

}  // namespace

void calculate(SampleRun& run, const CalcOptions& options) {
  app::WindowState& w = run.window;
  app::MainController& controller = run.controller;
  w.decimalSeparator = options.decimalSeparator;
  w.Calc_Prox = options.proximity;
  if (options.smoothing) w.smoothing = *options.smoothing;
  run.host.areaWarningAnswer = options.onAreaWarning == "exit" ? "Exit" : "Continue";
  controller.calc.fixedSeed = options.seed;

  controller.openFromCommandLine(run.file);
  if (controller.lastRead.failed() || w.open_filename.empty()) {
    run.exitCode = Unusable;
    return;
  }
  w.rawfreq = inputPage(options.mode, controller.lastRead.holdsFrequencyData);
  if (options.method) w.CorrectionMethod = static_cast<int>(correctionKind(*options.method));
  controller.CPDClick();
  if (!controller.calc.calculationCompleted) {
    run.exitCode = Stopped;
    return;
  }
  for (int row : options.toggles) clickSelect(controller, row);
  run.exitCode = Completed;
}

}  // namespace cli
