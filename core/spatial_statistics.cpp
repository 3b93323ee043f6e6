#include "core/spatial_statistics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/nearest_neighbour.hpp"
#include "core/parallel_for.hpp"
#include "core/radius_classes.hpp"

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

bool areaExceedsBox(double measuredArea, const PositionBox& box) {
  return measuredArea > AreaCheckFactor * boxAreaOf(box);
}

float drawScaleOf(const PositionBox& box) {
  const float width = box.maxX - box.minX;
  const float height = box.maxY - box.minY;
  const float side = width / height > 1 ? width : height;
  return side > 0 ? 440 / side : 0;
}

NearestNeighbourSums observedNearestNeighbours(const DataSetDistribution& d, int threads) {
  const int m = d.keptCount();
  float left = d.keptOutlines[0].x, right = left, top = d.keptOutlines[0].y, bottom = top;
  for (const OutlinePosition& p : d.keptOutlines) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  UniformGrid all(left, top, right - left, bottom - top, m);
  // The outlines in the order of the grid's cells, so that a search reads the outlines of
  // a cell, and the next search those of the cells nearby, from memory close together.
  std::vector<int> order(static_cast<size_t>(m));
  {
    std::vector<int> cellStart(static_cast<size_t>(all.cellCount()) + 1, 0);
    for (const OutlinePosition& p : d.keptOutlines) ++cellStart[static_cast<size_t>(all.cellOf(p.x, p.y)) + 1];
    for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    for (int i = 0; i < m; ++i) {
      const OutlinePosition& p = d.keptOutlines[static_cast<size_t>(i)];
      order[static_cast<size_t>(cellStart[static_cast<size_t>(all.cellOf(p.x, p.y))]++)] = i;
    }
  }
  std::vector<OutlinePosition> points(static_cast<size_t>(m));
  std::vector<float> radii(static_cast<size_t>(m));
  for (size_t j = 0; j < points.size(); ++j) {
    points[j] = d.keptOutlines[static_cast<size_t>(order[j])];
    radii[j] = points[j].radius;
  }
  RadiusClasses byRadius(radii, left, top, right - left, bottom - top);
  for (int j = 0; j < m; ++j) {
    const OutlinePosition& p = points[static_cast<size_t>(j)];
    all.insert(j, p.x, p.y);
    byRadius.insert(j, p.x, p.y);
  }

  // Each outline's nearest distance and gap on its own; blocks of neighbouring outlines go
  // to the threads.
  std::vector<float> distances(static_cast<size_t>(m)), gaps(static_cast<size_t>(m));
  constexpr int Block = 4096;
  parallelFor((m + Block - 1) / Block, threads, [&](int block) {
    for (int j = block * Block; j < std::min(m, (block + 1) * Block); ++j) {
      const OutlinePosition& p = points[static_cast<size_t>(j)];
      auto distance = [&](int k) { return distanceBetween(p, points[static_cast<size_t>(k)]); };
      auto gap = [&](int k) { return gapBetween(p, points[static_cast<size_t>(k)]); };
      const auto i = static_cast<size_t>(order[static_cast<size_t>(j)]);
      distances[i] = smallestMeasure(all, p.x, p.y, j, NoNeighbour, 0, distance);
      gaps[i] = byRadius.smallestGap(p.x, p.y, p.radius, j, NoNeighbour, gap);
    }
  });
  // Summed in the outlines' own order, as single precision has always added them.
  NearestNeighbourSums sums;
  for (size_t i = 0; i < distances.size(); ++i) {
    sums.distances += distances[i];
    // Overlapping or touching outlines add nothing.
    if (gaps[i] > 0) sums.gaps += gaps[i];
  }
  return sums;
}

float bigR(float distanceSum, int m, double measuredArea) {
  const double meanDistance = static_cast<double>(distanceSum) / m;
  const double randomMeanDistance = 1.0 / (2.0 * std::sqrt(m / measuredArea));
  return static_cast<float>(meanDistance / randomMeanDistance);
}

}  // namespace core
