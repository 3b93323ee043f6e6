/*
 * Converts between grid cells and tab-separated text, and sorts, deletes and fills rows in place.
 * Row 0 holds the captions, so data starts at row 1, and a filled key cell, mostly the Length,
 * tells how far the data reaches. The first empty key cell ends it, even when filled rows follow.
 * Sorting reads and checks every number before it writes the first cell, which is what lets it
 * refuse without leaving a half-sorted grid.
 */
#include "app/grid_editing.hpp"

#include <algorithm>
#include <vector>

#include "files/sample_document.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

constexpr const char* Tab = "\t";
constexpr const char* LineEnd = "\r\n";

}  // namespace

// The caption row passes the same test as the data, so an empty caption in keyColumn gives an
// empty text. With Lengths in rows 1 to 3 and none in row 4, the text has four lines.
std::string tableText(const TextGrid& grid, int keyColumn) {
  std::string text;
  for (int r = 0; r < grid.rows() && !grid.empty(r, keyColumn); ++r) {
    for (int c = 0; c < grid.columns(); ++c) (text += grid.cell(r, c)) += Tab;
    text += LineEnd;
  }
  return text;
}

std::string lengthWidthText(const TextGrid& grid) {
  std::string text;
  for (int r = 0; r < grid.rows() && !grid.empty(r, files::LengthColumn); ++r)
    (((text += grid.cell(r, files::LengthColumn)) += Tab) += grid.cell(r, files::WidthColumn)) += LineEnd;
  return text;
}

// All four bounds are inclusive: top 2 and bottom 4 give three lines, while top greater than
// bottom gives an empty text.
std::string blockText(const TextGrid& grid, int top, int left, int bottom, int right) {
  std::string text;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) (text += grid.cell(r, c)) += Tab;
    text += LineEnd;
  }
  return text;
}

// Example: "1", TAB, "2", CR LF, "3" pasted at row 4, column 1 fills (4, 1), (4, 2) and (5, 1).
void pasteText(TextGrid& grid, int row, int column, std::string_view text, bool growsRows) {
  if (core::isBlank(text)) return;
  int r = row, c = column;
  size_t i = 0;
  while (true) {
    size_t end = text.find_first_of("\t\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    // Growing has to come before the write, since a field without a cell is dropped.
    if (growsRows && r >= 1) files::growOutlineGrid(grid, r);
    grid.set(r, c, text.substr(i, end - i));
    if (end == text.size()) return;
    if (text[end] == '\t') {
      ++c;
      i = end + 1;
      continue;
    }
    // CR LF is one break and steps over two characters; taken singly, the LF would add an empty
    // row after each line.
    i = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    if (i == text.size()) return;  // a final line break writes nothing more
    c = column;
    ++r;
  }
}

core::Status sortOutlineRows(TextGrid& grid, int clickedColumn, char sep) {
  using namespace files;
  using core::formatGeneral;
  // Width, Area, Angle and the centres count when row 1 has them; an Angle column comes
  // with the positions even when the first outline has no angle.
  std::vector<int> numeric = {0, LengthColumn};
  // Row 1 alone decides which optional columns take part; a column left out here is neither
  // checked nor rewritten, so its cells stay where they are.
  for (int c : {WidthColumn, AreaColumn, AngleColumn, XColumn, YColumn})
    if (!grid.empty(1, c) || (c == AngleColumn && !grid.empty(1, XColumn))) numeric.push_back(c);

  int n = 0;
  while (n + 1 < grid.rows() && !grid.empty(n + 1, LengthColumn)) ++n;

  // values[c][k] is the single-precision number of column c in row k + 1.
  std::vector<std::vector<float>> values(NotesColumn);
  for (int c : numeric) {
    values[static_cast<size_t>(c)].resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      const std::string_view text = grid.cell(k + 1, c);
      // -1 marks an empty Angle cell. It is written back as empty, and such rows come first in a
      // sort by Angle.
      float v = -1.0f;
      if (!(c == AngleColumn && text.empty())) {
        auto number = core::readNumber(text, sep);
        // Nothing has been written yet, so returning here leaves the grid unchanged.
        if (!number.ok()) return number.status();
        v = static_cast<float>(*number);
      }
      values[static_cast<size_t>(c)][static_cast<size_t>(k)] = v;
    }
  }
  // A click outside Length to Y and not on column 0 sorts by Length.
  const int keyColumn = clickedColumn >= LengthColumn && clickedColumn <= YColumn ? clickedColumn
                        : clickedColumn == 0                                  ? 0
                                                                              : LengthColumn;
  // An absent key column orders nothing: every key is the same.
  if (values[static_cast<size_t>(keyColumn)].empty()) values[static_cast<size_t>(keyColumn)].resize(static_cast<size_t>(n));
  const std::vector<float>& key = values[static_cast<size_t>(keyColumn)];

  // Stable: rows of equal keys keep their order. The keys are finite or infinite, never
  // "not a number", so they are ordered throughout.
  std::vector<int> order(static_cast<size_t>(n));
  // order[k] is the old place of the row that ends up in place k: the keys 3, 1, 2 give 1, 2, 0.
  for (int k = 0; k < n; ++k) order[static_cast<size_t>(k)] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return key[static_cast<size_t>(a)] < key[static_cast<size_t>(b)]; });

  std::vector<std::string> notes(static_cast<size_t>(n));
  // The notes are copied out first because the loop below overwrites the grid's cells while later
  // rows still need the old ones.
  for (int k = 0; k < n; ++k) notes[static_cast<size_t>(k)] = grid.cell(k + 1, NotesColumn);
  for (int k = 0; k < n; ++k) {
    const int from = order[static_cast<size_t>(k)];
    for (int c : numeric) {
      float v = values[static_cast<size_t>(c)][static_cast<size_t>(from)];
      grid.set(k + 1, c, c == AngleColumn && v < 0 ? std::string() : formatGeneral(v, 6, sep));
    }
    grid.set(k + 1, NotesColumn, notes[static_cast<size_t>(from)]);
  }
  return {};
}

void deleteRows(TextGrid& grid, int top, int bottom) {
  top = std::max(top, 1);
  // The count uses the raised top: rows 0 to 3 become three rows from row 1.
  grid.deleteRows(top, bottom - top + 1);
}

int firstRowWithoutLength(const TextGrid& grid) {
  // The scan stops at the last row, so a full grid returns that row and not one past the end.
  int r = 1;
  while (!grid.empty(r, files::LengthColumn) && r < grid.rows() - 1) ++r;
  return r;
}

void loadSizeIntervals(TextGrid& customLimits, const std::array<std::string, core::SelectableRows>& limits) {
  for (int r = 1; r <= core::SelectableRows; ++r) customLimits.set(r, 0, limits[static_cast<size_t>(r - 1)]);
}

}  // namespace app
