#pragma once
// Whether a Calculate's results are numbers throughout. Numbers within the range of the
// calculations keep them finite, but sizes, areas and dimensions far apart may still
// overflow a product: such results are no results, and are not shown as completed.
#include "core/csd_results.hpp"
#include "core/regression.hpp"
#include "core/summary_parameters.hpp"

namespace core {

// True when every interval's numbers per volume (with their bounds) and volume fraction,
// the summary and the regression line are finite.
bool resultsAreFinite(const CsdResults& results, const CsdSummary& summary, const RegressionLine& regression);

}  // namespace core
