#pragma once
// paramgrid: totals over the selected intervals (number, volume, mean size, characteristic
// lengths) and the volume percent from the outline areas.
#include "core/results_context.hpp"
#include "core/sample.hpp"
#include "core/size_window.hpp"

namespace core {

// Rows 1 to 4 from the per-interval results and the "ln(pop den)" texts of ResultsGrid.
void fillSummaryParameters(const ResultsContext& r, const TextGrid& ResultsGrid, TextGrid& paramgrid);

// Volume percent of the outlines whose Length lies inside the window: DS 1 alone or the
// mean over the two data sets. Nothing when DS 1 has no effective area.
std::optional<double> windowAreaPercent(const DataSet& ds1, const DataSet& ds2, const SizeWindow& window);

}  // namespace core
