/*
 * Turns a finished run into the result JSON, derives the CSV files from that same JSON so that
 * both outputs agree, and saves a set of such files in a folder. Failures are reported on err.
 */
#include "cli/result_output.hpp"

#include <filesystem>
#include <system_error>

#include "app/result_csv.hpp"
#include "app/result_json.hpp"
#include "cli/command_line.hpp"

namespace cli {


nlohmann::ordered_json resultOf(const SampleRun& run) {
  return app::resultJson(run.workbench.calculation(), run.window,
                         {run.file, app::outcomeName(run.outcome), run.exitCode, run.host.messages});
}

std::vector<files::FileInSet> csvFiles(const SampleRun& run) {
  const nlohmann::ordered_json result = resultOf(run);
  // The name comes from the result as well, so the files and their contents describe the same run.
  return app::resultCsvFiles(result, app::csvName(result));
}

bool writeCsvSet(const std::vector<files::FileInSet>& set, const std::string& folder, std::ostream& err) {
  // With an error code the call does not throw, and a folder that already exists is no error.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    err << "The folder \"" << folder << "\" cannot be made: " << error.message() << '\n';
    return false;
  }
  if (auto failure = files::replaceFileSet(folder, set)) {
    err << "The results were not saved to \"" << folder << "\": " << *failure << '\n';
    return false;
  }
  return true;
}

}  // namespace cli
