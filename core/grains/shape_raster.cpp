/*
 * Turns convex polygons and ellipses into pixel rows. Both rasterisers walk the rows whose centre
 * line, y + 0.5, meets the shape, find where that line enters and leaves it, and pass the two
 * crossings to emitRow, which reports the pixels between them through the callback.
 */
#include "core/grains/shape_raster.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

// The pixels of row y whose centres lie in [left, right].
void emitRow(int y, double left, double right, const RowSpan& span) {
  // Both ends are inclusive: from 1.2 to 3.5, x0 is 1 and x1 is 4, for the centres 1.5, 2.5 and
  // 3.5.
  const int x0 = static_cast<int>(std::ceil(left - 0.5)), x1 = static_cast<int>(std::floor(right - 0.5)) + 1;
  if (x1 > x0) span(y, x0, x1);
}

}  // namespace

void rasterConvexPolygon(std::span<const PlanePoint> corners, const RowSpan& span) {
  if (corners.size() < 3) return;
  double top = std::numeric_limits<double>::infinity(), bottom = -top;
  for (const PlanePoint& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = static_cast<int>(std::ceil(top - 0.5)); y + 0.5 <= bottom; ++y) {
    const double line = y + 0.5;
    double left = std::numeric_limits<double>::infinity(), right = -left;
    for (size_t k = 0; k < corners.size(); ++k) {
      const PlanePoint a = corners[k], b = corners[(k + 1) % corners.size()];
      if ((line < a.y && line < b.y) || (line > a.y && line > b.y)) continue;
      // An edge lying along the line gives both its ends and would divide by zero below.
      if (a.y == b.y) {
        left = std::min({left, a.x, b.x});
        right = std::max({right, a.x, b.x});
        continue;
      }
      const double x = a.x + (line - a.y) / (b.y - a.y) * (b.x - a.x);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left <= right) emitRow(y, left, right, span);
  }
}

void rasterEllipse(PlanePoint centre, double semiMajor, double semiMinor, PlanePoint majorDirection,
                   const RowSpan& span) {
  if (!(semiMajor > 0) || !(semiMinor > 0)) return;
  const double length = std::hypot(majorDirection.x, majorDirection.y);
  const double c = majorDirection.x / length, s = majorDirection.y / length;
  const double a2 = 1 / (semiMajor * semiMajor), b2 = 1 / (semiMinor * semiMinor);
  // Inside when A u^2 + 2 B u v + C v^2 <= 1, (u, v) from the centre.
  const double A = c * c * a2 + s * s * b2, B = c * s * (a2 - b2), C = s * s * a2 + c * c * b2;
  // The value of |v| at which the discriminant below reaches zero, that is, half the ellipse's
  // height; with the major axis along X it equals semiMinor.
  const double reach = std::sqrt(A / (A * C - B * B));
  for (int y = static_cast<int>(std::ceil(centre.y - reach - 0.5)); y + 0.5 <= centre.y + reach; ++y) {
    const double v = y + 0.5 - centre.y;
    // A quarter of the usual discriminant of the quadratic in u, as its middle term is 2 B v; the
    // roots are therefore divided by A, not 2 A.
    const double discriminant = B * B * v * v - A * (C * v * v - 1);
    if (discriminant < 0) continue;
    const double root = std::sqrt(discriminant);
    emitRow(y, centre.x + (-B * v - root) / A, centre.x + (-B * v + root) / A, span);
  }
}

}  // namespace core
