#pragma once
// The rose diagram of the orientation page: a sector per 10-degree class with the class
// total as its radius.
#include "core/orientation.hpp"
#include "core/series.hpp"

namespace core {

// The largest total class: both axes of the rose run from -R to R.
float roseRange(const OrientationCounts& counts);

// A sector per class, the same sectors turned by 180 degrees, and the first sector again
// to close the outline.
LineSeries roseSeries(const OrientationCounts& counts);

}  // namespace core
