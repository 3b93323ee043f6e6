#pragma once
// The window's tables of one run as a JSON object, cell by cell as they are shown (calc
// --json-grids, kept for the scripts that read it): every box shown, every result grid,
// the labels, the chart series and the values of the calculation.
#include <nlohmann/json.hpp>

#include "cli/sample_run.hpp"

namespace cli {

nlohmann::json windowGridsJson(const SampleRun& run);

}  // namespace cli
