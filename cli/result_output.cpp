/*
 * Gives a run's results as JSON or CSV; the CSV files are made from the same JSON object, so the
 * two forms agree.
 */
#include "cli/result_output.hpp"

#include <filesystem>
#include <system_error>

#include "app/result_csv.hpp"
#include "app/result_json.hpp"
#include "cli/command_line.hpp"

namespace cli {

namespace {

// Any code other than Completed and Stopped, not just Unusable, is named unreadable.
const char* outcomeName(int exitCode) {
  switch (exitCode) {
    case Completed: return "completed";
    case Stopped: return "stopped";
    default: return "unreadable";
  }
}

}  // namespace

nlohmann::ordered_json resultOf(const SampleRun& run) {
  return app::resultJson(run.workbench.calculation(), run.window,
                         {run.file, outcomeName(run.exitCode), run.exitCode, run.host.messages});
}

bool writeCsvFiles(const SampleRun& run, const std::string& folder, std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The error code is tested and not the return value, which is also false when the folder already
  // exists.
  if (error) {
    err << "The folder \"" << folder << "\" cannot be made: " << error.message() << '\n';
    return false;
  }
  const nlohmann::ordered_json result = resultOf(run);
  const std::string stem = (std::filesystem::path(folder) / app::csvName(result)).string();
  if (auto failure = app::writeResultCsv(result, stem)) {
    err << *failure << '\n';
    return false;
  }
  return true;
}

}  // namespace cli
