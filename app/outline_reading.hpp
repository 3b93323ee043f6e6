#pragma once
// Reading the outlines of a data set from the texts of its grid.
#include <optional>
#include <string>

#include "core/data_left_out.hpp"
#include "core/sample.hpp"
#include "core/text_grid.hpp"

namespace app {

struct OutlineReadProblem {
  // A zero size (the length, or the width of a width measure), a negative size, a cell
  // that is no number, a number outside the calculations' range.
  enum class Kind { None, ZeroLength, NegativeSize, Unreadable, OutOfRange };
  Kind kind = Kind::None;
  int row = 0;
  std::string rowText;  // cells 1 to 6 joined with ", " (for the conversion and range messages)
};

// What Calculate says when the first row of data set 1 has no size: no length, width or
// area data.
const char* noSizeDataMessage(core::MeasurementType measurement);

// Reads rows 1, 2, ... while the size-column cell is filled (never past the grid's last
// row) into the data set, and sets its count and flags. Stops at the first row that cannot
// be taken.
OutlineReadProblem readDataSet(const core::TextGrid& grid, int sizeColumn, char decimalSeparator, core::DataSet& dataSet);

// The filled rows below a data set's end, the first row after firstRow - 1 without a
// size: the intake reads none of them. Nothing when there are none.
std::optional<core::DataLeftOut> rowsBelowTheEnd(const core::TextGrid& grid, int sizeColumn, int firstRow,
                                                 core::DataLeftOut::Part part);

}  // namespace app
