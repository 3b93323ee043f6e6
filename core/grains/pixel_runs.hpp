#pragma once
// A picture of labels as runs: the stretches of one value along each row, and the pieces
// they join into. Two runs of one value in neighbouring rows belong to one piece when they
// share a column: pixels are joined across their sides only, never across a corner alone,
// so that two grains touching at a corner stay two.
#include <cstdint>
#include <vector>

#include "core/grains/label_grid.hpp"

namespace core {

// Pixels [x0, x1) of row y, all of one value.
struct PixelRun {
  int32_t y = 0;
  int32_t x0 = 0;
  int32_t x1 = 0;
  uint32_t value = 0;
  int32_t length() const { return x1 - x0; }
};

// Every run of the grid whose value is not 0, row after row, left to right in each row.
std::vector<PixelRun> runsOf(const LabelGrid& grid);

// Every run of the grid's pixels of one value, with that value.
std::vector<PixelRun> runsOfValue(const LabelGrid& grid, uint32_t value);

// The piece of every run, numbered from 0 in the order of each piece's first run (its top
// left pixel): runs of one value that touch along a side are one piece.
struct RunPieces {
  std::vector<uint32_t> pieceOfRun;
  std::vector<uint32_t> firstRun;  // of each piece
  uint32_t count() const { return static_cast<uint32_t>(firstRun.size()); }
};
RunPieces piecesOf(const std::vector<PixelRun>& runs);

}  // namespace core
