#pragma once
// One sample file (or results table, or segmented image) through the window's jobs without
// a display: Open (or the import), the choices of the input page, Calculate and the clicks
// on "Select" boxes.
#include <optional>
#include <string>
#include <vector>

#include "app/file_calculation.hpp"
#include "app/workbench.hpp"
#include "cli/cli_host.hpp"
#include "cli/interval_options.hpp"

namespace cli {

struct CalcOptions {
  std::vector<std::string> files;
  std::optional<uint32_t> seed;
  bool json = false;       // the result schema
  bool jsonGrids = false;  // the window's tables as shown
  std::optional<std::string> csvFolder;
  std::string mode = "auto";  // auto, raw, raw-ds2, freq
  app::IntervalChoices intervals;  // after the correction's selection
  bool proximity = false;
  std::optional<double> smoothing;
  std::string onAreaWarning = "continue";  // or exit
  char decimalSeparator = '.';
  // How a results table among the files becomes a data set.
  app::TableImportOptions tableImport;
  // How a segmented image among the files does: the options, or why they do not fit.
  core::Checked<app::ImageImportOptions> imageImport = app::ImageImportOptions{};
  // The sample whose shape, fabric, scale and corrections each file or table takes, and
  // the parameters that replace what they name.
  std::optional<std::string> settings;
  app::SampleParameters parameters;
};

// The options of calc that say how each sample is calculated: the seed, the input page,
// the intervals chosen (for calc.intervals once read), the proximity, the smoothing, the
// answer to the area warning and the decimal separator (its text, for
// calc.decimalSeparator once parsed).
void addCalculationOptions(CLI::App& command, CalcOptions& calc, std::string& separator, IntervalOptions& intervals);

struct SampleRun {
  std::string file;
  app::WindowState window;
  CliHost host;
  app::Workbench workbench{window, host};
  app::CalculationOutcome outcome = app::CalculationOutcome::Completed;
  int exitCode = 0;  // of the outcome
};

// The exit code of calc for how a file's Calculate ended.
int exitCodeOf(app::CalculationOutcome outcome);

// Opens the file (imports a results table or an image) with the options' settings and
// parameters; false, with the run's outcome and exit code set, when it could not be read.
bool openInput(SampleRun& run, const CalcOptions& options);

// Calculates the sample open in the run's window as the options say, then clicks the
// "Select" boxes they name. Sets the run's outcome and exit code.
void calculateOpenSample(SampleRun& run, const CalcOptions& options);

// Opens the input and, when it could be read, calculates. Sets the run's outcome and
// exit code.
void calculate(SampleRun& run, const CalcOptions& options);

}  // namespace cli
