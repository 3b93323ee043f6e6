#include "core/grains/grain_measures.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/grains/grain_fixtures.hpp"

namespace {

using core::GrainMeasures;
using core::measureLabels;

const double Pi = 3.141592653589793;
// What ImageJ takes off the outline's length for each corner it cuts.
const double Cut = 2 - std::sqrt(2.0);

// The difference of two axis angles, 0..90 degrees.
double angleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 180.0);
  return std::min(d, 180 - d);
}

GrainMeasures onlyGrain(const core::LabelGrid& grid) {
  const core::MeasuredGrains m = measureLabels(grid);
  EXPECT_EQ(m.grains.size(), 1u);
  return m.grains.empty() ? GrainMeasures{} : m.grains.front();
}

// A rectangle of whole pixels has ImageJ's measures in closed form: the variance of a side
// s is s^2 / 12, so the ellipse of equal area has the axes 2 s / sqrt(pi).
TEST(GrainMeasures, AnAxisRectangleHasImageJsMeasuresExactly) {
  for (bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "upright" : "lying");
    core::LabelGrid grid = fixtures::emptyGrid(50, 50);
    if (upright)
      fixtures::fill(grid, 7, 5, 17, 35, 9);
    else
      fixtures::fill(grid, 5, 7, 35, 17, 9);
    const GrainMeasures g = onlyGrain(grid);
    EXPECT_EQ(g.label, 9u);
    EXPECT_EQ(g.area, 300);
    EXPECT_EQ(g.filledArea, 300);
    EXPECT_DOUBLE_EQ(g.x, upright ? 12 : 20);
    EXPECT_DOUBLE_EQ(g.y, upright ? 20 : 12);
    EXPECT_NEAR(g.major, 60 / std::sqrt(Pi), 1e-9);
    EXPECT_NEAR(g.minor, 20 / std::sqrt(Pi), 1e-9);
    EXPECT_DOUBLE_EQ(g.angle, upright ? 90 : 0);
    EXPECT_DOUBLE_EQ(g.feret, std::sqrt(1000.0));
    EXPECT_DOUBLE_EQ(g.minFeret, 10);
    EXPECT_DOUBLE_EQ(g.minFeretAngle, upright ? 0 : 90);
    EXPECT_DOUBLE_EQ(g.boxLength, 30);
    EXPECT_DOUBLE_EQ(g.boxWidth, 10);
    EXPECT_DOUBLE_EQ(g.boxAngle, upright ? 90 : 0);
    EXPECT_NEAR(g.perimeter, 80 - 4 * Cut, 1e-9);
    EXPECT_FALSE(g.touchesEdge);
  }
}

TEST(GrainMeasures, OnePixelAndTwoByTwoAreImageJsSmallestOutlines) {
  core::LabelGrid grid = fixtures::emptyGrid(8, 8);
  fixtures::fill(grid, 1, 1, 2, 2, 1);
  fixtures::fill(grid, 4, 4, 6, 6, 2);
  const auto m = measureLabels(grid);
  ASSERT_EQ(m.grains.size(), 2u);
  EXPECT_NEAR(m.grains[0].perimeter, 4 - 2 * Cut, 1e-12);
  EXPECT_NEAR(m.grains[1].perimeter, 8 - 4 * Cut, 1e-12);
  EXPECT_NEAR(m.grains[0].major, 2 / std::sqrt(Pi), 1e-12);
  EXPECT_NEAR(m.grains[0].minor, 2 / std::sqrt(Pi), 1e-12);
  EXPECT_DOUBLE_EQ(m.grains[0].feret, std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(m.grains[0].minFeret, 1);
}

// Drawn shapes measured against the exact shape: ImageJ's definitions on the pixels give
// the drawn axes and angles to within a pixel and a degree.
TEST(GrainMeasures, DrawnEllipsesAndRotatedRectanglesGiveTheirAxesAndAngles) {
  struct Case {
    bool ellipse;
    double length, width, degrees;
    double angleTolerance;
  };
  const Case cases[] = {
      {true, 60, 24, 0, 1},   {true, 60, 24, 45, 1},    {true, 60, 24, 100, 1},
      {true, 60, 24, 160, 1}, {true, 200, 50, 33, 0.3}, {true, 12, 6, 70, 4},
      {false, 60, 20, 30, 1}, {false, 60, 20, 120, 1},  {false, 150, 40, 75, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.ellipse ? "ellipse " : "rectangle ") << c.length << " x " << c.width << " at "
                                    << c.degrees);
    core::LabelGrid grid = fixtures::emptyGrid(260, 260);
    const core::PlanePoint centre{130.3, 129.6};
    if (c.ellipse)
      core::rasterEllipse(centre, c.length / 2, c.width / 2, fixtures::direction(c.degrees),
                          fixtures::painter(grid, 1));
    else
      fixtures::paintRectangle(grid, centre, c.length, c.width, c.degrees, 1);
    const GrainMeasures g = onlyGrain(grid);

    const double area = c.ellipse ? Pi * c.length * c.width / 4 : c.length * c.width;
    EXPECT_NEAR(double(g.area), area, 2 * (c.length + c.width));  // about a pixel's width along the outline
    EXPECT_NEAR(g.x, centre.x, 0.2);
    EXPECT_NEAR(g.y, centre.y, 0.2);
    // The moment ellipse of a rectangle of sides L, W has the axes 2 L / sqrt(pi), 2 W / sqrt(pi).
    const double major = c.ellipse ? c.length : 2 * c.length / std::sqrt(Pi);
    const double minor = c.ellipse ? c.width : 2 * c.width / std::sqrt(Pi);
    EXPECT_NEAR(g.major, major, 1);
    EXPECT_NEAR(g.minor, minor, 1);
    EXPECT_LT(angleBetween(g.angle, c.degrees), c.angleTolerance);
    const double feret = c.ellipse ? c.length : std::hypot(c.length, c.width);
    EXPECT_NEAR(g.feret, feret, 1.5);  // the hull of the pixels' corners reaches half a diagonal beyond
    EXPECT_NEAR(g.minFeret, c.width, 1.5);
    EXPECT_LT(angleBetween(g.minFeretAngle, c.degrees + 90), c.ellipse ? 3 * c.angleTolerance + 2 : c.angleTolerance);
    if (c.ellipse) {
      EXPECT_LT(angleBetween(g.feretAngle, c.degrees), 3 * c.angleTolerance + 2);
    } else {
      EXPECT_NEAR(g.boxLength, c.length, 1.5);
      EXPECT_NEAR(g.boxWidth, c.width, 1.5);
      EXPECT_LT(angleBetween(g.boxAngle, c.degrees), c.angleTolerance);
      // The diagonal of the rectangle, on one side of the long axis or the other.
      const double diagonal = std::atan2(c.width, c.length) * 180 / Pi;
      EXPECT_LT(
          std::min(angleBetween(g.feretAngle, c.degrees + diagonal), angleBetween(g.feretAngle, c.degrees - diagonal)),
          c.angleTolerance + 1);
    }
    // A circle's perimeter is pi times its diameter; ImageJ's count of a drawn outline
    // comes within a few per cent of the exact one.
    if (c.ellipse && c.length == 60) {
      const double a = c.length / 2, b = c.width / 2, h = (a - b) * (a - b) / ((a + b) * (a + b));
      const double exact = Pi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
      EXPECT_NEAR(g.perimeter, exact, 0.05 * exact);
    }
  }
}

TEST(GrainMeasures, ALabelIsOneGrainHoweverManyPiecesItIsIn) {
  core::LabelGrid grid = fixtures::emptyGrid(20, 10);
  fixtures::fill(grid, 0, 0, 3, 3, 4000000000u);
  fixtures::fill(grid, 10, 5, 12, 7, 4000000000u);
  fixtures::fill(grid, 3, 3, 5, 5, 4000000000u);  // touches the first piece at a corner only
  fixtures::fill(grid, 15, 1, 17, 4, 70000);
  fixtures::fill(grid, 6, 6, 9, 9, 7);
  const auto m = measureLabels(grid);
  ASSERT_EQ(m.grains.size(), 3u);
  EXPECT_EQ(m.grains[0].label, 7u);
  EXPECT_EQ(m.grains[1].label, 70000u);
  EXPECT_EQ(m.grains[2].label, 4000000000u);
  EXPECT_EQ(m.grains[2].pieces, 3);
  EXPECT_EQ(m.grains[2].area, 9 + 4 + 4);
  EXPECT_EQ(m.grains[2].filledArea, 17);
  EXPECT_NEAR(m.grains[2].perimeter, (12 - 4 * Cut) + 2 * (8 - 4 * Cut), 1e-9);
  EXPECT_TRUE(m.grains[2].touchesEdge);
  EXPECT_FALSE(m.grains[1].touchesEdge);
  EXPECT_EQ(m.grains[0].pieces, 1);
  size_t runs = 0;
  for (size_t g = 0; g < 3; ++g)
    for (const core::PixelRun& r : m.runsOf(g)) {
      EXPECT_EQ(r.value, m.grains[g].label);
      ++runs;
    }
  EXPECT_EQ(runs, m.runs.size());
}

TEST(GrainMeasures, HolesCountInTheFilledAreaOnlyAndTheOutlineIsTheOuterOne) {
  core::LabelGrid grid = fixtures::emptyGrid(14, 14);
  fixtures::fill(grid, 2, 2, 12, 12, 1);
  fixtures::fill(grid, 5, 5, 9, 9, 0);
  fixtures::fill(grid, 6, 6, 8, 8, 2);  // another grain inside the hole
  const auto m = measureLabels(grid);
  ASSERT_EQ(m.grains.size(), 2u);
  EXPECT_EQ(m.grains[0].area, 84);
  EXPECT_EQ(m.grains[0].filledArea, 100);
  EXPECT_NEAR(m.grains[0].perimeter, 40 - 4 * Cut, 1e-9);
  EXPECT_DOUBLE_EQ(m.grains[0].x, 7);
  EXPECT_EQ(m.grains[1].area, 4);
}

TEST(GrainMeasures, AnImageOfOnlyBackgroundHasNoGrainsAndOneGrainCanFillIt) {
  EXPECT_TRUE(measureLabels(fixtures::emptyGrid(9, 4)).grains.empty());
  core::LabelGrid full = fixtures::emptyGrid(9, 4);
  fixtures::fill(full, 0, 0, 9, 4, 3);
  const GrainMeasures g = onlyGrain(full);
  EXPECT_EQ(g.area, 36);
  EXPECT_TRUE(g.touchesEdge);
  EXPECT_NEAR(g.perimeter, 26 - 4 * Cut, 1e-9);
}

}  // namespace
