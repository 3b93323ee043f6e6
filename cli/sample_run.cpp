/*
 * Takes one input file from opening to a calculated result without a window. openInput loads a
 * sample file, or imports a table or image as data set 1, and applies settings and parameters;
 * calculateOpenSample then needs that open sample and sets the result switches, seed and page
 * before it calculates. Both work on the SampleRun, whose outcome and exit code tell the caller
 * how it went. calculate joins the two and skips the second when the first fails.
 */
#include "cli/sample_run.hpp"

#include <CLI/CLI.hpp>

#include "cli/command_line.hpp"
#include "files/images/image_reader.hpp"
#include "files/result_table.hpp"

namespace cli {

namespace {

// The page the --mode names; none for "auto", which lets the file decide.
std::optional<files::DataPage> dataPage(const std::string& mode) {
  // The words match those that --mode accepts in addCalculationOptions; a new page needs an entry
  // in both places.
  if (mode == "raw") return files::DataPage::FirstDataSet;
  if (mode == "raw-ds2") return files::DataPage::SecondDataSet;
  if (mode == "freq") return files::DataPage::FrequencyData;
  return std::nullopt;
}

}  // namespace

// The separator is kept as text and the intervals in their own structure, because both need
// another reading before they fit CalcOptions; the caller does that after parsing.
void addCalculationOptions(CLI::App& command, CalcOptions& calc, std::string& separator, IntervalOptions& intervals) {
  command.add_option("--seed", calc.seed, "Seed of the random numbers (default: the clock)");
  command.add_option("--mode", calc.mode, "Input page: auto, raw, raw-ds2 or freq")
      ->check(CLI::IsMember({"auto", "raw", "raw-ds2", "freq"}));
  addIntervalOptions(command, intervals);
  command.add_flag("--proximity", calc.proximity, "Calculate the proximity parameter");
  command.add_option("--smoothing", calc.smoothing, "Smoothing factor of the shape analysis");
  command.add_option("--on-area-warning", calc.onAreaWarning, "Answer to the area warning: continue or exit")
      ->check(CLI::IsMember({"continue", "exit"}));
  command.add_option("--decimal-separator", separator, "Decimal separator of the numbers: . or ,")
      ->check(CLI::IsMember({".", ","}));
}

int exitCodeOf(app::CalculationOutcome outcome) {
  switch (outcome) {
    case app::CalculationOutcome::Completed:
      return Completed;
    // A partial result and a stopped calculation share one exit code, so a script has to look at
    // the outcome to tell them apart.
    case app::CalculationOutcome::Partial:
    case app::CalculationOutcome::Stopped:
      return Stopped;
    case app::CalculationOutcome::Unreadable:
      return Unusable;
  }
  return Unusable;
}

bool openInput(SampleRun& run, const CalcOptions& options) {
  app::Workbench& workbench = run.workbench;
  run.window.sample.decimalSeparator = options.decimalSeparator;
  // For a sample file, the page, settings and parameters are all handed to openWithChoices. The
  // import path below applies settings and parameters itself, in separate steps.
  app::CalculationChoices choices{dataPage(options.mode), options.settings, options.parameters};
  const bool image = files::isImageFile(run.file);
  if (!image && !files::isResultTableFile(run.file)) {
    const bool opened = app::openWithChoices(workbench, run.file, choices);
    if (!opened) run.outcome = app::CalculationOutcome::Unreadable, run.exitCode = Unusable;
    return opened;
  }
  // Image options that do not fit matter just for an image: a sample file has returned by now, and
  // a table passes this test.
  if (image && !options.imageImport.ok()) {
    run.host.showMessage(app::MessageKind::Error, options.imageImport.status().message());
    run.outcome = app::CalculationOutcome::Unreadable, run.exitCode = Unusable;
    return false;
  }
  // The table or image into data set 1 of a new sample; the settings come first, so that
  // the import keeps their measurement type where the columns do not decide it.
  app::TableImport& tables = workbench.tableImport();
  bool ok = true;
  // ok is captured by reference and read right afterwards, so each step relies on dispatch having
  // run it before returning. A failure here skips the import and the parameters.
  if (options.settings) workbench.dispatch([&] { ok = tables.takeSettingsFrom(*options.settings); });
  if (ok && image) {
    // The options are const and shared between files, so a copy is changed: each run has its own
    // new sample, whose first data set is the target.
    app::ImageImportOptions intoFirst = *options.imageImport;
    intoFirst.dataSet = 1;
    workbench.dispatch([&] { ok = workbench.imageImport().importImages({run.file}, intoFirst); });
  } else if (ok) {
    app::TableImportOptions intoFirst = options.tableImport;
    intoFirst.dataSet = 1;
    workbench.dispatch([&] { ok = tables.importTables({run.file}, intoFirst); });
  }
  // Applied last, so that an option typed by the user replaces what the settings or the import put
  // there.
  if (ok) app::applyParameters(workbench, options.parameters);
  if (!ok) run.outcome = app::CalculationOutcome::Unreadable, run.exitCode = Unusable;
  return ok;
}

void calculateOpenSample(SampleRun& run, const CalcOptions& options) {
  app::WindowState& w = run.window;
  app::Workbench& workbench = run.workbench;
  w.results.calculateProximity = options.proximity;
  w.results.shapeChartsShown = options.jsonGrids;
  if (options.smoothing) w.results.smoothing = *options.smoothing;
  run.host.areaWarningAnswer = options.onAreaWarning == "exit" ? "Exit" : "Continue";
  workbench.fixSeed(options.seed);
  // lastRead() is asked just for a sample file, since tables and images came in through an import
  // and not through sampleFiles().
  const bool holdsFrequencyData = !files::isImageFile(run.file) && !files::isResultTableFile(run.file) &&
                                  workbench.sampleFiles().lastRead().holdsFrequencyData;
  // Settings and parameters stay empty because openInput has already applied them; the intervals
  // are passed here, as they are chosen after the calculation.
  app::CalculationChoices choices{dataPage(options.mode), {}, {}, options.intervals};
  run.outcome = app::calculateOpenSample(workbench, choices, holdsFrequencyData);
  run.exitCode = exitCodeOf(run.outcome);
}

void calculate(SampleRun& run, const CalcOptions& options) {
  if (openInput(run, options)) calculateOpenSample(run, options);
}

}  // namespace cli
