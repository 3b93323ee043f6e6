/*
 * Changes cells in bulk while recording which rows may differ from the last reset. The row and
 * column writers go through set, which records for them; clear and deleteRow touch cells_ directly
 * and so record their rows themselves.
 */
#include "core/text_grid.hpp"

namespace core {

void TextGrid::clear(int fixedRows, int fixedColumns) {
  changing(fixedRows, rows_);
  for (int r = fixedRows; r < rows_; ++r)
    for (int c = fixedColumns; c < columns_; ++c) cells_[index(r, c)].clear();
}

void TextGrid::clearColumn(int column, int fromRow) {
  for (int r = fromRow; r < rows_; ++r) set(r, column, {});
}

void TextGrid::clearRow(int row, int fromColumn) {
  for (int c = fromColumn; c < columns_; ++c) set(row, c, {});
}

void TextGrid::setRow(int row, const std::vector<std::string>& texts, int fromColumn) {
  for (size_t i = 0; i < texts.size(); ++i) set(row, fromColumn + static_cast<int>(i), texts[i]);
}

void TextGrid::deleteRow(int row) {
  if (row < 0 || row >= rows_) return;
  changing(row, rows_);
  auto first = cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 0));
  cells_.erase(first, first + columns_);
  --rows_;
}

void TextGrid::resetTo(const TextGrid& original) {
  if (rows_ != original.rows_ || columns_ != original.columns_) {
    *this = original;
  } else {
    // After deleteRow the range can still end at the old row count, hence the clamp.
    const int first = std::max(changedRows_.first, 0), end = std::min(changedRows_.second, rows_);
    for (int r = first; r < end; ++r)
      for (int c = 0; c < columns_; ++c) cells_[index(r, c)] = original.cells_[index(r, c)];
  }
  // An empty range: the next min and max take over the new rows exactly.
  changedRows_ = {rows_, 0};
}

}  // namespace core
