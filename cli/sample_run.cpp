/*
 * Takes one file through a whole run: the options are set on the window, the file is opened as a
 * sample or imported as a table, the input page is chosen, Calculate runs and the interval boxes
 * are clicked. Each way out sets the run's exit code, and a failure skips the steps after it.
 */
#include "cli/sample_run.hpp"

#include "cli/command_line.hpp"
#include "cli/correction_method_option.hpp"
#include "files/result_table.hpp"

namespace cli {

namespace {

// Any mode but the three named ones, such as auto, lets the content decide: frequency data if the
// file holds them, otherwise the first data set.
files::DataPage dataPage(const std::string& mode, bool holdsFrequencyData) {
  if (mode == "raw") return files::DataPage::FirstDataSet;
  if (mode == "raw-ds2") return files::DataPage::SecondDataSet;
  if (mode == "freq") return files::DataPage::FrequencyData;
  return holdsFrequencyData ? files::DataPage::FrequencyData : files::DataPage::FirstDataSet;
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
  // Overrides the data set in a copy, because the options are shared by all files of the command.
  intoFirst.dataSet = 1;
  run.workbench.dispatch([&] { ok = tables.importTables({run.file}, intoFirst); });
  return ok;
}

}  // namespace

void calculate(SampleRun& run, const CalcOptions& options) {
  app::WindowState& w = run.window;
  app::Workbench& workbench = run.workbench;
  w.sample.decimalSeparator = options.decimalSeparator;
  w.results.calculateProximity = options.proximity;
  if (options.smoothing) w.results.smoothing = *options.smoothing;
  run.host.areaWarningAnswer = options.onAreaWarning == "exit" ? "Exit" : "Continue";
  workbench.fixSeed(options.seed);

  app::SampleFiles& files = workbench.sampleFiles();
  const bool table = files::isResultTableFile(run.file);
  if (table) {
    if (!importTable(run, options)) {
      run.exitCode = Unusable;
      return;
    }
  } else {
    workbench.dispatch([&] { files.openFromCommandLine(run.file); });
    // Messages alone do not stop the run here, as they would in convert.
    if (files.lastRead().failed() || w.fileName.empty()) {
      run.exitCode = Unusable;
      return;
    }
  }
  // Chosen only after the read, which reports whether there are frequency data. For a table that
  // report is not consulted, so auto means the first data set.
  w.sample.dataPage = dataPage(options.mode, !table && files.lastRead().holdsFrequencyData);
  // Set after the file is opened, so that the option wins over the method stored in it.
  if (options.method) w.sample.correctionMethod = correctionKind(*options.method);
  workbench.dispatch([&] { workbench.calculator().calculate(); });
  if (!workbench.calculation().calculationCompleted) {
    run.exitCode = Stopped;
    return;
  }
  // A click on a "Select" box turns its tick over.
  for (int row : options.toggles)
    workbench.dispatch([&] { workbench.derivedResults().setIntervalSelected(row, !workbench.calculation().selection[row]); });
  run.exitCode = Completed;
}

}  // namespace cli
