#pragma once
// The interval table, the summary and the regression of a result (resultJson's object) as
// tidy CSV: one header row whose names carry their units, one row per interval or per
// sample, "." decimals whatever the locale and every number at full precision.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "files/file_set.hpp"

namespace app {

struct ResultCsv {
  std::string intervals, summary, regression;
};

ResultCsv resultCsv(const nlohmann::ordered_json& result);

// The sample's name for file names: "sample" for one never saved.
std::string csvName(const nlohmann::ordered_json& result);

// The tables as the files STEM-intervals.csv, STEM-summary.csv and STEM-regression.csv of
// a set, STEM being a file name without extension.
std::vector<files::FileInSet> resultCsvFiles(const nlohmann::ordered_json& result, const std::string& stem);

}  // namespace app
