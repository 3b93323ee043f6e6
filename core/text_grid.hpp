#pragma once
// A grid of text cells as the window shows it: rows x columns, row 0 the caption row.
#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

namespace core {

class TextGrid {
 public:
  TextGrid() = default;
  TextGrid(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns)), changedRows_{0, rows} {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }

  // Cells outside the grid read as empty, so a reader can never run past the end.
  const std::string& cell(int row, int column) const {
    static const std::string empty;
    return contains(row, column) ? cells_[index(row, column)] : empty;
  }
  std::string& at(int row, int column) {
    assert(contains(row, column));
    changing(row, row + 1);
    return cells_[index(row, column)];
  }
  // Writes outside the grid are dropped, as a paste drops fields that have no cell.
  void set(int row, int column, std::string text) {
    if (!contains(row, column)) return;
    changing(row, row + 1);
    cells_[index(row, column)] = std::move(text);
  }
  bool empty(int row, int column) const { return cell(row, column).empty(); }

  // Empties every cell below the fixed rows and right of the fixed columns.
  void clear(int fixedRows = 1, int fixedColumns = 0);
  void clearColumn(int column, int fromRow = 1);
  void clearRow(int row, int fromColumn = 0);
  void setRow(int row, const std::vector<std::string>& texts, int fromColumn = 0);
  // Removes a row; the rows below move up and the grid has one row fewer.
  void deleteRow(int row);

  // Makes the grid equal to original, a grid it equalled when it was made or last reset
  // (as two grids laid out the same way do), at the cost of the rows changed since; any
  // other grid is copied whole. Readers fed one input after another start each from a
  // fresh grid this way, where a copy of twenty thousand rows would cost far more.
  void resetTo(const TextGrid& original);

  bool operator==(const TextGrid& other) const {
    return rows_ == other.rows_ && columns_ == other.columns_ && cells_ == other.cells_;
  }

 private:
  size_t index(int row, int column) const { return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column); }
  void changing(int first, int end) {
    changedRows_.first = std::min(changedRows_.first, first);
    changedRows_.second = std::max(changedRows_.second, end);
  }
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::string> cells_;
  std::pair<int, int> changedRows_{0, 0};  // rows [first, second) may differ from the last reset
};

}  // namespace core
