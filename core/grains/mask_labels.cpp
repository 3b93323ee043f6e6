/*
 * Turns a mask into labels in two steps. labelMask numbers the pieces of the grain value and
 * paints their runs; shareBoundary then spreads those labels into the boundary pixels, breadth
 * first. The second step needs the first complete, because it copies labels from the grains and
 * takes 0 for a pixel not yet reached.
 */
#include "core/grains/mask_labels.hpp"

#include <vector>

#include "core/grains/pixel_runs.hpp"

namespace core {

namespace {

void shareBoundary(const LabelGrid& mask, uint32_t grainValue, uint32_t boundaryValue, LabelGrid& labels) {
  const int w = mask.width, h = mask.height;
  const auto index = [w](int x, int y) {
    return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
  };
  constexpr int Dx[4] = {-1, 0, 1, 0}, Dy[4] = {0, -1, 0, 1};
  // The boundary pixels beside a grain first, each taking the first grain found beside it;
  // then outwards through the boundary, one step at a time.
  std::vector<size_t> frontier;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (mask.at(x, y) != boundaryValue) continue;
      for (int k = 0; k < 4; ++k) {
        const int nx = x + Dx[k], ny = y + Dy[k];
        // The mask is tested, not the labels, so a boundary pixel labelled earlier in this scan
        // cannot pass its label on yet.
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || mask.at(nx, ny) != grainValue) continue;
        labels.values[index(x, y)] = labels.at(nx, ny);
        frontier.push_back(index(x, y));
        break;
      }
    }
  // The queue grows while it is read, which keeps the pixels in order of distance. In a row
  // labelled 1, three boundary pixels, 2, the outer two take 1 and 2, and the middle one takes 1,
  // queued first.
  for (size_t next = 0; next < frontier.size(); ++next) {
    const size_t at = frontier[next];
    const int x = static_cast<int>(at % static_cast<size_t>(w)), y = static_cast<int>(at / static_cast<size_t>(w));
    for (int k = 0; k < 4; ++k) {
      const int nx = x + Dx[k], ny = y + Dy[k];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const size_t n = index(nx, ny);
      if (mask.values[n] != boundaryValue || labels.values[n] != 0) continue;
      labels.values[n] = labels.values[at];
      frontier.push_back(n);
    }
  }
}

}  // namespace

LabelGrid labelMask(const LabelGrid& mask, uint32_t grainValue, std::optional<uint32_t> boundaryValue) {
  LabelGrid labels;
  labels.width = mask.width;
  labels.height = mask.height;
  labels.values.assign(mask.values.size(), 0);
  const std::vector<PixelRun> runs = runsOfValue(mask, grainValue);
  const RunPieces pieces = piecesOf(runs);
  for (size_t r = 0; r < runs.size(); ++r) {
    uint32_t* row = labels.row(runs[r].y);
    // Pieces count from 0, and 0 is the background here, hence the + 1.
    std::fill(row + runs[r].x0, row + runs[r].x1, pieces.pieceOfRun[r] + 1);
  }
  if (boundaryValue && *boundaryValue != grainValue) shareBoundary(mask, grainValue, *boundaryValue, labels);
  return labels;
}

}  // namespace core
