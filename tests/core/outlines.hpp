#pragma once
// Data sets built from outline records for the tests of the analyses.
#include <vector>

#include "core/sample.hpp"

namespace test {

// Records in row order from row 1; the flags are the caller's to set.
inline core::DataSet dataSetOf(const std::vector<core::OutlineRecord>& rows) {
  core::DataSet ds;
  ds.present = true;
  for (const core::OutlineRecord& o : rows) ds.outlines[static_cast<size_t>(++ds.count)] = o;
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

}  // namespace test
