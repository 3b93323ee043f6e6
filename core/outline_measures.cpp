/*
 * Measures a convex outline given by points or an ellipse given by its axes, and turns the
 * measures into the length and width that a measurement type asks for. For points, the convex hull
 * comes first; area, centroid, longest distance and smallest bounding rectangle are all taken from
 * it, and the equivalent ellipse last, since it needs area and box. Points that span no area leave
 * the measures at their defaults.
 */
#include "core/outline_measures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace core {

namespace {


PlanePoint minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }
double dot(PlanePoint a, PlanePoint b) { return a.x * b.x + a.y * b.y; }
// Twice the signed area of the triangle spanned by a and b; positive when b lies on the side of a
// that the hull turns towards.
double cross(PlanePoint a, PlanePoint b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Andrew's monotone chain.
std::vector<PlanePoint> convexHull(std::span<const PlanePoint> points) {
  std::vector<PlanePoint> sorted(points.begin(), points.end());
  std::sort(sorted.begin(), sorted.end(),
            [](PlanePoint a, PlanePoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (sorted.size() < 3) return {};
  // Each of the two passes below adds at most one entry per point, so twice the count is enough
  // room.
  std::vector<PlanePoint> hull(2 * sorted.size());
  size_t k = 0;
  // Drops earlier points until the turn to p is strictly positive, so duplicates and points along
  // a straight edge do not stay as corners. The floor protects the start of the current chain.
  auto add = [&](PlanePoint p, size_t floor) {
    while (k >= floor && cross(minus(hull[k - 1], hull[k - 2]), minus(p, hull[k - 2])) <= 0) --k;
    hull[k++] = p;
  };
  for (const PlanePoint& p : sorted) add(p, 2);
  // The lower chain's last point also starts the upper chain and must not be popped.
  const size_t lowerSize = k + 1;
  for (size_t i = sorted.size() - 1; i-- > 0;) add(sorted[i], lowerSize);
  hull.resize(k - 1);  // the last point is the first again
  return hull;
}

namespace {

// The ellipse of equal area and equal aspect ratio as the box.
void setEquivalentEllipse(OutlineMeasures& m) {
  if (!(m.boxWidth > 0)) return;
  // A box of 4 by 2 around an area of 6.283 gives the square root of 16, so major 4 and minor 2.
  m.ellipseMajor = std::sqrt(4 * m.area * m.boxLength / (std::numbers::pi * m.boxWidth));
  m.ellipseMinor = m.ellipseMajor * m.boxWidth / m.boxLength;
}

}  // namespace

double axisAngle(PlanePoint direction) {
  double angle = std::atan2(-direction.y, direction.x) * 180 / std::numbers::pi;
  // Opposite directions are one axis: -135 becomes 45. Adding 180 to a tiny negative angle can
  // round to exactly 180, which the next line folds to 0.
  if (angle < 0) angle += 180;
  if (angle >= 180) angle -= 180;
  return angle + 0.0;  // never -0
}

OutlineMeasures measureConvexOutline(std::span<const PlanePoint> points) {
  OutlineMeasures m;
  const std::vector<PlanePoint> hull = convexHull(points);
  if (hull.size() < 3) return m;
  // Relative to one corner, so that far-off positions lose no digits.
  const PlanePoint origin = hull[0];
  double twiceArea = 0;
  PlanePoint moment;
  for (size_t k = 0; k < hull.size(); ++k) {
    const PlanePoint a = minus(hull[k], origin), b = minus(hull[(k + 1) % hull.size()], origin);
    const double c = cross(a, b);
    // The hull order makes these terms non-negative, so the area is positive and can divide the
    // moments below.
    twiceArea += c;
    moment.x += (a.x + b.x) * c;
    moment.y += (a.y + b.y) * c;
    for (size_t j = k + 1; j < hull.size(); ++j)
      m.maximumLength = std::max(m.maximumLength, std::hypot(hull[k].x - hull[j].x, hull[k].y - hull[j].y));
  }
  m.area = twiceArea / 2;
  m.x = origin.x + moment.x / (3 * twiceArea);
  m.y = origin.y + moment.y / (3 * twiceArea);

  // The smallest bounding rectangle has a side on an edge of the hull.
  double bestArea = 0;
  for (size_t k = 0; k < hull.size(); ++k) {
    PlanePoint edge = minus(hull[(k + 1) % hull.size()], hull[k]);
    const double edgeLength = std::hypot(edge.x, edge.y);
    edge = {edge.x / edgeLength, edge.y / edgeLength};
    // Starting from 0 is right because the corner hull[k] itself lies at 0 in both directions.
    double uLow = 0, uHigh = 0, vLow = 0, vHigh = 0;
    for (const PlanePoint& p : hull) {
      const PlanePoint r = minus(p, hull[k]);
      uLow = std::min(uLow, dot(r, edge));
      uHigh = std::max(uHigh, dot(r, edge));
      vLow = std::min(vLow, cross(edge, r));
      vHigh = std::max(vHigh, cross(edge, r));
    }
    const double du = uHigh - uLow, dv = vHigh - vLow;
    // The first edge is taken unconditionally since bestArea has no value yet; on equal areas the
    // earlier edge stays.
    if (k == 0 || du * dv < bestArea) {
      bestArea = du * dv;
      m.boxLength = std::max(du, dv);
      m.boxWidth = std::min(du, dv);
      m.angle = axisAngle(du >= dv ? edge : PlanePoint{-edge.y, edge.x});
    }
  }
  setEquivalentEllipse(m);
  return m;
}

// Expects semiMajor to be at least semiMinor, as nothing is swapped here; majorDirection may have
// any non-zero length.
OutlineMeasures measureEllipse(PlanePoint centre, double semiMajor, double semiMinor, PlanePoint majorDirection) {
  OutlineMeasures m;
  m.boxLength = m.maximumLength = m.ellipseMajor = 2 * semiMajor;
  m.boxWidth = m.ellipseMinor = 2 * semiMinor;
  m.area = std::numbers::pi * semiMajor * semiMinor;
  m.angle = axisAngle(majorDirection);
  m.x = centre.x;
  m.y = centre.y;
  return m;
}

OutlineRecord outlineRecord(const OutlineMeasures& outline, MeasurementType measurement) {
  OutlineRecord record;
  switch (measurement) {
    case MeasurementType::EllipseMajor:
    case MeasurementType::EllipseMinor:
    case MeasurementType::EquivalentDiameter:
      record.length = outline.ellipseMajor;
      record.width = outline.ellipseMinor;
      break;
    // The longest distance is paired with the box width, and the two need not be perpendicular: a
    // 4 by 3 rectangle gives 5 and 3.
    case MeasurementType::MaxLength:
      record.length = outline.maximumLength;
      record.width = outline.boxWidth;
      break;
    case MeasurementType::BoxLength:
    case MeasurementType::BoxWidth:
      record.length = outline.boxLength;
      record.width = outline.boxWidth;
      break;
  }
  record.area = outline.area;
  record.angle = outline.angle;
  record.x = outline.x;
  record.y = outline.y;
  return record;
}

}  // namespace core
