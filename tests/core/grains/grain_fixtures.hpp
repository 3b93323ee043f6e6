#pragma once
// Label images drawn for the grain tests: shapes painted with the renderer's rule (a pixel
// is the shape's when its centre lies inside it) or rectangles of pixels set by hand.
#include <cmath>

#include "core/grains/label_grid.hpp"
#include "core/grains/shape_raster.hpp"

namespace fixtures {

inline core::LabelGrid emptyGrid(int width, int height) {
  core::LabelGrid grid;
  grid.width = width;
  grid.height = height;
  grid.values.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return grid;
}

inline core::RowSpan painter(core::LabelGrid& grid, uint32_t label) {
  return [&grid, label](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      if (x >= 0 && y >= 0 && x < grid.width && y < grid.height) grid.row(y)[x] = label;
  };
}

// Pixels [x0, x1) x [y0, y1).
inline void fill(core::LabelGrid& grid, int x0, int y0, int x1, int y1, uint32_t label) {
  for (int y = y0; y < y1; ++y) painter(grid, label)(y, x0, x1);
}

// The direction at the angle, counter-clockwise from +X as shown (Y downwards).
inline core::PlanePoint direction(double degrees) {
  const double r = degrees * 3.141592653589793 / 180;
  return {std::cos(r), -std::sin(r)};
}

// A rectangle of length by width centred at c, its long side at the angle.
inline void paintRectangle(core::LabelGrid& grid, core::PlanePoint c, double length, double width, double degrees,
                           uint32_t label) {
  const core::PlanePoint u = direction(degrees), v{-u.y, u.x};
  const double a = length / 2, b = width / 2;
  const core::PlanePoint corners[4] = {{c.x + a * u.x + b * v.x, c.y + a * u.y + b * v.y},
                                       {c.x - a * u.x + b * v.x, c.y - a * u.y + b * v.y},
                                       {c.x - a * u.x - b * v.x, c.y - a * u.y - b * v.y},
                                       {c.x + a * u.x - b * v.x, c.y + a * u.y - b * v.y}};
  core::rasterConvexPolygon(corners, painter(grid, label));
}

}  // namespace fixtures
