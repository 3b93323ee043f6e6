#pragma once
// Nearest-neighbour searches over points held in a UniformGrid. They give exactly the
// minima of a search over all pairs: the same values are compared, only the points that
// cannot win are skipped.
#include <cmath>

#include "core/uniform_grid.hpp"

namespace core {

// Anything with x, y and radius: an OutlinePosition or an EquivalentCircle.
template <class Point>
double centreDistance(const Point& a, const Point& b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

template <class Point>
float distanceBetween(const Point& a, const Point& b) {
  return static_cast<float>(centreDistance(a, b));
}

// The free space between two equivalent circles; negative when they overlap.
template <class Point>
float gapBetween(const Point& a, const Point& b) {
  return static_cast<float>(centreDistance(a, b) - a.radius - b.radius);
}

// The smallest measure(k) over the ids k other than self in the grid, starting from start
// and taking a value only when it is strictly smaller. measure(k) must never be less than
// the centre distance of k from (x, y) minus slack.
template <class Measure>
float smallestMeasure(const UniformGrid& grid, float x, float y, int self, float start, double slack, Measure&& measure) {
  float best = start;
  const UniformGrid::Cell centre = grid.cellAt(x, y);
  for (int ring = 0;; ++ring) {
    // Ring k and beyond lie at least k - 1 cells away; the hundredth of a cell covers the
    // rounding of cell indices and distances.
    if ((ring - 1.01) * grid.cellSize() - slack >= best) break;
    const bool inside = grid.forEachInRing(centre, ring, [&](int k) {
      if (k == self) return;
      const float value = measure(k);
      if (value < best) best = value;
    });
    if (!inside) break;
  }
  return best;
}

}  // namespace core
