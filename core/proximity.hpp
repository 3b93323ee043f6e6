#pragma once
// The proximity statistic: the mean gap between neighbouring equivalent circles of the
// outlines over the mean gap in random arrangements of the same circles, placed without
// overlap inside the red box of the measured area.
#include <functional>

#include "core/random_source.hpp"
#include "core/spatial_types.hpp"

namespace core {

// round(50000 / m): the simulation's work stays about the same whatever the count.
int proximityPasses(int m);

// Called before every pass, with the pass number 1..passes.
using PassObserver = std::function<void(int pass, int passes)>;

// Sorts the radii of the circles into ascending order and simulates the passes; the
// circles keep the positions of the last pass. At least 2 outlines must be kept, and areaScale
// set. observedGapSum is G of the kept outlines. A simulation that finds no positive
// gap at all gives 0.
float simulateProximity(DataSetDistribution& distribution, float observedGapSum, RandomSource& random,
                        const PassObserver& beforePass);

}  // namespace core
