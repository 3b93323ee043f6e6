/*
 * Checks the measures taken from an outline, given either as a set of points or as an ellipse,
 * against shapes whose values follow from plain geometry. Both ways fill the same OutlineMeasures,
 * from which outlineRecord then picks the length and width that belong to a measurement type. Y
 * runs downwards throughout, so a direction with negative y points up as drawn.
 */
#include "core/outline_measures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace core;

namespace {

constexpr double PI = 3.141592653589793;

// A point at distance along the axis that the outline views draw at angle degrees
// anticlockwise from +X (Y downwards), and across it.
PlanePoint along(PlanePoint centre, double angle, double a, double b) {
  const double t = angle * PI / 180;
  // The y term of a is subtracted because Y runs downwards: at 90 degrees a = 1 lands at centre.y
  // - 1, above the centre as drawn.
  return {centre.x + a * std::cos(t) + b * std::sin(t), centre.y - a * std::sin(t) + b * std::cos(t)};
}

}  // namespace

TEST(OutlineMeasures, TheAngleRunsClockwiseAsDrawnFromTheLongAxisToX) {
  struct Case {
    PlanePoint direction;
    double angle;
  };
  // An axis has no sense of direction, so opposite vectors share an angle, and the range is 0 up
  // to but not including 180. The last case lies a hair below 0, where adding 180 would round to
  // 180 itself instead of 0.
  const Case cases[] = {{{1, 0}, 0},   {{-1, 0}, 0}, {{1, -1}, 45}, {{-1, 1}, 45},
                        {{0, -1}, 90}, {{0, 1}, 90}, {{1, 1}, 135}, {{1, 1e-17}, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(axisAngle(c.direction), c.angle, 1e-9) << c.direction.x << ", " << c.direction.y;
  // EXPECT_NEAR takes -0.0 for 0, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(axisAngle({-1, 0})));
}

TEST(OutlineMeasures, ATurnedRectangleIsMeasuredExactly) {
  const PlanePoint centre{10, 20};
  // The angles are compared without wrapping at 180, so at 0 a result just under 180 would fail.
  for (double angle : {0.0, 17.0, 30.0, 45.0, 90.0, 135.0, 179.0}) {
    SCOPED_TRACE(angle);
    // Corners out of order, with a repeated corner and a point inside.
    const std::vector<PlanePoint> points = {along(centre, angle, 2, 0.5),  along(centre, angle, -2, -0.5),
                                            along(centre, angle, 2, -0.5), along(centre, angle, 0.3, 0.1),
                                            along(centre, angle, -2, 0.5), along(centre, angle, 2, 0.5)};
    const OutlineMeasures m = measureConvexOutline(points);
    EXPECT_NEAR(m.boxLength, 4, 1e-9);
    EXPECT_NEAR(m.boxWidth, 1, 1e-9);
    EXPECT_NEAR(m.area, 4, 1e-9);
    // The longest distance is the diagonal, sqrt(4 * 4 + 1 * 1), and so exceeds the box length.
    EXPECT_NEAR(m.maximumLength, std::sqrt(17.0), 1e-9);
    EXPECT_NEAR(m.angle, angle, 1e-7);
    // The repeated corner and the inner point must not pull the centre: the plain mean of the six
    // points lies 2.3 / 6, about 0.38, off it along the long axis.
    EXPECT_NEAR(m.x, 10, 1e-9);
    EXPECT_NEAR(m.y, 20, 1e-9);
    // The ellipse of area 4 with the box's aspect ratio 4 : 1.
    EXPECT_NEAR(m.ellipseMajor, std::sqrt(64 / PI), 1e-9);
    // From PI / 4 * major * minor = 4 and minor = major / 4 follows major = sqrt(64 / PI), about
    // 4.51, which is longer than the box.
    EXPECT_NEAR(m.ellipseMinor, m.ellipseMajor / 4, 1e-9);
  }
}

TEST(OutlineMeasures, TheSmallestBoxOfAPolygonLiesOnOneOfItsEdges) {
  // A regular hexagon of circumradius 1: the box across its corners and flats.
  std::vector<PlanePoint> hexagon;
  // The turn by 0.2 radians keeps every edge off the X and Y directions, so a box aligned with the
  // coordinates would not pass.
  for (int k = 0; k < 6; ++k) hexagon.push_back({std::cos(k * PI / 3 + 0.2), std::sin(k * PI / 3 + 0.2)});
  const OutlineMeasures m = measureConvexOutline(hexagon);
  EXPECT_NEAR(m.boxLength, 2, 1e-9);
  EXPECT_NEAR(m.boxWidth, std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(m.area, 3 * std::sqrt(3.0) / 2, 1e-9);
  EXPECT_NEAR(m.maximumLength, 2, 1e-9);

  // A long thin triangle is boxed along its long edge (10 x 1; along the others 16.2 and 23.5).
  const OutlineMeasures thin = measureConvexOutline(std::vector<PlanePoint>{{0, 0}, {10, 0}, {4, -1}});
  EXPECT_NEAR(thin.boxLength, 10, 1e-9);
  EXPECT_NEAR(thin.boxWidth, 1, 1e-9);
  EXPECT_NEAR(thin.area, 5, 1e-9);
  EXPECT_NEAR(thin.angle, 0, 1e-9);
  // The centre is that of the area, for a triangle the mean of its corners: (0 + 10 + 4) / 3. The
  // centre of the box would be at 5, -0.5.
  EXPECT_NEAR(thin.x, 14.0 / 3, 1e-9);
  EXPECT_NEAR(thin.y, -1.0 / 3, 1e-9);
}

TEST(OutlineMeasures, PointsThatSpanNoAreaHaveNoMeasures) {
  // No points, two points, and points on one line with a repeat: the last two do have an extent,
  // yet every measure checked is 0.
  for (const std::vector<PlanePoint>& points : {std::vector<PlanePoint>{}, std::vector<PlanePoint>{{1, 1}, {2, 2}},
                                                std::vector<PlanePoint>{{0, 0}, {1, 1}, {2, 2}, {1, 1}}}) {
    const OutlineMeasures m = measureConvexOutline(points);
    EXPECT_EQ(m.area, 0);
    EXPECT_EQ(m.boxLength, 0);
    EXPECT_EQ(m.ellipseMajor, 0);
  }
}

TEST(OutlineMeasures, AnEllipseIsBoxedOnItsAxes) {
  // The arguments 3 and 1 are half axes, while the measures hold full ones. The direction need not
  // have unit length; 1, -1 points up to the right as drawn, hence 45 degrees.
  const OutlineMeasures m = measureEllipse({1, 2}, 3, 1, {1, -1});
  EXPECT_DOUBLE_EQ(m.boxLength, 6);
  EXPECT_DOUBLE_EQ(m.boxWidth, 2);
  EXPECT_DOUBLE_EQ(m.ellipseMajor, 6);
  EXPECT_DOUBLE_EQ(m.ellipseMinor, 2);
  EXPECT_DOUBLE_EQ(m.maximumLength, 6);
  EXPECT_DOUBLE_EQ(m.area, 3 * PI);
  EXPECT_NEAR(m.angle, 45, 1e-12);
  EXPECT_EQ(m.x, 1);
  EXPECT_EQ(m.y, 2);
}

TEST(OutlineMeasures, TheRecordHoldsWhatTheMeasurementTypeMeasures) {
  // The lengths all differ, so a record filled from the wrong pair shows up.
  OutlineMeasures m;
  m.boxLength = 4, m.boxWidth = 1, m.maximumLength = 4.1, m.ellipseMajor = 4.5, m.ellipseMinor = 1.1;
  m.area = 3.9, m.angle = 12, m.x = 5, m.y = 6;
  struct Case {
    MeasurementType type;
    double length, width;
  };
  // Either type of a pair records both its length and its width. MaxLength has no width of its own
  // and takes that of the box, 1 and not 1.1.
  const Case cases[] = {{MeasurementType::BoxLength, 4, 1},
                        {MeasurementType::BoxWidth, 4, 1},
                        {MeasurementType::EllipseMajor, 4.5, 1.1},
                        {MeasurementType::EllipseMinor, 4.5, 1.1},
                        {MeasurementType::MaxLength, 4.1, 1}};
  for (const Case& c : cases) {
    const OutlineRecord r = outlineRecord(m, c.type);
    EXPECT_EQ(r.length, c.length) << measurementCaption(c.type);
    EXPECT_EQ(r.width, c.width) << measurementCaption(c.type);
    EXPECT_EQ(r.area, 3.9);
    EXPECT_EQ(r.angle, 12);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 6);
  }
}
