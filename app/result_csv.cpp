/*
 * Turns a calculation result held as JSON into three CSV tables: intervals, summary and
 * regression. resultCsv pairs each header with the JSON key of its value, and table writes the
 * rows from those pairs, so the order of the pairs is the order of the columns. Each row begins
 * with the sample's name, which lets tables of several samples be joined. Missing parts of the
 * result give empty cells or no rows, while the header is still written.
 */
#include "app/result_csv.hpp"

#include <utility>
#include <vector>

namespace app {

namespace {

using json = nlohmann::ordered_json;

// A column: its header and the key of its value in each row object.
using Column = std::pair<std::string, std::string>;

// A text cell quoted when it holds a separator, a quote or a line break.
std::string textCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // Quotes inside the text are doubled: a"b becomes "a""b" in the file.
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Numbers as JSON writes them: the shortest text that reads back to the same double.
std::string cell(const json& value) {
  // A null gives the same empty cell as a key that is absent from the row.
  if (value.is_null()) return "";
  if (value.is_string()) return textCell(value.get<std::string>());
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

// Every line has the sample column and one cell for each pair, whatever keys the row holds, so the
// columns stay aligned.
std::string table(const std::vector<Column>& columns, const std::string& sample, const json& rows) {
  std::string text = "sample";
  for (const Column& c : columns) text += "," + textCell(c.first);
  text += "\n";
  for (const json& row : rows) {
    text += textCell(sample);
    // The check comes first because rows is const, and reading an absent key of a const JSON
    // object with [] is not allowed.
    for (const Column& c : columns) text += "," + (row.is_object() && row.contains(c.second) ? cell(row[c.second]) : "");
    text += "\n";
  }
  return text;
}

}  // namespace

std::string csvName(const json& result) {
  // The empty object stands in for a missing input, so the lookup below falls through to its
  // default.
  const json& input = result.value("input", json::object());
  const std::string name = input.value("sampleName", std::string());
  return name.empty() ? "sample" : name;
}

ResultCsv resultCsv(const json& result) {
  const json& input = result.value("input", json::object());
  // Fetched as JSON and tested afterwards, because value() with a string default would throw on a
  // null unit.
  const json unitValue = input.value("lengthUnit", json());
  const std::string u = unitValue.is_string() ? unitValue.get<std::string>() : "length unit";
  // The unit goes into the headers, not the cells: with mm, "lower" becomes "lower (mm)" and
  // "number per area" becomes "number per area (mm^-2)".
  const std::string length = " (" + u + ")", perArea = " (" + u + "^-2)", perVolume = " (" + u + "^-3)",
                    lnDensity = " (ln " + u + "^-4)";
  const std::string sample = csvName(result);
  ResultCsv csv;
  csv.intervals = table({{"interval", "index"},
                         {"lower" + length, "lower"},
                         {"upper" + length, "upper"},
                         {"mid" + length, "mid"},
                         {"count data set 1", "countDataSet1"},
                         {"count data set 2", "countDataSet2"},
                         {"number per area" + perArea, "numberPerArea"},
                         {"ln n" + lnDensity, "lnPopulationDensity"},
                         {"ln n low" + lnDensity, "lnPopulationDensityLow"},
                         {"ln n high" + lnDensity, "lnPopulationDensityHigh"},
                         {"number per volume" + perVolume, "numberPerVolume"},
                         {"volume (%)", "volumePercent"},
                         {"correction factor", "correctionFactor"},
                         {"selected", "selected"},
                         {"state", "state"}},
                        sample, result.value("intervals", json::array()));
  // The summary is one object, so it is wrapped in an array to pass as a single row. Without a
  // summary, that row still appears, with only the sample's name filled in.
  csv.summary = table({{"intervals summed", "intervalsSummed"},
                       {"total number per volume" + perVolume, "totalNumberPerVolume"},
                       {"volume (%)", "volumePercent"},
                       {"volume error (%)", "volumePercentError"},
                       {"mean size" + length, "meanSize"},
                       {"mean size error" + length, "meanSizeError"},
                       {"least characteristic length" + length, "minCharacteristicLength"},
                       {"largest characteristic length" + length, "maxCharacteristicLength"},
                       {"area of outlines (%)", "areaPercent"}},
                      sample, json::array({result.value("summary", json::object())}));
  // Wrapped in the same way, so a result without a regression still gives one row of empty cells
  // after the name.
  csv.regression = table({{"slope (" + u + "^-1)", "slope"},
                          {"slope error (" + u + "^-1)", "slopeError"},
                          {"intercept" + lnDensity, "intercept"},
                          {"intercept error" + lnDensity, "interceptError"},
                          {"Q", "q"},
                          {"characteristic length" + length, "characteristicLength"},
                          {"volume (%)", "volumePercent"},
                          {"volume error (%)", "volumePercentError"}},
                         sample, json::array({result.value("regression", json::object())}));
  return csv;
}

// The file names come from stem alone; the sample's name appears only inside the tables. For the
// stem "run" the first file is "run-intervals.csv".
std::vector<files::FileInSet> resultCsvFiles(const json& result, const std::string& stem) {
  ResultCsv csv = resultCsv(result);
  return {{stem + "-intervals.csv", std::move(csv.intervals)},
          {stem + "-summary.csv", std::move(csv.summary)},
          {stem + "-regression.csv", std::move(csv.regression)}};
}

}  // namespace app
