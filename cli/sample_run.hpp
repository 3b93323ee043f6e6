#pragma once
// One sample file (or results table) through the window's jobs without a display: Open
// (or the table's import), the choices of the input page, Calculate and the clicks on
// "Select" boxes.
#include <optional>
#include <string>
#include <vector>

#include "app/file_calculation.hpp"
#include "app/workbench.hpp"
#include "cli/cli_host.hpp"

namespace cli {

struct CalcOptions {
  std::vector<std::string> files;
  std::optional<uint32_t> seed;
  bool json = false;       // the result schema
  bool jsonGrids = false;  // the window's tables as shown
  std::optional<std::string> csvFolder;
  std::string mode = "auto";  // auto, raw, raw-ds2, freq
  std::vector<int> toggles;   // interval-table rows whose "Select" box is clicked, in turn
  bool proximity = false;
  std::optional<double> smoothing;
  std::string onAreaWarning = "continue";  // or exit
  char decimalSeparator = '.';
  std::optional<std::string> method;  // standard or full-kernel; otherwise the file's
  // How a results table among the files becomes a data set, and the sample whose shape,
  // fabric, scale and corrections it takes.
  app::TableImportOptions tableImport;
  std::optional<std::string> settings;
};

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

// Opens the file (imports a results table) and, when it could be read, calculates. Sets
// the run's outcome and exit code.
void calculate(SampleRun& run, const CalcOptions& options);

}  // namespace cli
