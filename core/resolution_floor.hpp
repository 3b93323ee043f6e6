#pragma once
// The resolution floor of a sample measured on images: the size below which a section is
// drawn by too few pixels to be measured. The automatic selection of intervals starts above
// it; a user may still tick the intervals below.
#include "core/interval_selection.hpp"
#include "core/size_scale.hpp"

namespace core {

// The floor in pixels of equivalent circle diameter. Ellipses of aspect ratio 1 to 3 drawn
// at random angles and positions, a pixel theirs when its centre lies inside, are measured
// (equivalent circle diameter from the pixel count, the axes of the ellipse of the same
// second moments) within 10 % of their true sizes in 95 % of draws from 6 pixels across;
// at 5 pixels the minor axis is not.
inline constexpr double DefaultFloorPixels = 6;

// The intervals the floor took out of the automatic selection, first to last; none when
// first is 0.
struct FloorDeselection {
  int first = 0, last = 0;
};

// Unselects every selected interval whose lower limit lies below the floor, unless that
// would leave no interval selected.
FloorDeselection applyResolutionFloor(const IntervalTable& table, double floor, IntervalSelection& selection);

}  // namespace core
