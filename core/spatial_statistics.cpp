#include "core/spatial_statistics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/nearest_neighbour.hpp"

namespace core {

void clearDistribution(DataSetDistribution& d) {
  d.keptOutlines.clear();
  d.circles.clear();
  d.bigR = 0;
  d.proximity = 0;
}

namespace {

float equivalentRadius(const DataSet& ds, const OutlineRecord& o) {
  // 3.141 rather than pi, as radii have always been taken. A negative area is treated
  // as none rather than giving a radius that is not a number.
  if (ds.hasArea) return static_cast<float>(std::sqrt(std::max(o.area, 0.0) / 3.141));
  if (ds.hasWidth) return static_cast<float>((o.length + o.width) * 0.25);
  return static_cast<float>(o.length * 0.5);
}

void widen(PositionBox& box, const OutlinePosition& p) {
  const float half = p.length / 2;
  box.minX = std::min(box.minX, p.x - half);
  box.maxX = std::max(box.maxX, p.x + half);
  box.minY = std::min(box.minY, p.y - half);
  box.maxY = std::max(box.maxY, p.y + half);
}

}  // namespace

void gatherPositions(const DataSet& ds, SizeWindow window, bool recompute, DataSetDistribution& d) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  PositionBox box{infinity, -infinity, infinity, -infinity};
  d.keptOutlines.clear();
  d.circles.clear();
  // Room for the whole data set once, so that no later run allocates.
  d.keptOutlines.reserve(static_cast<size_t>(ds.count));
  d.circles.reserve(static_cast<size_t>(ds.count));
  for (const OutlineRecord& o : ds.outlines()) {
    if (!window.contains(o.length)) continue;
    const OutlinePosition& p = d.keptOutlines.emplace_back(
        OutlinePosition{static_cast<float>(o.length), static_cast<float>(o.width), static_cast<float>(o.x),
                        static_cast<float>(o.y), equivalentRadius(ds, o), static_cast<float>(o.angle)});
    d.circles.push_back({0, 0, p.radius});
    widen(box, p);
  }
  if (recompute) d.box = d.keptCount() > 0 ? box : PositionBox{};
}

float boxAreaOf(const PositionBox& box) { return (box.maxX - box.minX) * (box.maxY - box.minY); }

float areaScaleOf(double measuredArea, const PositionBox& box) {
  const float boxArea = boxAreaOf(box);
  return boxArea > 0 ? static_cast<float>(std::sqrt(measuredArea / boxArea)) : 1.0f;
}

bool areaExceedsBox(double measuredArea, const PositionBox& box) { return measuredArea > 1.05 * boxAreaOf(box); }

float drawScaleOf(const PositionBox& box) {
  const float width = box.maxX - box.minX;
  const float height = box.maxY - box.minY;
  const float side = width / height > 1 ? width : height;
  return side > 0 ? 440 / side : 0;
}

NearestNeighbourSums observedNearestNeighbours(const DataSetDistribution& d) {
  const int m = d.keptCount();
  const auto& points = d.keptOutlines;
  float left = points[0].x, right = left, top = points[0].y, bottom = top;
  std::vector<float> radii;
  radii.reserve(static_cast<size_t>(m));
  for (const OutlinePosition& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    radii.push_back(p.radius);
  }
  // The gap search must look as far as the largest radius reaches; a few large outlines
  // would make that far for everyone. They are kept apart and compared with every outline,
  // and the grid holds only the others, so its search reaches as far as they do.
  constexpr size_t largeOutlines = 64;
  const bool split = radii.size() > largeOutlines;
  float largeRadius = 0;  // the largest radius held in the grid
  if (split) {
    auto cut = radii.end() - largeOutlines - 1;
    std::nth_element(radii.begin(), cut, radii.end());
    largeRadius = *cut;
  } else if (!radii.empty()) {
    largeRadius = *std::max_element(radii.begin(), radii.end());
  }
  UniformGrid all(left, top, right - left, bottom - top, m);
  UniformGrid small(left, top, right - left, bottom - top, m);
  std::vector<int> large;
  for (int i = 0; i < m; ++i) {
    const OutlinePosition& p = points[static_cast<size_t>(i)];
    all.insert(i, p.x, p.y);
    if (split && p.radius > largeRadius) {
      large.push_back(i);
    } else {
      small.insert(i, p.x, p.y);
    }
  }

  NearestNeighbourSums sums;
  for (int i = 0; i < m; ++i) {
    const OutlinePosition& p = points[static_cast<size_t>(i)];
    auto distance = [&](int k) { return distanceBetween(p, points[static_cast<size_t>(k)]); };
    auto gap = [&](int k) { return gapBetween(p, points[static_cast<size_t>(k)]); };
    sums.distances += smallestMeasure(all, p.x, p.y, i, NoNeighbour, 0, distance);
    float nearestGap = smallestMeasure(small, p.x, p.y, i, NoNeighbour, p.radius + largeRadius, gap);
    for (int k : large)
      if (k != i) nearestGap = std::min(nearestGap, gap(k));
    // Overlapping or touching outlines add nothing.
    if (nearestGap > 0) sums.gaps += nearestGap;
  }
  return sums;
}

float bigR(float distanceSum, int m, double measuredArea) {
  const double meanDistance = static_cast<double>(distanceSum) / m;
  const double randomMeanDistance = 1.0 / (2.0 * std::sqrt(m / measuredArea));
  return static_cast<float>(meanDistance / randomMeanDistance);
}

}  // namespace core
