/*
 * Collects the selected intervals that reach below the floor, and unselects them only once the
 * whole scan has found another to keep.
 */
#include "core/resolution_floor.hpp"

namespace core {

FloorDeselection applyResolutionFloor(const IntervalTable& table, double floor, IntervalSelection& selection) {
  FloorDeselection below;
  bool keptOne = false;
  for (int i = 1; i <= table.intervalCount() && i <= SelectableRows; ++i) {
    if (!isSelected(selection, i)) continue;
    if (table.limit(i + 1) >= floor) {
      keptOne = true;
      continue;
    }
    if (below.first == 0) below.first = i;
    below.last = i;
  }
  // An empty return means that the selection was left untouched.
  if (!keptOne || below.first == 0) return {};
  for (int i = below.first; i <= below.last; ++i) selection[i] = false;
  return below;
}

}  // namespace core
