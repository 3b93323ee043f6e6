#pragma once
// Drawing an exact shape into pixels as a segmenter labels it: a pixel belongs to the shape
// when its centre lies inside it. Used to render synthetic sections into label images.
#include <functional>
#include <span>

#include "core/outline_measures.hpp"

namespace core {

// Calls span(y, x0, x1) for every row y whose pixels [x0, x1) have their centres inside
// the shape, from the top row down. Pixel (x, y) has its centre at (x + 0.5, y + 0.5); Y
// runs downwards. Rows and columns may lie outside any image: the caller clips them.
using RowSpan = std::function<void(int y, int x0, int x1)>;

// A convex polygon, its corners in order either way round.
void rasterConvexPolygon(std::span<const PlanePoint> corners, const RowSpan& span);

// The ellipse with the given centre, semi-axes and the direction of its major axis.
void rasterEllipse(PlanePoint centre, double semiMajor, double semiMinor, PlanePoint majorDirection,
                   const RowSpan& span);

}  // namespace core
