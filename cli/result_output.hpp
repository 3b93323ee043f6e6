#pragma once
// The results of one run in the documented schema (calc --json), and as CSV files
// (calc --csv DIR).
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/sample_run.hpp"
#include "files/file_set.hpp"

namespace cli {

nlohmann::ordered_json resultOf(const SampleRun& run);

// The run's CSV files, named after its sample, for the set that calc --csv writes.
std::vector<files::FileInSet> csvFiles(const SampleRun& run);

// Writes the set of CSV files of every run into the folder, made when missing, as one
// set; false, with the message on err, when it cannot be written.
bool writeCsvSet(const std::vector<files::FileInSet>& set, const std::string& folder, std::ostream& err);

}  // namespace cli
