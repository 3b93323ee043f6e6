// The commands of the grids' context menus, title clicks and buttons.
#include <algorithm>

#include "app/grid_editing.hpp"
#include "app/main_controller.hpp"
#include "core/intake.hpp"

namespace app {

void MainController::copydataClick(const TextGrid& grid) { host.setClipboardText(tableText(grid, 0)); }

// The one-column custom grid has no Length column: its own column decides the last row.
void MainController::Copyalldata1Click(const TextGrid& grid) {
  host.setClipboardText(tableText(grid, grid.columns() > 1 ? core::ColLength : 0));
}

void MainController::copy_LWClick(const TextGrid& grid) {
  host.setClipboardText(grid.columns() > 1 ? lengthWidthText(grid) : tableText(grid, 0));
}

void MainController::Paste1Click(TextGrid& grid, int row, int column) {
  host.setBusy(true);
  pasteText(grid, row, column, host.clipboardText());
  host.setBusy(false);
}

void MainController::cleardataClick(TextGrid& grid, int& currentRow) {
  grid.clear(1, grid.columns() > 1 ? 1 : 0);
  currentRow = 1;
}

void MainController::MenuItem1Click(TextGrid& grid, int topRow, int bottomRow, int& currentRow) {
  deleteRows(grid, topRow, bottomRow);
  currentRow = std::max(topRow, 1);
}

void MainController::lengthsHeaderClick(TextGrid& grid, int column, int& currentRow) {
  sortOutlineRows(grid, column, w.decimalSeparator);
  currentRow = 1;
}

void MainController::lp1Click() { w.lengthsRow = firstRowWithoutLength(w.lengths); }
void MainController::lp2Click() { w.lengths2Row = firstRowWithoutLength(w.lengths2); }

void MainController::LMDSpeedButton1Click() { loadSizeIntervals(w.custom, calc.lastIntervalCaptions); }

}  // namespace app
