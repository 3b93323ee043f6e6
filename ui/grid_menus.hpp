#pragma once
// The context menus and keyboard commands of the grids: Popupdata on the data grids
// (lengths, lengths2, custom) and PopupMenuresults ("Copy") on freq_data and the results.
#include "app/main_controller.hpp"
#include "ui/dispatch.hpp"
#include "ui/grid_view.hpp"

namespace ui {

// currentRow: the window state's current row of the grid, which the commands move.
void addDataGridCommands(GridView* view, app::MainController& c, const Dispatch& run, int& currentRow);

void addResultsCopy(GridView* view, app::MainController& c, const Dispatch& run);

// Keeps the state's current row in step with the view and the view with the state.
void bindCurrentRow(GridView* view, int& currentRow);

// Delete empties the selected cells of an editable grid; typed: marks the sample changed.
void addDeleteKey(GridView* view, app::MainController& c, const Dispatch& run, bool typed);

}  // namespace ui
