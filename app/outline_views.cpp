/*
 * Converts outline and circle positions into integer device coordinates. A position is taken
 * relative to the minimum corner of the data set's box, multiplied by baseFactor * scale and
 * shifted to the target rectangle's corner. Ellipses are first built axis-parallel as Bezier
 * points and then rotated. No state is kept between calls, so callers choose screen or paper
 * purely by the rectangle and the factors they pass.
 */
#include "app/outline_views.hpp"

#include <cmath>

#include "core/number_text.hpp"

namespace app {

namespace {

int roundInt(double v) { return static_cast<int>(core::roundHalfEven(v)); }

// The box's right and bottom edges scaled to the picture; left and top stay.
Rect scaledBox(Rect rect, float baseFactor) {
  // The edges are multiplied as coordinates, not as a width and height. With left and top 0, as
  // pictureRect gives, this scales the size; with factor 1 an offset rectangle stays as it is.
  return {rect.left, rect.top, roundInt(static_cast<float>(rect.right) * baseFactor),
          roundInt(static_cast<float>(rect.bottom) * baseFactor)};
}

}  // namespace

// Since y grows downwards, a positive rotation looks clockwise: at a quarter turn, a point 10 to
// the right of the centre moves to 10 below it.
void rotatePoints(BezierOutline& points, Point centre, float rotation) {
  const float c = std::cos(rotation);
  const float s = std::sin(rotation);
  for (Point& p : points) {
    // Both offsets are taken before p is overwritten, because each new coordinate needs the old x
    // and y.
    const int dx = p.x - centre.x;
    const int dy = p.y - centre.y;
    p = {roundInt(static_cast<float>(dx) * c - static_cast<float>(dy) * s) + centre.x,
         roundInt(static_cast<float>(dy) * c + static_cast<float>(dx) * s) + centre.y};
  }
}

BezierOutline rotatedEllipse(Rect rect, int angle) {
  // An ellipse looks the same after a half turn, so turning by 180 - angle equals turning by
  // -angle, which is counter-clockwise on the screen. Angle 30 gives 150; angle 330 gives -150 and
  // then 210.
  int r = 180 - angle % 360;
  if (r < 0) r += 360;
  const float rotation = static_cast<float>(r * 3.141592653589793 / 180);
  // The right and bottom edges lie just outside the ellipse: a rectangle from 0 to 101 is spanned
  // by points from 0 to 100, with the middle at 50.
  const int left = rect.left, top = rect.top, right = rect.right - 1, bottom = rect.bottom - 1;
  const int midX = (left + right) / 2;
  const int midY = (top + bottom) / 2;
  // A quarter arc needs control points about 0.5523 of a semi-axis from its ends. The factor is
  // half of that because it multiplies the full axis: a width of 100 gives an offset of 28.
  constexpr float kappa = 0.2761423587799072f;
  const int offX = roundInt(static_cast<float>(right - left) * kappa);
  const int offY = roundInt(static_cast<float>(bottom - top) * kappa);
  BezierOutline points = {{{left, midY},
                           {left, midY - offY},
                           {midX - offX, top},
                           {midX, top},
                           {midX + offX, top},
                           {right, midY - offY},
                           {right, midY},
                           {right, midY + offY},
                           {midX + offX, bottom},
                           {midX, bottom},
                           {midX - offX, bottom},
                           {left, midY + offY},
                           {left, midY}}};
  // The first and last points are equal and are rounded alike, so the curve stays closed.
  rotatePoints(points, {midX, midY}, rotation);
  return points;
}

OutlinePicture outlinePicture(const core::DataSetDistribution& d, const core::SizeWindow& window, Rect rect,
                            float baseFactor, float scale) {
  OutlinePicture picture{scaledBox(rect, baseFactor), {}};
  const float f = baseFactor * scale;
  const core::PositionBox& box = d.box;
  for (const core::OutlinePosition& o : d.keptOutlines) {
    // Both limits are exclusive: an outline exactly as long as a limit is left out.
    if (!(window.lower < o.length && o.length < window.upper)) continue;
    // The position is the centre, with the length laid along x until the rotation. For minX 2, x
    // 5, length 4 and f 10, the ellipse runs from 10 to 50 right of rect.left.
    const Rect ellipse{rect.left + roundInt((o.x - o.length / 2 - box.minX) * f),
                       rect.top + roundInt((o.y - o.width / 2 - box.minY) * f),
                       rect.left + roundInt((o.x + o.length / 2 - box.minX) * f),
                       rect.top + roundInt((o.y + o.width / 2 - box.minY) * f)};
    picture.outlines.push_back(rotatedEllipse(ellipse, roundInt(o.angle)));
  }
  return picture;
}

CirclePicture circlePicture(const core::DataSetDistribution& d, Rect rect, float baseFactor, float scale) {
  const Rect box = scaledBox(rect, baseFactor);
  CirclePicture picture;
  // The red box shares the frame's top-left corner, and areaScale shortens both sides: a frame 400
  // wide with areaScale 0.5 gives a red box 200 wide.
  picture.redBox = {box.left, box.top, box.left + roundInt(static_cast<float>(box.right - box.left) * d.areaScale),
                    box.top + roundInt(static_cast<float>(box.bottom - box.top) * d.areaScale)};
  picture.frame = box;
  const float f = baseFactor * scale;
  const core::PositionBox& b = d.box;
  for (const core::EquivalentCircle& c : d.circles) {
    // An outline without area has no circle to draw.
    if (c.radius == 0) continue;
    picture.circles.push_back({box.left + roundInt((c.x - c.radius - b.minX) * f),
                               box.top + roundInt((c.y - c.radius - b.minY) * f),
                               box.left + roundInt((c.x + c.radius - b.minX) * f),
                               box.top + roundInt((c.y + c.radius - b.minY) * f)});
  }
  return picture;
}

Rect pictureRect(const core::DataSetDistribution& d) {
  const core::PositionBox& b = d.box;
  return {0, 0, roundInt((b.maxX - b.minX) * d.drawScale), roundInt((b.maxY - b.minY) * d.drawScale)};
}

std::string sizeLabelText(int dataSet, const core::PositionBox& box, char sep) {
  const std::string width = core::formatFixed(box.maxX - box.minX, 4, sep);
  const std::string height = core::formatFixed(box.maxY - box.minY, 4, sep);
  if (dataSet == 1) return "Dimensions estimated from outline data. Width = " + width + " Height = " + height;
  return "Dimensions estimated from outline data: width = " + width + " height = " + height;
}

int outlineViewSide(const core::PositionBox& box, int tabWidth, int tabHeight) {
  // Sides are rounded to whole units, and long long keeps the products from overflowing int. In a
  // tab of 400 by 300, a box 10 wide and 6 high compares 2400 with 3000 and gets the width, 400; a
  // box 8 by 6 ties at 2400 and gets the height, 300.
  const long long w = roundInt(box.maxX - box.minX);
  const long long h = roundInt(box.maxY - box.minY);
  // h / w >= tabHeight / tabWidth, multiplied out so that a box narrower than half a
  // unit (w = 0) counts as tall instead of dividing by zero.
  return h * tabWidth >= tabHeight * w ? tabHeight : tabWidth;
}

}  // namespace app
