#pragma once
// What the "Orientation" page shows of the counts: the table, the rose diagram and the
// hints of its two grids.
#include <string>

#include "core/orientation.hpp"
#include "core/series.hpp"
#include "core/text_grid.hpp"

namespace core {

// Rows 1..19 of orient_table: the class limits 0, 10, ..., 180 and the counts per class;
// the DS 2 column only when data set 2 has angles.
void writeOrientationTable(const OrientationCounts& counts, bool ds2HasAngles, TextGrid& orient_table);

// The largest total class: both axes of the rose run from -R to R.
float roseRange(const OrientationCounts& counts);

// The rose diagram: a sector per class with radius the class total, the same sectors
// turned by 180 degrees, and the first sector again to close the outline.
LineSeries roseSeries(const OrientationCounts& counts);

// Hints shown while the pointer rests on a cell; empty for none.
std::string orient_gridGetCellHint(int row, int column);
std::string orient_tableGetCellHint(int row, int column);

}  // namespace core
