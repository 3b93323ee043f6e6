#pragma once
// Editing commands of the input grids and the clipboard texts of all tables, as plain
// functions over the grid texts.
#include <array>
#include <string>
#include <string_view>

#include "core/interval_selection.hpp"
#include "core/status.hpp"
#include "core/text_grid.hpp"

namespace app {

using core::TextGrid;

// A table as tab-separated text, from the caption row down to the first row whose cell
// in keyColumn is empty: every cell followed by TAB, every row ended by CR LF.
std::string tableText(const TextGrid& grid, int keyColumn);

// The Length and Width columns (rows while the Length cell is filled), "Length", TAB,
// "Width", CR LF first.
std::string lengthWidthText(const TextGrid& grid);

// The cells of a block of the grid, TAB between cells, CR LF after every row.
std::string blockText(const TextGrid& grid, int top, int left, int bottom, int right);

// Writes clipboard text into the grid from (row, column): TAB moves one column right,
// CR, LF or CR LF to the start column of the next row. Fields without a cell are dropped,
// but an outline grid (growsRows) grows by the rows the text reaches below its last one;
// a text of blanks only changes nothing.
void pasteText(TextGrid& grid, int row, int column, std::string_view text, bool growsRows = false);

// Sorts rows 1.. of an outline grid (those with a Length) ascending by the clicked
// column, stable, and writes the present columns back. Refused, with the grid unchanged,
// when a present numeric cell is not a number.
core::Status sortOutlineRows(TextGrid& grid, int clickedColumn, char decimalSeparator);

// Deletes rows top..bottom; the rows below move up. The caption row stays.
void deleteRows(TextGrid& grid, int top, int bottom);

// The first row without a Length, or the grid's last row when every row has one.
int firstRowWithoutLength(const TextGrid& grid);

// Writes the limits of the last calculation into rows 1..50 of the custom limits.
void loadSizeIntervals(TextGrid& customLimits, const std::array<std::string, core::SelectableRows>& limits);

}  // namespace app
