#include "core/grains/grain_hull.hpp"

#include <cmath>
#include <limits>

#include "core/outline_measures.hpp"

namespace core {

namespace {

int64_t cross(CornerPoint o, CornerPoint a, CornerPoint b) {
  return int64_t{a.x - o.x} * (b.y - o.y) - int64_t{a.y - o.y} * (b.x - o.x);
}

int64_t dot(CornerPoint o, CornerPoint a, CornerPoint b) {
  return int64_t{a.x - o.x} * (b.x - o.x) + int64_t{a.y - o.y} * (b.y - o.y);
}

double distance(CornerPoint a, CornerPoint b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// The corners of each level y (a line between pixel rows) as far left and right as the
// rows above and below it reach, in increasing y and, on a level, increasing x.
std::vector<CornerPoint> levelCorners(std::span<const RowExtent> rows) {
  std::vector<CornerPoint> points;
  points.reserve(4 * rows.size());
  bool pending = false;
  RowExtent below{};  // the bottom line of the row before: level below.y + 1
  auto emit = [&](int32_t level, int32_t left, int32_t right) {
    points.push_back({left, level});
    points.push_back({right, level});
  };
  for (const RowExtent& row : rows) {
    if (pending && below.y + 1 == row.y) {
      emit(row.y, std::min(below.left, row.left), std::max(below.right, row.right));
    } else {
      if (pending) emit(below.y + 1, below.left, below.right);
      emit(row.y, row.left, row.right);
    }
    below = row;
    pending = true;
  }
  if (pending) emit(below.y + 1, below.left, below.right);
  return points;
}

}  // namespace

std::vector<CornerPoint> hullOfRows(std::span<const RowExtent> rows) {
  // Andrew's monotone chain on points that come sorted by (y, x).
  const std::vector<CornerPoint> points = levelCorners(rows);
  if (points.size() < 3) return points;
  std::vector<CornerPoint> hull(2 * points.size());
  size_t k = 0;
  for (const CornerPoint& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

CaliperMeasures measureCalipers(std::span<const CornerPoint> hull) {
  CaliperMeasures m;
  const size_t n = hull.size();
  if (n < 3) return m;
  auto at = [&](size_t i) { return hull[i % n]; };
  // Whichever way the hull turns, the distances come out positive.
  const int64_t turn = cross(hull[0], hull[1], hull[2]) > 0 ? 1 : -1;
  auto height = [&](size_t i, size_t j) { return turn * cross(at(i), at(i + 1), at(j)); };
  auto along = [&](size_t i, size_t j) { return dot(at(i), at(i + 1), at(j)); };

  size_t far = 1, ahead = 1, behind = 0;
  // The point furthest behind the first edge's start, for the rectangle's other side.
  for (size_t j = 0; j < n; ++j)
    if (along(0, j) < along(0, behind)) behind = j;
  double bestBox = std::numeric_limits<double>::infinity();
  m.minFeret = std::numeric_limits<double>::infinity();
  auto considerFeret = [&](size_t a, size_t b) {
    const double d = distance(at(a), at(b));
    if (d > m.feret) {
      m.feret = d;
      m.feretStart = at(a);
      m.feretEnd = at(b);
    }
  };
  for (size_t i = 0; i < n; ++i) {
    // The corner furthest from the edge's line, passing every pair of corners on parallel
    // supporting lines on the way: the Feret diameter is one of them.
    while (height(i, far + 1) > height(i, far)) {
      considerFeret(i, far);
      considerFeret(i + 1, far);
      ++far;
    }
    considerFeret(i, far);
    considerFeret(i + 1, far);
    while (along(i, ahead + 1) > along(i, ahead)) ++ahead;
    while (along(i, behind + 1) < along(i, behind)) ++behind;

    const CornerPoint a = at(i), b = at(i + 1);
    const double edge = distance(a, b);
    const double width = double(height(i, far)) / edge;
    const double length = double(along(i, ahead) - along(i, behind)) / edge;
    const PlanePoint direction{double(b.x - a.x), double(b.y - a.y)};
    const PlanePoint across{-direction.y, direction.x};
    if (width < m.minFeret) {
      m.minFeret = width;
      m.minFeretAngle = axisAngle(across);
    }
    if (width * length < bestBox) {
      bestBox = width * length;
      m.boxLength = std::max(width, length);
      m.boxWidth = std::min(width, length);
      m.boxAngle = axisAngle(length >= width ? direction : across);
    }
  }
  if (m.feretEnd.x < m.feretStart.x || (m.feretEnd.x == m.feretStart.x && m.feretEnd.y < m.feretStart.y))
    std::swap(m.feretStart, m.feretEnd);
  m.feretAngle = axisAngle({double(m.feretEnd.x - m.feretStart.x), double(m.feretEnd.y - m.feretStart.y)});
  return m;
}

}  // namespace core
