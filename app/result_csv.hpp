#pragma once
// The interval table, the summary and the regression of a result (resultJson's object) as
// tidy CSV: one header row whose names carry their units, one row per interval or per
// sample, "." decimals whatever the locale and every number at full precision.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

struct ResultCsv {
  std::string intervals, summary, regression;
};

ResultCsv resultCsv(const nlohmann::ordered_json& result);

// The sample's name for file names: "sample" for one never saved.
std::string csvName(const nlohmann::ordered_json& result);

// Writes STEM-intervals.csv, STEM-summary.csv and STEM-regression.csv, STEM being a path
// without extension. Returns the message of a failure, or nothing.
std::optional<std::string> writeResultCsv(const nlohmann::ordered_json& result, const std::string& stem);

}  // namespace app
