#pragma once
// The validation of the corrections over many draws: for each shape and method, the mean
// and spread of the deviations from the truth, and how often the error bars hold it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/validation.hpp"
#include "core/status.hpp"

namespace app {

struct ValidationOptions {
  std::vector<std::string> shapes;  // full names or first words; empty: every default scenario
  int draws = 10;
  int outlines = 1500;
  uint32_t seed = 1;  // of the first draw; draw d has seed + d, the same for every shape and method
  std::vector<core::CorrectionKind> methods = {core::CorrectionKind::Standard, core::CorrectionKind::FullKernel};
  ValidationMeasuring measuring;
  int threads = 0;  // draws run on this many threads; 0: every processor the process may use
};

struct MeanAndSpread {
  double mean = 0;
  double spread = 0;  // standard deviation of one draw
};

MeanAndSpread meanAndSpread(const std::vector<double>& values);

struct ValidationRow {
  std::string shape;
  core::CorrectionKind method = core::CorrectionKind::Standard;
  int fitted = 0;    // draws calculated with at least two intervals in the fit window
  int unfitted = 0;  // the other draws
  MeanAndSpread slope, intercept, volume;
  int intervalsWithErrorBars = 0;
  int errorBarsHoldingTruth = 0;
  // The smallest selected interval of each draw.
  MeanAndSpread lowestDeviation;
  int lowestSelected = 0;
  int lowestHeld = 0;
};

// The default scenarios the options name, in their order; refused, naming the known
// shapes, when a name matches none.
core::Checked<std::vector<ValidationScenario>> chosenScenarios(const std::vector<std::string>& names);

// Summary of the draws of one shape and method.
ValidationRow summariseDraws(const std::string& shape, core::CorrectionKind method,
                             const std::vector<ValidationDraw>& draws);

// Every chosen shape with every method; `rowDone` hears of each row as it is finished.
// Refused for an unknown shape or a count below 1.
core::Checked<std::vector<ValidationRow>> runValidation(const ValidationOptions& options,
                                                        const std::function<void(const ValidationRow&)>& rowDone = {});

// The table: deviations in percent (slope as the characteristic length, volume) and ln
// units (intercept), mean and spread over the draws, and the share of the intervals whose
// error bars hold the truth. The header and one row can be had on their own, to show the
// rows as they are done.
std::string validationTable(const std::vector<ValidationRow>& rows);
std::string validationTableHeader();
std::string validationTableRow(const ValidationRow& row);

}  // namespace app
