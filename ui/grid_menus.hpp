#pragma once
// The context menus and keyboard commands of the grids: the editing menu of the data
// grids (the outline grids and the custom limits) and "Copy" on the frequency data and
// the result tables.
#include "app/workbench.hpp"
#include "ui/dispatch.hpp"
#include "ui/grid_view.hpp"

namespace ui {

// currentRow: the window state's current row of the grid, which the commands move.
void addDataGridCommands(GridView* view, app::Workbench& workbench, const Dispatch& run, int& currentRow);

void addResultsCopy(GridView* view, app::Workbench& workbench, const Dispatch& run);

// Keeps the state's current row in step with the view and the view with the state.
void bindCurrentRow(GridView* view, int& currentRow);

// Delete empties the selected cells of an editable grid; typed: marks the sample changed.
void addDeleteKey(GridView* view, app::Workbench& workbench, const Dispatch& run, bool typed);

}  // namespace ui
