#pragma once
// Spatial statistics of a data set's outline positions: the lists and box the outline
// views draw, the area check, and the nearest-neighbour statistic Big R.
#include "core/sample.hpp"
#include "core/size_window.hpp"
#include "core/spatial_types.hpp"

namespace core {

// The nearest-neighbour searches start from this distance and gap.
inline constexpr float NoNeighbour = 1.0e8f;

// Empties both lists and the results; the box stays as it was.
void clearDistribution(DataSetDistribution& distribution);

// Fills both lists with the outlines whose Length lies inside the window, in row order.
// With recompute, the box becomes the
// extent of the kept outlines, each taken as the square of its Length about its centre
// (all zero when none is kept).
void gatherPositions(const DataSet& dataSet, SizeWindow window, bool recompute, DataSetDistribution& distribution);

float boxAreaOf(const PositionBox& box);
// sqrt(measured area / box area): the side of the red box of the measured area as a
// multiple of the position box; 1 for an empty box.
float areaScaleOf(double measuredArea, const PositionBox& box);
// How much larger than the box of the positions a measured area may be before it is in
// doubt.
inline constexpr double AreaCheckFactor = 1.05;
// The measured area is larger than the positions can explain.
bool areaExceedsBox(double measuredArea, const PositionBox& box);
// 440 over the larger side of the box; 0 for an empty box.
float drawScaleOf(const PositionBox& box);

struct NearestNeighbourSums {
  float distances = 0;  // D: the sum of every outline's distance to its nearest centre
  float gaps = 0;       // G: the sum of the positive gaps to the nearest equivalent circle
};

// Over the kept outlines; there must be at least 2.
// The searches run on up to `threads` threads; the sums do not depend on how many.
NearestNeighbourSums observedNearestNeighbours(const DataSetDistribution& distribution, int threads = 1);

// The Clark-Evans ratio: the mean nearest-neighbour distance over that of a random
// pattern of m points in the measured area.
float bigR(float distanceSum, int m, double measuredArea);

}  // namespace core
