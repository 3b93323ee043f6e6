/*
 * Checks the geometry that turns outlines and circles into rectangles, Bezier points and label
 * texts, mostly against coordinates worked out by hand. oneOutline supplies a distribution with
 * one outline and one circle, which the tests then alter. The picture functions return plain
 * values and draw nothing, so shapes can be compared directly. The last test covers the chart
 * helpers that turn series into step lines and error bars.
 */
#include "app/outline_views.hpp"

#include <gtest/gtest.h>

#include "app/chart_points.hpp"
#include "app/sample_pictures.hpp"

namespace app {
namespace {

core::DataSetDistribution oneOutline(float angle) {
  core::DataSetDistribution d;
  d.keptOutlines = {{10, 4, 50, 20, 3.5f, angle}};
  d.circles = {{0, 0, 3.5f}};
  // The box lists both x limits before both y limits, unlike Rect, which goes left, top, right,
  // bottom.
  d.box = {0, 100, 0, 50};
  d.drawScale = 4.4f;
  return d;
}

// The control points count as well, so this is the extent of the point list and not of the curve
// itself. Starting from the first point and not from zero keeps the result right for a shape away
// from the origin.
Rect bounds(const BezierOutline& points) {
  Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
  for (Point p : points) r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
  return r;
}

// Four cubic curves that share their end points need 1 + 4 * 3 = 13 points, and the last one
// repeats the first to close the outline.
TEST(RotatedEllipse, ThirteenPointsOfTheWorkedExample) {
  // Length 10, Width 4 at (50, 20), box from (0, 0), f = 2: rectangle (90, 36)-(110, 44).
  OutlinePicture picture = outlinePicture(oneOutline(0), {}, {0, 0, 100, 50}, 1.0f, 2.0f);
  ASSERT_EQ(picture.outlines.size(), 1u);
  // Shrunk to (90, 36)-(109, 43): mid (99, 39), offsets round(19 * k) = 5 and round(7 * k) = 2;
  // angle 0 turns by 180 degrees about the middle.
  const BezierOutline expected = {{{108, 39}, {108, 41}, {104, 42}, {99, 42}, {94, 42}, {89, 41}, {89, 39},
                                   {89, 37}, {94, 35}, {99, 35}, {104, 35}, {108, 37}, {108, 39}}};
  EXPECT_EQ(picture.outlines[0], expected);
  EXPECT_EQ(picture.box, (Rect{0, 0, 100, 50}));
}

TEST(RotatedEllipse, AnglesZeroAnd180DrawTheSameAnd90DrawsItUpright) {
  const Rect rect{90, 36, 110, 44};
  // Turning about the integer middle of an even extent may shift the outline by one unit.
  const Rect r0 = bounds(rotatedEllipse(rect, 0)), r180 = bounds(rotatedEllipse(rect, 180));
  EXPECT_EQ(r0.right - r0.left, r180.right - r180.left);
  EXPECT_EQ(r0.bottom - r0.top, r180.bottom - r180.top);
  EXPECT_LE(std::abs(r0.left - r180.left), 1);
  EXPECT_LE(std::abs(r0.top - r180.top), 1);
  EXPECT_EQ(bounds(rotatedEllipse(rect, 360)), r0);
  EXPECT_EQ(bounds(rotatedEllipse(rect, -180)), r180);
  Rect upright = bounds(rotatedEllipse(rect, 90));
  // The rectangle is 20 by 8 and is shrunk by one unit each way to 19 by 7; the quarter turn swaps
  // the two.
  EXPECT_EQ(upright.right - upright.left, 7);
  EXPECT_EQ(upright.bottom - upright.top, 19);
}

TEST(OutlinePicture, SkipsOutlinesOutsideTheSizeWindowAndScalesTheBox) {
  core::DataSetDistribution d = oneOutline(30);
  d.keptOutlines.push_back({20, 4, 60, 20, 0, 0});
  EXPECT_EQ(outlinePicture(d, {}, {0, 0, 440, 220}, 0.5f, 1).outlines.size(), 2u);
  // The first outline, 10 long, lies exactly on the lower limit and is left out; the one of 20
  // stays. An empty window, as in the line above, keeps both.
  EXPECT_EQ(outlinePicture(d, {10, 100}, {0, 0, 440, 220}, 0.5f, 1).outlines.size(), 1u) << "the window is strict";
  EXPECT_EQ(outlinePicture(d, {}, {0, 0, 440, 220}, 0.5f, 1).box, (Rect{0, 0, 220, 110}));
  EXPECT_TRUE(outlinePicture(core::DataSetDistribution{}, {}, {0, 0, 0, 0}, 1, 1).outlines.empty());
}

TEST(CirclePicture, RedBoxIsTheMeasuredAreaAndCirclesSitAtTheirPlaces) {
  core::DataSetDistribution d = oneOutline(0);
  d.areaScale = 1.5f;
  d.circles = {{10, 10, 2}};
  // The scale 2 doubles the frame to 200 by 100, and the area scale 1.5 then makes the red box 300
  // by 150. The circle's middle moves to (20, 20) and its radius becomes 4, hence 16 to 24.
  CirclePicture picture = circlePicture(d, {0, 0, 100, 50}, 2.0f, 1.0f);
  EXPECT_EQ(picture.frame, (Rect{0, 0, 200, 100}));
  EXPECT_EQ(picture.redBox, (Rect{0, 0, 300, 150}));
  ASSERT_EQ(picture.circles.size(), 1u);
  EXPECT_EQ(picture.circles[0], (Rect{16, 16, 24, 24}));
}

// The proximity simulation sorts the circles smallest first: an outline without area
// (radius 0) must not hide the circles after it.
TEST(CirclePicture, ACircleWithoutRadiusIsLeftOutAndTheOthersDrawn) {
  core::DataSetDistribution d = oneOutline(0);
  // The circle without radius stands first, so a loop that stopped there instead of skipping it
  // would draw none.
  d.circles = {{5, 5, 0}, {10, 10, 2}, {20, 20, 1}};
  EXPECT_EQ(circlePicture(d, {0, 0, 100, 50}, 1.0f, 1.0f).circles.size(), 2u);
}

TEST(OutlineViewSide, FollowsTheProportionsOfTheTab) {
  // The tab is 1.5 times as wide as high. A box of 100 by 50 is wider than that, so the width
  // limits it; one of 100 by 80 is not, so the height does.
  EXPECT_EQ(outlineViewSide({0, 100, 0, 50}, 600, 400), 600) << "wider than tall: as wide as the tab";
  EXPECT_EQ(outlineViewSide({0, 100, 0, 80}, 600, 400), 400) << "taller than the tab's proportions";
  EXPECT_EQ(outlineViewSide({0, 0.4f, 0, 30}, 600, 400), 400) << "a box narrower than half a unit";
  // The sides are the box's 100 and 50 times the draw scale 4.4.
  EXPECT_EQ(pictureRect(oneOutline(0)), (Rect{0, 0, 440, 220}));
}

TEST(SizeLabel, FourDecimalsAndTheWordingOfEachDataSet) {
  // Width and height are differences of the limits, 11.5 - 1 and 4 - 2. The separator affects the
  // numbers and not the full stop of the wording.
  EXPECT_EQ(sizeLabelText(1, {1, 11.5f, 2, 4}, '.'), "Dimensions estimated from outline data. Width = 10.5000 Height = 2.0000");
  EXPECT_EQ(sizeLabelText(2, {0, 1, 0, 2}, ','), "Dimensions estimated from outline data: width = 1,0000 height = 2,0000");
}

TEST(SamplePictures, HintsAndCorners) {
  EXPECT_EQ(measurementPictureHint(core::MeasurementType::BoxWidth), "Width of smallest rectanglar box around crystal outline");
  EXPECT_FALSE(measurementPictureHint(std::nullopt));
  EXPECT_EQ(measurementPictureHint(core::MeasurementType::EquivalentDiameter),
            "Diameter of circle with the area of crystal outline");
  // Roundness runs from 0 to 10 as tenths of the sides: 5 gives half of 88 and 56, 0 a square
  // corner and 10 the full sides.
  EXPECT_EQ(roundnessCorner(88, 56, 5), (CornerSize{44, 28}));
  EXPECT_EQ(roundnessCorner(88, 56, 0), (CornerSize{0, 0}));
  EXPECT_EQ(roundnessCorner(88, 56, 10), (CornerSize{88, 56}));
}

TEST(ChartPoints, StepLineAndErrorBarPieces) {
  core::LineSeries s;
  s.add(10, 0);
  s.add(10, 5);
  s.add(5, 0);
  s.addGap();
  s.add(1, 2);
  core::LineSeries steps = stepLine(s);
  // Every point that follows another one is preceded by a corner: 1 + 2 + 2 points up to the gap,
  // the gap itself and the point after it, which starts afresh without a corner.
  ASSERT_EQ(steps.points.size(), 7u);
  EXPECT_EQ(steps.points[3].x, 5);
  EXPECT_EQ(steps.points[3].y, 5) << "horizontal first, at the height of the point before";
  EXPECT_TRUE(steps.points[5].isGap());

  core::ErrorBarSeries bars;
  // The last field decides which of the two lines a bar belongs to. A bar is drawn from its low
  // end, so the second one starts at 0, and the first one's next point is its high end, 3.
  bars.bars = {{1, 2, 3, 2.5, 2.5, false}, {2, 0, 4, 3, 3, true}};
  core::LineSeries black = errorBarLines(bars, false);
  ASSERT_EQ(black.points.size(), 3u);
  EXPECT_EQ(black.points[1].y, 3);
  EXPECT_EQ(errorBarLines(bars, true).points[0].y, 0);
}

}  // namespace
}  // namespace app
