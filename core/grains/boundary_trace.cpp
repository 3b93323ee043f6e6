#include "core/grains/boundary_trace.hpp"

#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// The directions along the edges, each a right turn from the one before (with Y downwards):
// east, south, west, north.
constexpr int StepX[4] = {1, 0, -1, 0};
constexpr int StepY[4] = {0, 1, 0, -1};
// Seen from a corner, the pixels ahead of a direction on its left and on its right.
constexpr int LeftX[4] = {0, 0, -1, -1}, LeftY[4] = {-1, 0, 0, -1};
constexpr int RightX[4] = {0, -1, -1, 0}, RightY[4] = {0, 0, -1, -1};

double tracedPerimeter(const std::vector<int32_t>& sides) {
  int64_t length = 0;
  int corners = 0;
  bool corner = false;
  for (size_t i = 0; i < sides.size(); ++i) {
    length += sides[i];
    const int32_t arriving = sides[i == 0 ? sides.size() - 1 : i - 1];
    corner = arriving > 1 || !corner;
    corners += corner;
  }
  return double(length) - corners * (2 - std::sqrt(2.0));
}

}  // namespace

TracedOutline traceOuterOutline(const LabelGrid& grid, int x, int y, std::vector<int32_t>& sides) {
  const uint32_t value = grid.at(x, y);
  auto inside = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < grid.width && py < grid.height && grid.at(px, py) == value;
  };
  // Clockwise on the screen, the piece on the right, from the top left corner of its top
  // left pixel along that pixel's top edge: the outer outline, which meets that corner once.
  sides.clear();
  int vx = x, vy = y, direction = 0, run = 0;
  int64_t twiceArea = 0;
  do {
    const int nx = vx + StepX[direction], ny = vy + StepY[direction];
    twiceArea += int64_t{vx} * ny - int64_t{nx} * vy;
    vx = nx;
    vy = ny;
    ++run;
    int next = direction;
    if (!inside(vx + RightX[direction], vy + RightY[direction]))
      next = (direction + 1) % 4;
    else if (inside(vx + LeftX[direction], vy + LeftY[direction]))
      next = (direction + 3) % 4;
    if (next != direction) {
      sides.push_back(run);
      run = 0;
      direction = next;
    }
  } while (vx != x || vy != y || direction != 0);
  TracedOutline outline;
  outline.perimeter = tracedPerimeter(sides);
  outline.enclosedPixels = std::llabs(twiceArea) / 2;
  return outline;
}

}  // namespace core
