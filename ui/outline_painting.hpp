#pragma once
// Draws the outline pictures (app/outline_views.hpp) with any painter: the window's
// pictures, the printer and the pictures put on the clipboard.
#include <QRect>

#include "app/outline_views.hpp"

class QPainter;

namespace ui {

// The rectangle a canvas outlines for (left, top, right, bottom): its edges on the units
// from left to right - 1 and from top to bottom - 1, as the box of a picture of that
// size must be to show all four edges.
QRect canvasRect(app::Rect r);

void paintOutlines(QPainter& p, const app::OutlinePicture& picture);
void paintCircles(QPainter& p, const app::CirclePicture& picture);

}  // namespace ui
