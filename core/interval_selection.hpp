#pragma once
// Which size intervals take part in the derived results: rows 1..50 of the interval
// table, ticked or not. Rows past the last interval can be ticked too; they hold no
// interval.
#include "core/one_based_array.hpp"

namespace core {

inline constexpr int SelectableRows = 50;

using IntervalSelection = OneBasedArray<bool, SelectableRows>;

inline bool isSelected(const IntervalSelection& selection, int row) { return selection.valueAt(row); }

}  // namespace core
