#include "app/result_export.hpp"

#include <filesystem>

#include "app/record/out_of_date.hpp"
#include "app/result_csv.hpp"
#include "app/result_json.hpp"
#include "files/atomic_file.hpp"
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
  const nlohmann::ordered_json result = resultJson(s_.calc, s_.view, {sampleFile, "completed", 0, {}});
  if (auto failure = files::replaceFile(path, result.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) {
    s_.host.showMessage(MessageKind::Error, "The results were not saved to \"" + path + "\": " + *failure);
    return;
  }
  const std::filesystem::path stem = std::filesystem::path(path).replace_extension();
  if (auto failure = writeResultCsv(result, stem.string())) {
    s_.host.showMessage(MessageKind::Error, *failure);
    return;
  }
  const std::string name = stem.filename().string();
  s_.host.showMessage(MessageKind::Message, "The results were exported to " + files::folderOf(path) + ":\n" + name +
                                                ".json\n" + name + "-intervals.csv\n" + name + "-summary.csv\n" + name +
                                                "-regression.csv");
}

}  // namespace app
