#pragma once
// The options that say how a results table becomes a data set, shared by "import" and by
// "calc" on a table: the columns, the units, the measured area, the minimum size and the
// sample whose shape, fabric, scale and corrections the data set takes.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "app/table_import.hpp"

namespace cli {

struct TableOptions {
  // A column name or number, or "none" to leave the measure out; unset: ImageJ's columns.
  std::optional<std::string> length, width, aspectRatio, angle, x, y, area;
  bool semiAxes = false;
  bool noHeader = false;                 // the first row is data
  std::vector<std::string> columnNames;  // of a table without a header row
  std::optional<std::string> unit;  // px, um or mm
  // One value for every table, or one for each in the tables' order.
  std::vector<double> pixelSizes;          // micrometres per pixel
  std::vector<std::string> measuredAreas;  // "2.5", "3145728px", "2.5mm2", "estimate"
  std::vector<std::string> imageSizes;     // "WxH" in the table's unit
  std::optional<double> minimumSize;
  std::string minimumSizeOf = "diameter";  // or length
  std::optional<std::string> settings;
  int dataSet = 1;
};

// Which of the options a command takes besides the columns, units and areas.
struct TableOptionSet {
  bool dataSet = false;     // --data-set
  bool minimumSize = true;  // --min-size and --min-size-of
};

void addTableOptions(CLI::App& command, TableOptions& options, TableOptionSet set);

// The options as the import of that many tables takes them; a usage error says which
// options do not fit.
core::Checked<app::TableImportOptions> tableImportOptions(const TableOptions& options, size_t tables);

}  // namespace cli
