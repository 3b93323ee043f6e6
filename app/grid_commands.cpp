/*
 * Carries out the grid commands by handing the grids to the editing functions and moving text
 * through the session's host. A grid with more than one column follows the outline rules, a
 * one-column grid those of the custom limits. Clearing, deleting and sorting also set the caller's
 * current row, after the grid itself has changed.
 */
#include "app/grid_commands.hpp"

#include <algorithm>

#include "app/grid_editing.hpp"
#include "files/sample_document.hpp"

namespace app {

void GridCommands::copyTable(const TextGrid& grid) { s_.host.setClipboardText(tableText(grid, 0)); }

namespace {

// The custom grid has one column, the outline grids have eight.
bool isOutlineGrid(const TextGrid& grid) { return grid.columns() > 1; }

}  // namespace

// The one-column custom grid has no Length column: its own column decides the last row.
void GridCommands::copyAllData(const TextGrid& grid) {
  s_.host.setClipboardText(tableText(grid, isOutlineGrid(grid) ? files::LengthColumn : 0));
}

void GridCommands::copyLengthsAndWidths(const TextGrid& grid) {
  s_.host.setClipboardText(isOutlineGrid(grid) ? lengthWidthText(grid) : tableText(grid, 0));
}

void GridCommands::paste(TextGrid& grid, int row, int column) {
  BusyCursor busy(s_.host);
  pasteText(grid, row, column, s_.host.clipboardText(), isOutlineGrid(grid));
}

void GridCommands::clearGrid(TextGrid& grid, int& currentRow) {
  if (isOutlineGrid(grid))
    files::emptyOutlineGrid(grid);
  else
    grid.clear(1, 0);
  currentRow = 1;
}

void GridCommands::deleteRows(TextGrid& grid, int topRow, int bottomRow, int& currentRow) {
  app::deleteRows(grid, topRow, bottomRow);
  // The rows below have moved up, so topRow now names the first row after the deleted ones; a
  // selection that includes caption row 0 makes row 1 current.
  currentRow = std::max(topRow, 1);
}

void GridCommands::sortByColumn(TextGrid& grid, int column, int& currentRow) {
  // A refused sort leaves the rows and the current row as they were.
  if (!s_.report(sortOutlineRows(grid, column, s_.decimalSeparator()))) return;
  currentRow = 1;
}

void GridCommands::goToFirstEmptyRow(int dataSet) {
  files::SampleDocument& sample = s_.view.sample;
  InputPageView& input = s_.view.input;
  if (dataSet == 1) input.outlines1Row = firstRowWithoutLength(sample.outlines1);
  else input.outlines2Row = firstRowWithoutLength(sample.outlines2);
}

void GridCommands::loadLastSizeIntervals() { loadSizeIntervals(s_.view.sample.customLimits, s_.calc.lastLimitTexts); }

}  // namespace app
