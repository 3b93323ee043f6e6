#pragma once
// The outer outline of one piece of a label image, followed along the pixels' edges: its
// perimeter as ImageJ counts a traced outline, and the area it encloses (the piece with its
// holes filled).
#include <cstdint>
#include <vector>

#include "core/grains/label_grid.hpp"

namespace core {

struct TracedOutline {
  // The length of the edges, less 2 - sqrt(2) for every corner that ImageJ cuts: each
  // corner after an edge longer than one pixel, and every other one along a staircase.
  double perimeter = 0;
  int64_t enclosedPixels = 0;
};

// The outline of the piece whose top left pixel is (x, y): the pixels of its value joined
// to it by their sides. sides is working room, kept between calls.
TracedOutline traceOuterOutline(const LabelGrid& grid, int x, int y, std::vector<int32_t>& sides);

}  // namespace core
