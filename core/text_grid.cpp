#include "core/text_grid.hpp"

#include <charconv>

namespace core {

namespace {

// Where a packed cell begins and ends within its row.
struct PackedCell {
  size_t textBegin;
  size_t end;
};

PackedCell unpack(std::string_view row, size_t at) {
  size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(row[at++]);
    length |= static_cast<size_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) break;
  }
  return {at, at + length};
}

void appendPacked(std::string& out, std::string_view text) {
  char header[(sizeof(size_t) * 8 + 6) / 7];
  size_t length = text.size(), n = 0;
  do {
    const auto low = static_cast<unsigned char>(length & 0x7F);
    length >>= 7;
    header[n++] = static_cast<char>(length ? low | 0x80 : low);
  } while (length);
  out.append(header, n).append(text);
}

// Drops the cells from the given column on, and then the empty cells the row ends with.
void keepCells(std::string& row, int columns) {
  size_t at = 0, kept = 0;
  for (int c = 0; c < columns && at < row.size(); ++c) {
    const PackedCell cell = unpack(row, at);
    if (cell.end > cell.textBegin) kept = cell.end;
    at = cell.end;
  }
  row.resize(kept);
}

}  // namespace

std::string_view TextGrid::cell(int row, int column) const {
  if (!contains(row, column)) return {};
  std::string_view packed = rows_[static_cast<size_t>(row)];
  size_t at = 0;
  for (int c = 0; at < packed.size(); ++c) {
    const PackedCell cell = unpack(packed, at);
    if (c == column) return packed.substr(cell.textBegin, cell.end - cell.textBegin);
    at = cell.end;
  }
  return {};
}

void TextGrid::set(int row, int column, std::string_view text) {
  if (!contains(row, column)) return;
  changing(row, row + 1);
  std::string& packed = rows_[static_cast<size_t>(row)];
  size_t at = 0;
  int c = 0;
  for (; c < column && at < packed.size(); ++c) at = unpack(packed, at).end;
  if (at == packed.size()) {
    // The row ends before the cell: it is empty, and so are the cells before it that the
    // row leaves out.
    if (text.empty()) return;
    if (column > c) packed.append(static_cast<size_t>(column - c), '\0');
    appendPacked(packed, text);
    return;
  }
  const size_t end = unpack(packed, at).end;
  std::string replacement;  // made first: the text may lie in this very row
  appendPacked(replacement, text);
  packed.replace(at, end - at, replacement);
  if (text.empty() && at + 1 == packed.size()) keepCells(packed, column);
}

void TextGrid::clear(int fixedRows, int fixedColumns) {
  changing(fixedRows, rows());
  for (int r = std::max(fixedRows, 0); r < rows(); ++r) keepCells(rows_[static_cast<size_t>(r)], fixedColumns);
}

void TextGrid::clearColumn(int column, int fromRow) {
  for (int r = fromRow; r < rows(); ++r) set(r, column, {});
}

void TextGrid::clearRow(int row, int fromColumn) {
  for (int c = fromColumn; c < columns_; ++c) set(row, c, {});
}

void TextGrid::setRow(int row, const std::vector<std::string>& texts, int fromColumn) {
  for (size_t i = 0; i < texts.size(); ++i) set(row, fromColumn + static_cast<int>(i), texts[i]);
}

void TextGrid::numberRows(int column, int fromRow) {
  fromRow = std::max(fromRow, 0);
  if (column < 0 || column >= columns_ || fromRow >= rows()) return;
  changing(fromRow, rows());
  // A row without cells (as a new grid's rows are) is made at once: the empty cells before
  // the column, and the number's length and digits.
  char packed[64] = {};
  const auto begin = static_cast<size_t>(column);
  const bool direct = begin + 12 <= sizeof packed;
  for (int r = fromRow; r < rows(); ++r) {
    std::string& row = rows_[static_cast<size_t>(r)];
    if (!direct || !row.empty()) {
      set(r, column, std::to_string(r));
      continue;
    }
    char* end = std::to_chars(packed + begin + 1, packed + sizeof packed, r).ptr;
    packed[begin] = static_cast<char>(end - (packed + begin + 1));
    row.append(packed, static_cast<size_t>(end - packed));
  }
}

void TextGrid::deleteRows(int first, int count) {
  if (first < 0 || first >= rows()) return;
  count = std::min(count, rows() - first);
  if (count <= 0) return;
  changing(first, rows());
  const auto begin = rows_.begin() + first;
  rows_.erase(begin, begin + count);
}

void TextGrid::resize(int rows) {
  rows = std::max(rows, 0);
  changing(std::min(rows, this->rows()), std::max(rows, this->rows()));
  rows_.resize(static_cast<size_t>(rows));
  // A grid cut down from many rows gives their room back.
  if (rows_.capacity() > 2 * rows_.size() + 1024) rows_.shrink_to_fit();
}

std::uint64_t TextGrid::fingerprint(int firstColumn, int lastColumn) const {
  const KeptFingerprint& kept = fingerprint_;
  if (kept.revision == revision_ && kept.firstColumn == firstColumn && kept.lastColumn == lastColumn) return kept.value;
  // FNV-1a over the row number and the packed texts of the columns, of every row that
  // holds one of them.
  std::uint64_t value = 14695981039346656037ull;
  auto add = [&value](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  };
  for (int r = 1; r < rows(); ++r) {
    const std::string& packed = rows_[static_cast<size_t>(r)];
    size_t begin = 0;
    int c = 0;
    for (; c < firstColumn && begin < packed.size(); ++c) begin = unpack(packed, begin).end;
    size_t end = begin, filled = begin;  // filled: the end of the range's last nonempty cell
    for (; c <= lastColumn && end < packed.size(); ++c) {
      const PackedCell cell = unpack(packed, end);
      end = cell.end;
      if (cell.end > cell.textBegin) filled = end;
    }
    if (filled == begin) continue;
    const std::string_view range(packed.data() + begin, filled - begin);
    add(&r, sizeof r);
    add(range.data(), range.size());
  }
  fingerprint_ = {revision_, firstColumn, lastColumn, value};
  return value;
}

void TextGrid::resetTo(const TextGrid& original) {
  if (rows() != original.rows() || columns_ != original.columns_) {
    *this = original;
  } else {
    const int first = std::max(changedRows_.first, 0), end = std::min(changedRows_.second, rows());
    for (int r = first; r < end; ++r) rows_[static_cast<size_t>(r)] = original.rows_[static_cast<size_t>(r)];
  }
  changedRows_ = {rows(), 0};
  ++revision_;
}

}  // namespace core
