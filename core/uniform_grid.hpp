#pragma once
// A uniform grid of square cells over a rectangle, holding point ids by cell, so that
// searches near a point look at a few cells instead of every point.
#include <cstddef>
#include <vector>

namespace core {

class UniformGrid {
 public:
  // About one cell per expected point. Points outside the rectangle go to its edge cells.
  UniformGrid(float left, float top, float width, float height, int expectedPoints);

  void clear();
  // Ids are small non-negative integers (list slots).
  void insert(int id, float x, float y);
  double cellSize() const { return cell_; }
  // The cell a point goes to, numbered row by row.
  int cellOf(float x, float y) const { return row(y) * columns_ + column(x); }
  int cellCount() const { return columns_ * rows_; }

  // Visits every id in the cells that meet the square of half-side reach about (x, y).
  template <class Visit>
  void forEachNear(float x, float y, double reach, Visit&& visit) const {
    const int c0 = column(x - reach), c1 = column(x + reach);
    const int r0 = row(y - reach), r1 = row(y + reach);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) visitCell(c, r, visit);
  }

  // The column and row of the cell a point goes to.
  struct Cell {
    int column = 0, row = 0;
  };
  Cell cellAt(float x, float y) const { return {column(x), row(y)}; }

  // Visits every id in the cells at Chebyshev distance ring from the cell of (x, y)
  // (cellAt(x, y), found once for all the rings of a search).
  // Returns false, visiting nothing, once the ring lies wholly outside the grid.
  // A point in ring k lies at least (k - 1) cell sizes from (x, y).
  template <class Visit>
  bool forEachInRing(Cell centre, int ring, Visit&& visit) const {
    const int c = centre.column, r = centre.row;
    if (c - ring < 0 && c + ring >= columns_ && r - ring < 0 && r + ring >= rows_) return false;
    if (ring == 0) {
      visitCell(c, r, visit);
      return true;
    }
    for (int dc = -ring; dc <= ring; ++dc) {
      visitCell(c + dc, r - ring, visit);
      visitCell(c + dc, r + ring, visit);
    }
    for (int dr = -ring + 1; dr <= ring - 1; ++dr) {
      visitCell(c - ring, r + dr, visit);
      visitCell(c + ring, r + dr, visit);
    }
    return true;
  }

 private:
  int column(double x) const { return indexOf((x - left_) / cell_, columns_); }
  int row(double y) const { return indexOf((y - top_) / cell_, rows_); }
  // Defined here, so that every search of a cell, a point at a time, inlines it whichever
  // files the build compiles together.
  static int indexOf(double scaled, int count) {
    // Below 1 (or not a number) the first, from count - 1 on the last, and in between the
    // whole part, which the conversion takes as floor would.
    if (!(scaled >= 1)) return 0;
    if (scaled >= count - 1) return count - 1;
    return static_cast<int>(scaled);
  }

  template <class Visit>
  void visitCell(int c, int r, Visit& visit) const {
    if (c < 0 || c >= columns_ || r < 0 || r >= rows_) return;
    for (int id = head_[static_cast<std::size_t>(r * columns_ + c)]; id >= 0; id = next_[static_cast<std::size_t>(id)])
      visit(id);
  }

  double left_ = 0, top_ = 0, cell_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<int> head_;  // first id of each cell, -1 when empty
  std::vector<int> next_;  // the next id in the same cell, -1 at the end
};

}  // namespace core
