/*
 * Gives grid views their copy, paste, clear and delete commands and ties a view's current cell to
 * a row number kept by the caller. Each command works on the text grid behind the view's model,
 * inside the caller's run function, and asks for an input refresh. The connections hold references
 * to the grid, the workbench and the row number, so these must outlive the view.
 */
#include "ui/grid_menus.hpp"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "app/grid_editing.hpp"
#include "app/record/out_of_date.hpp"

namespace ui {

namespace {

QAction* addCommand(GridView* view, const QString& caption, QKeySequence shortcut, std::function<void()> command) {
  auto* action = new QAction(caption, view);
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
    // The shortcut works only while this view has the focus, so several grids in one window can
    // each have their own Copy and Paste without the keys becoming ambiguous.
    action->setShortcutContext(Qt::WidgetShortcut);
  }
  // The view is the context, so the connection ends with it.
  QObject::connect(action, &QAction::triggered, view, std::move(command));
  view->addAction(action);
  return action;
}

}  // namespace

void addDataGridCommands(GridView* view, app::Workbench& workbench, const Dispatch& run, int& currentRow) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  core::TextGrid& grid = view->gridModel()->grid();
  app::GridCommands& grids = workbench.grids();
  // "Copy" copies the selected block of cells.
  addCommand(view, "Copy", QKeySequence::Copy, [view, &workbench, &grid, run] {
    run([&, view] {
      // The selection is read when the command runs, not when the menu is built. The order is top,
      // left, bottom, right, the same as blockText takes.
      auto [top, left, bottom, right] = view->selectedBlock();
      workbench.host().setClipboardText(app::blockText(grid, top, left, bottom, right));
    }, Refresh::Input);
  });
  addCommand(view, "Copy length, width", {}, [&grids, &grid, run] {
    run([&] { grids.copyLengthsAndWidths(grid); }, Refresh::Input);
  });
  addCommand(view, "Copy all data", {}, [&grids, &grid, run] { run([&] { grids.copyAllData(grid); }, Refresh::Input); });
  addCommand(view, "Paste", QKeySequence::Paste, [view, &grids, &grid, run] {
    // A negative column, as when no cell is current, is raised to 0, so pasting starts in the
    // first column.
    run([&, view] { grids.paste(grid, view->currentGridRow(), std::max(view->currentGridColumn(), 0)); }, Refresh::Input);
  });
  addCommand(view, "Clear data", {}, [&grids, &grid, &currentRow, run] {
    // currentRow is handed over along with the grid here and in "Delete rows", as the caller's own
    // variable and not a copy.
    run([&] { grids.clearGrid(grid, currentRow); }, Refresh::Input);
  });
  addCommand(view, "Delete rows", {}, [view, &grids, &grid, &currentRow, run] {
    run([&, view] {
      auto [top, bottom] = view->selectedGridRows();
      grids.deleteRows(grid, top, bottom, currentRow);
    }, Refresh::Input);
  });
}

void addResultsCopy(GridView* view, app::Workbench& workbench, const Dispatch& run) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  core::TextGrid& grid = view->gridModel()->grid();
  app::GridCommands& grids = workbench.grids();
  // A table of results older than the form leaves only when the user, told so, wants it to.
  addCommand(view, "Copy", QKeySequence::Copy, [&workbench, &grids, &grid, run] {
    run([&] {
      // The check comes first, and a refusal leaves the clipboard untouched by this command.
      if (app::mayUseResults(workbench.calculation(), workbench.view(), workbench.host(), "Copy")) grids.copyTable(grid);
    }, Refresh::Input);
  });
}

// Keeps currentRow and the view's current cell in step in both directions. Call it after the view
// has its model: setting another model brings a new selection model, which this connection would
// not follow.
void bindCurrentRow(GridView* view, int& currentRow) {
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [view, &currentRow](const QModelIndex& index) {
                     // An invalid index means no current cell; it is ignored so that the
                     // remembered row survives. Rows of the model are translated to rows of the
                     // grid before they are stored.
                     if (index.isValid()) currentRow = view->gridModel()->gridRow(index.row());
                   });
  // A model reset drops the view's current cell, so the remembered row is set again afterwards.
  QObject::connect(view->gridModel(), &QAbstractItemModel::modelReset, view, [view, &currentRow] {
    view->setCurrentGridRow(currentRow);
  });
}

// Empties the selected cells but keeps the rows, unlike "Delete rows". A block of rows 2 to 4 and
// columns 0 to 1 has six cells set to empty text.
void addDeleteKey(GridView* view, app::Workbench& workbench, const Dispatch& run, bool typed) {
  QObject::connect(view, &GridView::deletePressed, view, [view, &workbench, run, typed] {
    run([&, view] {
      auto [top, left, bottom, right] = view->selectedBlock();
      core::TextGrid& grid = view->gridModel()->grid();
      for (int r = top; r <= bottom; ++r)
        for (int col = std::max(left, 0); col <= right; ++col) grid.set(r, col, {});
      // Reported once, after the whole block is empty, so that the handler does not see a
      // half-cleared block. Grids whose contents are not typed in pass false and report nothing.
      if (typed) workbench.inputEvents().sampleEdited();
    }, Refresh::Input);
  });
}

}  // namespace ui
