#pragma once
// Data sets built from outline records, and grid rows read back, for the tests of the analyses.
#include <string>
#include <vector>

#include "core/sample.hpp"
#include "core/text_grid.hpp"

namespace test {

// Records in row order from row 1; the flags are the caller's to set.
inline core::DataSet dataSetOf(const std::vector<core::OutlineRecord>& rows) {
  core::DataSet ds;
  ds.present = true;
  for (const core::OutlineRecord& o : rows) ds.outline(++ds.count) = o;
  return ds;
}

// Outlines of Length 1 at the given angles.
inline core::DataSet anglesOf(const std::vector<double>& angles) {
  std::vector<core::OutlineRecord> rows;
  for (double a : angles) rows.push_back({.length = 1, .angle = a});
  core::DataSet ds = dataSetOf(rows);
  ds.hasAngle = true;
  return ds;
}

// Cells fromColumn..toColumn of a grid row.
inline std::vector<std::string> cells(const core::TextGrid& grid, int row, int fromColumn, int toColumn) {
  std::vector<std::string> texts;
  for (int c = fromColumn; c <= toColumn; ++c) texts.emplace_back(grid.cell(row, c));
  return texts;
}

}  // namespace test
