#include "cli/sample_run.hpp"

#include "cli/command_line.hpp"
#include "cli/correction_method_option.hpp"
#include "files/result_table.hpp"

namespace cli {

namespace {

// The page the --mode names; none for "auto", which lets the file decide.
std::optional<files::DataPage> dataPage(const std::string& mode) {
  if (mode == "raw") return files::DataPage::FirstDataSet;
  if (mode == "raw-ds2") return files::DataPage::SecondDataSet;
  if (mode == "freq") return files::DataPage::FrequencyData;
  return std::nullopt;
}

// The table into data set 1 of a new sample with the settings' shape, fabric, scale and
// corrections.
bool importTable(SampleRun& run, const CalcOptions& options) {
  app::TableImport& tables = run.workbench.tableImport();
  bool ok = false;
  if (options.settings) {
    run.workbench.dispatch([&] { ok = tables.takeSettingsFrom(*options.settings); });
    if (!ok) return false;
    ok = false;
  }
  app::TableImportOptions intoFirst = options.tableImport;
  intoFirst.dataSet = 1;
  run.workbench.dispatch([&] { ok = tables.importTables({run.file}, intoFirst); });
  return ok;
}

}  // namespace

int exitCodeOf(app::CalculationOutcome outcome) {
  switch (outcome) {
    case app::CalculationOutcome::Completed:
      return Completed;
    case app::CalculationOutcome::Partial:
    case app::CalculationOutcome::Stopped:
      return Stopped;
    case app::CalculationOutcome::Unreadable:
      return Unusable;
  }
  return Unusable;
}

void calculate(SampleRun& run, const CalcOptions& options) {
  app::WindowState& w = run.window;
  app::Workbench& workbench = run.workbench;
  w.sample.decimalSeparator = options.decimalSeparator;
  w.results.calculateProximity = options.proximity;
  if (options.smoothing) w.results.smoothing = *options.smoothing;
  run.host.areaWarningAnswer = options.onAreaWarning == "exit" ? "Exit" : "Continue";
  workbench.fixSeed(options.seed);

  app::CalculationChoices choices{dataPage(options.mode), {}};
  if (options.method) choices.method = correctionKind(*options.method);
  if (files::isResultTableFile(run.file))
    run.outcome = importTable(run, options) ? app::calculateOpenSample(workbench, choices, false)
                                            : app::CalculationOutcome::Unreadable;
  else
    run.outcome = app::openAndCalculate(workbench, run.file, choices);
  run.exitCode = exitCodeOf(run.outcome);
  if (!workbench.calculation().calculationCompleted) return;
  // A click on a "Select" box turns its tick over.
  for (int row : options.toggles)
    workbench.dispatch(
        [&] { workbench.derivedResults().setIntervalSelected(row, !workbench.calculation().selection[row]); });
}

}  // namespace cli
