#pragma once
// The shape estimate checked against synthetic rocks of known crystal shape: how often the
// shapes the estimate calls as likely hold the true one, and how far the best shape lies
// from it, at a few numbers of outlines.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/validation_run.hpp"
#include "core/status.hpp"

namespace app {

struct ShapeValidationOptions {
  std::vector<std::string> shapes;  // full names or first words; empty: every default scenario
  int draws = 10;
  std::vector<int> outlineCounts = {250, 500, 1500};
  uint32_t seed = 1;  // of the first draw; draw d has seed + d
  int threads = 0;    // draws run on this many threads, each estimate on one; 0: every processor the process may use
};

struct ShapeValidationDraw {
  bool estimated = false;
  int outlines = 0;  // the ratios the estimate compared
  // The true shape is among those not significantly worse than the best.
  bool truthHeld = false;
  // The best shape against the truth: I and L as ratios - 1, roundness as a difference.
  double intermediateDeviation = 0;
  double longDeviation = 0;
  int roundnessDifference = 0;
  bool poorFit = false;  // the best shape's ratio test below p = 0.05
  bool regionCutShort = false;
};

// The true shape of a scenario as the estimate names shapes: S = 1, roundness 0 for a
// block and 10 for an ellipsoid.
core::ShapeCandidate trueShape(const ValidationScenario& scenario);

// One draw, calculated as a user would and estimated from the outlines of the calculation.
ShapeValidationDraw validateShapeDraw(const ValidationScenario& scenario, int outlines, uint32_t seed);

struct ShapeValidationRow {
  std::string shape;
  int outlines = 0;  // asked for
  int estimated = 0;
  int refused = 0;
  int truthHeld = 0;
  MeanAndSpread intermediate, longest;  // relative deviations of the best shape
  double roundnessDifference = 0;       // mean absolute
  int poorFits = 0;
  int cutShort = 0;
};

ShapeValidationRow summariseShapeDraws(const std::string& shape, int outlines,
                                       const std::vector<ShapeValidationDraw>& draws);

// Every chosen shape at every number of outlines; `rowDone` hears of each row as it is
// finished. Refused for an unknown shape or a count below 1.
core::Checked<std::vector<ShapeValidationRow>> runShapeValidation(
    const ShapeValidationOptions& options, const std::function<void(const ShapeValidationRow&)>& rowDone = {});

// The table: the share of draws whose likely shapes hold the truth, the best shape's
// deviations in percent (mean and spread over the draws), the mean roundness difference,
// and how many draws fitted poorly or had their region cut short.
std::string shapeValidationTableHeader();
std::string shapeValidationTableRow(const ShapeValidationRow& row);

}  // namespace app
