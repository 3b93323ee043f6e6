#pragma once
// The commands of the grids' context menus, their title clicks and the buttons beside
// them. The current row of the grid worked on moves with them.
#include "app/window_session.hpp"

namespace app {

class GridCommands {
 public:
  explicit GridCommands(WindowSession& session) : s_(session) {}

  // A table as tab-separated text, to its last filled row.
  void copyTable(const TextGrid& grid);
  // The outline grids down to their last Length; the custom limits down to their last.
  void copyAllData(const TextGrid& grid);
  void copyLengthsAndWidths(const TextGrid& grid);
  void paste(TextGrid& grid, int row, int column);
  void clearGrid(TextGrid& grid, int& currentRow);
  void deleteRows(TextGrid& grid, int topRow, int bottomRow, int& currentRow);
  // A click on a column title of an outline grid.
  void sortByColumn(TextGrid& grid, int column, int& currentRow);
  // The first row of an outline grid without a Length becomes the current row.
  void goToFirstEmptyRow(int dataSet);
  // The interval captions of the last Calculate into the custom limits.
  void loadLastSizeIntervals();

 private:
  WindowSession& s_;
};

}  // namespace app
