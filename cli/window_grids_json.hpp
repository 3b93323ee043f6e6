#pragma once
// The results of one run as a JSON object: every box shown, every result grid, the labels,
// the chart series and the values of the calculation.
#include <nlohmann/json.hpp>

#include "cli/sample_run.hpp"

namespace cli {

nlohmann::json jsonReport(const SampleRun& run);

}  // namespace cli
