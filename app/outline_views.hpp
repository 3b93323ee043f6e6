#pragma once
// The pictures of the "Distribution" page as drawing instructions in device units: the
// outlines as rotated ellipses inside the box of their positions, and the random
// equivalent circles of the proximity simulation inside the measured-area box.
#include <array>
#include <string>
#include <vector>

#include "core/size_window.hpp"
#include "core/spatial_types.hpp"

namespace app {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

// Start point, then three points per cubic Bezier arc, four arcs.
using BezierOutline = std::array<Point, 13>;

// Turns the points about (midX, midY) by rotation radians.
void rotatePoints(BezierOutline& points, Point centre, float rotation);

// The Bezier outline of the ellipse in the rectangle, turned by the angle in whole degrees.
BezierOutline rotatedEllipse(Rect rect, int angle);

struct OutlinePicture {
  Rect box;  // black frame filled white
  std::vector<BezierOutline> outlines;  // blue
};

// baseFactor: the width of the data set 1 picture / 440; scale: drawScale of the data set.
OutlinePicture outlinePicture(const core::DataSetDistribution& d, const core::SizeWindow& window, Rect rect,
                            float baseFactor, float scale);

struct CirclePicture {
  Rect redBox;  // dashed red: the measured area
  Rect frame;   // black
  std::vector<Rect> circles;  // blue on white
};

CirclePicture circlePicture(const core::DataSetDistribution& d, Rect rect, float baseFactor, float scale);

// The rectangle a data set's picture is drawn in (left and top 0).
Rect pictureRect(const core::DataSetDistribution& d);

// The size label of data set 1 or 2.
std::string sizeLabelText(int dataSet, const core::PositionBox& box, char decimalSeparator);

// The side of the square outline picture of a data set in a tab of the given size: the
// tab's height when the box is at least as tall as the tab's proportions, else its width.
int outlineViewSide(const core::PositionBox& box, int tabWidth, int tabHeight);

}  // namespace app
