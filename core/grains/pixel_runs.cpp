#include "core/grains/pixel_runs.hpp"

#include <numeric>

namespace core {

namespace {

template <class Keep>
std::vector<PixelRun> collectRuns(const LabelGrid& grid, Keep keep) {
  std::vector<PixelRun> runs;
  for (int y = 0; y < grid.height; ++y) {
    const uint32_t* row = grid.row(y);
    for (int x = 0; x < grid.width;) {
      const uint32_t v = row[x];
      int end = x + 1;
      while (end < grid.width && row[end] == v) ++end;
      if (keep(v)) runs.push_back({y, x, end, v});
      x = end;
    }
  }
  return runs;
}

// Union-find over the runs, each root the run with the smallest index of its set, so that
// a piece's root is its first run.
struct RunSets {
  std::vector<uint32_t> parent;
  explicit RunSets(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0u); }
  uint32_t root(uint32_t r) {
    while (parent[r] != r) {
      parent[r] = parent[parent[r]];
      r = parent[r];
    }
    return r;
  }
  void join(uint32_t a, uint32_t b) {
    a = root(a);
    b = root(b);
    if (a < b)
      parent[b] = a;
    else if (b < a)
      parent[a] = b;
  }
};

}  // namespace

std::vector<PixelRun> runsOf(const LabelGrid& grid) {
  return collectRuns(grid, [](uint32_t v) { return v != 0; });
}

std::vector<PixelRun> runsOfValue(const LabelGrid& grid, uint32_t value) {
  return collectRuns(grid, [value](uint32_t v) { return v == value; });
}

RunPieces piecesOf(const std::vector<PixelRun>& runs) {
  RunSets sets(runs.size());
  // The runs of the row above are [prevStart, prevEnd); a run joins those that share a
  // column with it and have its value. Both rows are in column order, so one sweep finds them.
  size_t prevStart = 0, prevEnd = 0, rowStart = 0, above = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    if (r == 0 || runs[r].y != runs[r - 1].y) {
      const bool adjacent = r > 0 && runs[r].y == runs[r - 1].y + 1;
      prevStart = adjacent ? rowStart : r;
      prevEnd = r;
      rowStart = r;
      above = prevStart;
    }
    while (above < prevEnd && runs[above].x1 <= runs[r].x0) ++above;
    for (size_t a = above; a < prevEnd && runs[a].x0 < runs[r].x1; ++a)
      if (runs[a].value == runs[r].value) sets.join(static_cast<uint32_t>(a), static_cast<uint32_t>(r));
  }
  RunPieces pieces;
  pieces.pieceOfRun.resize(runs.size());
  for (size_t r = 0; r < runs.size(); ++r) {
    const uint32_t root = sets.root(static_cast<uint32_t>(r));
    if (root == r) {
      pieces.pieceOfRun[r] = pieces.count();
      pieces.firstRun.push_back(static_cast<uint32_t>(r));
    } else {
      pieces.pieceOfRun[r] = pieces.pieceOfRun[root];
    }
  }
  return pieces;
}

}  // namespace core
