/*
 * Turns the texts of a sample's grid into outline records and reports what was not read. One pass
 * goes down from row 1, parses a row's cells, stores them in the data set and stops at an empty
 * size cell or the first bad row. The size column, chosen by the measurement type, decides where
 * the data end and which zeros are refused. A separate count finds filled rows below that end,
 * which the pass never reaches.
 */
#include "app/outline_reading.hpp"

#include <algorithm>
#include <optional>

#include "core/number_range.hpp"
#include "core/messages.hpp"
#include "core/number_text.hpp"
#include "files/sample_document.hpp"

namespace app {

namespace {

using namespace files;

std::string rowText(const core::TextGrid& grid, int row) {
  std::string text;
  for (int c = LengthColumn; c <= YColumn; ++c) {
    if (c > LengthColumn) text += ", ";
    text += grid.cell(row, c);
  }
  return text;
}

}  // namespace

const char* noSizeDataMessage(core::MeasurementType measurement) {
  switch (files::sizeColumn(measurement)) {
    case WidthColumn:
      return core::msg::NoWidthData;
    case AreaColumn:
      return core::msg::NoAreaData;
    default:
      return core::msg::NoLengthData;
  }
}

OutlineReadProblem readDataSet(const core::TextGrid& grid, int sizeColumn, char sep, core::DataSet& ds) {
  // Row 1 alone decides whether widths, areas and positions are read for the whole set, while one
  // angle in any row sets hasAngle.
  ds.hasWidth = !grid.empty(1, WidthColumn);
  ds.hasArea = !grid.empty(1, AreaColumn);
  ds.hasPosition = !grid.empty(1, XColumn);
  ds.hasAngle = false;
  ds.count = 0;
  const int lastRow = grid.rows() - 1;
  for (int r = 1; r <= lastRow && !grid.empty(r, sizeColumn); ++r) {
    auto unreadable = [&] { return OutlineReadProblem{OutlineReadProblem::Kind::Unreadable, r, rowText(grid, r)}; };
    // Declared inside the loop, so each row starts clean; the flag is tested only after the row's
    // other cells have parsed, so an unreadable cell is reported ahead of a range problem.
    bool outOfRange = false;
    // A number beyond the calculations' range is read, and the row refused at its end.
    auto number = [&](int column) {
      auto value = core::parseNumber(grid.cell(r, column), sep);
      if (value && !core::withinRange(*value)) outOfRange = true;
      return value;
    };
    core::OutlineRecord& o = ds.outline(r);

    // The length must be a number above 0 even when the size is taken from the width or area.
    std::optional<double> length = number(LengthColumn);
    if (!length) return unreadable();
    o.length = *length;
    if (o.length == 0) return {OutlineReadProblem::Kind::ZeroLength, r, {}};
    if (o.length < 0) return {OutlineReadProblem::Kind::NegativeSize, r, {}};
    if (ds.hasWidth) {
      std::optional<double> width = number(WidthColumn);
      if (!width) return unreadable();
      o.width = *width;
      if (o.width < 0) return {OutlineReadProblem::Kind::NegativeSize, r, {}};
    }
    if (ds.hasArea) {
      std::optional<double> area = number(AreaColumn);
      if (!area) return unreadable();
      o.area = *area;
      // A negative area stops the reading only when area is the size measured; a negative width
      // always does.
      if (o.area < 0 && sizeColumn == AreaColumn) return {OutlineReadProblem::Kind::NegativeSize, r, {}};
    }
    if (!grid.empty(r, AngleColumn)) {
      std::optional<double> angle = number(AngleColumn);
      if (!angle) return unreadable();
      o.angle = *angle;
      ds.hasAngle = true;
    } else {
      // Marks a row without an angle in a set where others may have one.
      o.angle = -1;
    }
    if (ds.hasPosition) {
      std::optional<double> x = number(XColumn);
      std::optional<double> y = number(YColumn);
      if (!x || !y) return unreadable();
      o.x = *x;
      o.y = *y;
    }
    if (outOfRange) return {OutlineReadProblem::Kind::OutOfRange, r, rowText(grid, r)};
    // Measured by its width, an outline of zero width is an intersection of zero size.
    if (sizeColumn == WidthColumn && o.width == 0) return {OutlineReadProblem::Kind::ZeroLength, r, {}};
    // So is one of no area measured by the circle of its area.
    if (sizeColumn == AreaColumn && o.area == 0) return {OutlineReadProblem::Kind::ZeroLength, r, {}};
    // Advanced only after every check, so on a problem in row 5 the count stays 4, though row 5's
    // record may be partly filled.
    ds.count = r;
  }
  return {};
}

std::optional<core::DataLeftOut> rowsBelowTheEnd(const core::TextGrid& grid, int sizeColumn, int firstRow,
                                                 core::DataLeftOut::Part part) {
  // With sizes in rows 1 to 3, 5 and 6, end becomes 4 and below becomes 2. When the data run to
  // the last row, end equals rows() and the count stays 0.
  int end = firstRow;
  while (end < grid.rows() && !grid.empty(end, sizeColumn)) ++end;
  int below = 0;
  for (int r = end + 1; r < grid.rows(); ++r) below += grid.empty(r, sizeColumn) ? 0 : 1;
  if (below == 0) return std::nullopt;
  return core::DataLeftOut{core::DataLeftOut::Reason::BelowEmptyRow, part, below, end};
}

}  // namespace app
