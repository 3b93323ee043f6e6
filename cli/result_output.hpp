#pragma once
// The results of one run in the documented schema (calc --json), and as CSV files
// (calc --csv DIR).
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/sample_run.hpp"

namespace cli {

nlohmann::ordered_json resultOf(const SampleRun& run);

// Writes the run's CSV files into the folder, made when missing; false, with the message
// on err, when they cannot be written.
bool writeCsvFiles(const SampleRun& run, const std::string& folder, std::ostream& err);

}  // namespace cli
