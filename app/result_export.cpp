#include "app/result_export.hpp"

#include <filesystem>

#include "app/file_calculation.hpp"
#include "app/record/out_of_date.hpp"
#include "app/result_csv.hpp"
#include "app/result_json.hpp"
#include "files/file_set.hpp"
#include "files/paths.hpp"

namespace app {

void ResultExport::exportResults() {
  if (s_.running) return;
  if (!s_.calc.inputs) {
    s_.host.showMessage(MessageKind::Message, "There are no results to export yet: press Calculate first.");
    return;
  }
  if (!mayUseResults(s_.calc, s_.view, s_.host, "Export")) return;
  const std::string& sampleFile = s_.view.fileName;
  const std::string offered =
      sampleFile.empty() ? "results.json" : std::filesystem::path(sampleFile).stem().string() + ".json";
  // One name for the four files: the JSON and, beside it, its tables as CSV.
  const FileDialog dialog{"Export results: NAME.json, NAME-intervals.csv, NAME-summary.csv, NAME-regression.csv",
                          "JSON files, with the CSV tables beside them|*.json", ".json", files::folderOf(sampleFile),
                          offered};
  const auto chosen = s_.host.chooseFileToSave(dialog);
  if (!chosen) return;
  const std::string path = files::withDefaultExtension(*chosen, ".json");
  // A result from part of the data says so, as calc does with its exit code.
  const CalculationOutcome outcome = outcomeOf(s_.calc);
  const nlohmann::ordered_json result =
      resultJson(s_.calc, s_.view, {sampleFile, outcomeName(outcome), outcome == CalculationOutcome::Partial, {}});
  // The JSON and its tables as one set: a save stopped part way leaves no table beside a
  // JSON of another calculation without a word.
  const std::filesystem::path target(path);
  const std::string stem = target.stem().string();
  std::vector<files::FileInSet> set{
      {target.filename().string(), result.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"}};
  for (files::FileInSet& table : resultCsvFiles(result, stem)) set.push_back(std::move(table));
  if (auto failure = files::replaceFileSet(files::folderOf(path), set)) {
    s_.host.showMessage(MessageKind::Error, "The results were not saved to \"" + path + "\": " + *failure);
    return;
  }
  s_.host.showMessage(MessageKind::Message, "The results were exported to " + files::folderOf(path) + ":\n" + stem +
                                                ".json\n" + stem + "-intervals.csv\n" + stem + "-summary.csv\n" + stem +
                                                "-regression.csv");
}

}  // namespace app
