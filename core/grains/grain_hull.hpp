#pragma once
// The convex hull of a grain's pixel squares (the hull of their corners, as ImageJ takes
// Feret's diameter on the hull of a traced outline's corners) and what the calipers measure
// on it: the Feret diameter, the minimum caliper width and the smallest enclosing rectangle.
// Angles in degrees, 0 <= angle < 180, counter-clockwise from +X as the image is shown (its
// Y axis downwards), as ImageJ gives them.
#include <cstdint>
#include <span>
#include <vector>

namespace core {

struct CornerPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const CornerPoint&) const = default;
};

// The pixels [left, right) of row y that a grain covers at the least and the most; rows in
// increasing y, rows the grain leaves empty missing.
struct RowExtent {
  int32_t y = 0;
  int32_t left = 0;
  int32_t right = 0;
};

// The corners of the hull of the rows' pixel squares, anticlockwise as drawn with Y upwards
// (clockwise on the screen), without collinear corners.
std::vector<CornerPoint> hullOfRows(std::span<const RowExtent> rows);

struct CaliperMeasures {
  double feret = 0;  // the largest distance between two corners
  double feretAngle = 0;
  CornerPoint feretStart, feretEnd;  // its ends, the start the left one (the upper of a vertical)
  double minFeret = 0;               // the smallest distance between two parallel lines that hold the hull
  double minFeretAngle = 0;          // the direction across those lines
  double boxLength = 0;              // the sides of the enclosing rectangle of smallest area
  double boxWidth = 0;
  double boxAngle = 0;  // of its long side
};

// The calipers on a hull of at least three corners.
CaliperMeasures measureCalipers(std::span<const CornerPoint> hull);

}  // namespace core
