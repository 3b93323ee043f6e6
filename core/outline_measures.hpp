#pragma once
// Exact measures of a crystal outline on the section plane, as the user measures them:
// X to the right and Y downwards, as the outline views draw the positions.
#include <span>
#include <vector>

#include "core/sample.hpp"

namespace core {

struct PlanePoint {
  double x = 0;
  double y = 0;
};

struct OutlineMeasures {
  double boxLength = 0;  // sides of the bounding rectangle of smallest area
  double boxWidth = 0;
  double area = 0;
  double maximumLength = 0;  // largest distance between two points of the outline
  double ellipseMajor = 0;   // full axes of the ellipse of equal area and the aspect ratio of the box
  double ellipseMinor = 0;
  double angle = 0;  // degrees, 0 <= angle < 180: clockwise as drawn, from the long axis to +X
  double x = 0;      // centre of the area
  double y = 0;
};

// The convex hull of the points, anticlockwise in a Y-upwards frame, without collinear
// points; empty when they span no area.
std::vector<PlanePoint> convexHull(std::span<const PlanePoint> points);

// The convex hull of the points, measured. Its long axis is the long side of the box.
// Points that span no area give all zeros.
OutlineMeasures measureConvexOutline(std::span<const PlanePoint> points);

// The ellipse with the given centre, semi-axes and major-axis direction; its box is
// the rectangle on its axes.
OutlineMeasures measureEllipse(PlanePoint centre, double semiMajor, double semiMinor, PlanePoint majorDirection);

// The angle of an axis along the direction, in degrees: 0 <= angle < 180, clockwise as
// drawn (Y downwards) from the axis to +X.
double axisAngle(PlanePoint direction);

// The outline as a user measuring by this measurement type records it: Length holds the
// box length, the ellipse major axis or the maximum length; Width the box width, or the
// minor axis for the ellipse types.
OutlineRecord outlineRecord(const OutlineMeasures& outline, MeasurementType measurement);

}  // namespace core
