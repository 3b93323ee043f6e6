#pragma once
// Sample files calculated one by one, each in a window of its own, for a figure that
// compares them: the figure samples of those that calculated, and what stopped the others.
#include <cstdint>
#include <string>
#include <vector>

#include "app/figure.hpp"
#include "app/file_calculation.hpp"

namespace app {

struct CalculatedSamples {
  std::vector<FigureSample> samples;  // of the files whose Calculate ran to its end, in order
  std::vector<std::string> problems;  // "file: what the window said" for each of the others
  CalculationOutcome worst = CalculationOutcome::Completed;
};

// Every file with the same choices and the same seed of the random numbers; the shape
// page's curves and scatter only when the figure shows them.
CalculatedSamples calculateFigureSamples(const std::vector<std::string>& paths, const CalculationChoices& choices,
                                         uint32_t seed, bool shapeChartsShown = true);

}  // namespace app
