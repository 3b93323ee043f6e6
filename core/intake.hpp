#pragma once
// Reading the outlines of a data set from its grid and counting them per interval.
#include <string>

#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "core/text_grid.hpp"

namespace core {

// Grid columns of an outline row.
enum OutlineColumn { ColLength = 1, ColWidth = 2, ColArea = 3, ColAngle = 4, ColX = 5, ColY = 6, ColNotes = 7 };

struct OutlineReadProblem {
  enum class Kind { None, ZeroLength, NegativeSize, Unreadable };
  Kind kind = Kind::None;
  int row = 0;
  std::string rowText;  // cells 1 to 6 joined with ", " (for the conversion message)
};

// The column that holds the intersection size for a measurement type.
inline int sizeColumn(MeasurementType t) { return isWidthMeasure(t) ? ColWidth : ColLength; }

// Reads rows 1, 2, ... while the size-column cell is filled (never past the grid's last
// row) into the outline arrays, sets the count and the flags. Stops at the first row
// that cannot be taken.
OutlineReadProblem readDataSet(const TextGrid& grid, int sizeColumnIndex, char decimalSeparator, DataSet& dataSet);

// The smallest and largest intersection size over the data sets read.
void sizeRange(const DataSet& dataSet, int sizeColumnIndex, double& largest, double& smallest);

// Counts every outline's size into its interval (count DS 1 or DS 2 of the central copy)
// and the lower and upper counts (c -/+ sqrt c) into the lower and upper copies.
void countIntersections(const DataSet& dataSet, int dataSetIndex, int sizeColumnIndex, IntervalTable& table);

// Numbers per area of intervals 1..N in all three copies: DS 1 alone, or the mean of the
// two data sets' numbers per area when DS 2 is present; observed = central.
void numbersPerArea(const DataSet& ds1, const DataSet& ds2, IntervalTable& table);

}  // namespace core
