#pragma once
// A grid of text cells as the window shows it: rows x columns, row 0 the caption row.
// The grid grows and shrinks by rows; a row keeps its texts packed in one string, so that
// a million rows of a few short numbers each take a few dozen bytes a row rather than a
// string object a cell.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class TextGrid {
 public:
  TextGrid() = default;
  TextGrid(int rows, int columns)
      : columns_(columns), rows_(static_cast<size_t>(std::max(rows, 0))), changedRows_{0, rows} {}

  int rows() const { return static_cast<int>(rows_.size()); }
  int columns() const { return columns_; }
  bool contains(int row, int column) const { return row >= 0 && row < rows() && column >= 0 && column < columns_; }

  // Cells outside the grid read as empty, so a reader can never run past the end. The
  // text stays valid until the grid changes.
  std::string_view cell(int row, int column) const;
  // Writes outside the grid are dropped, as a paste drops fields that have no cell.
  void set(int row, int column, std::string_view text);
  bool empty(int row, int column) const { return cell(row, column).empty(); }

  // Empties every cell below the fixed rows and right of the fixed columns.
  void clear(int fixedRows = 1, int fixedColumns = 0);
  void clearColumn(int column, int fromRow = 1);
  void clearRow(int row, int fromColumn = 0);
  void setRow(int row, const std::vector<std::string>& texts, int fromColumn = 0);
  // Writes each row's number into the column, from the given row to the last.
  void numberRows(int column, int fromRow = 1);
  // Removes rows; the rows below move up and the grid has that many rows fewer.
  void deleteRows(int first, int count);
  void deleteRow(int row) { deleteRows(row, 1); }
  // Empty rows added at the end, or the last rows dropped, until the grid has `rows`.
  void resize(int rows);

  // Makes the grid equal to original, a grid it equalled when it was made or last reset
  // (as two grids laid out the same way do), at the cost of the rows changed since; any
  // other grid is copied whole. Readers fed one input after another start each from a
  // fresh grid this way, where a copy of twenty thousand rows would cost far more.
  void resetTo(const TextGrid& original);

  bool operator==(const TextGrid& other) const { return columns_ == other.columns_ && rows_ == other.rows_; }

  // A fingerprint of the cells of columns first..last in the rows below the caption row:
  // the same cells give the same fingerprint, however many empty rows follow them. It is
  // kept until the grid changes, so that asking again for an unchanged grid of a million
  // rows costs nothing.
  std::uint64_t fingerprint(int firstColumn, int lastColumn) const;

 private:
  void changing(int first, int end) {
    ++revision_;
    changedRows_.first = std::min(changedRows_.first, first);
    changedRows_.second = std::max(changedRows_.second, end);
  }
  int columns_ = 0;
  // Each row holds its cells in column order, each as its length (seven bits a byte, the
  // high bit set on all bytes but the last) and its text; the empty cells at the end of a
  // row are left out, so that equal rows hold equal strings.
  std::vector<std::string> rows_;
  std::pair<int, int> changedRows_{0, 0};  // rows [first, second) may differ from the last reset
  std::uint64_t revision_ = 0;             // counts the changes
  struct KeptFingerprint {
    std::uint64_t revision = ~std::uint64_t{0};
    int firstColumn = 0, lastColumn = 0;
    std::uint64_t value = 0;
  };
  mutable KeptFingerprint fingerprint_;
};

}  // namespace core
