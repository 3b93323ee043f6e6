#include "ui/grid_menus.hpp"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "app/grid_editing.hpp"

namespace ui {

namespace {

QAction* addCommand(GridView* view, const QString& caption, QKeySequence shortcut, std::function<void()> command) {
  auto* action = new QAction(caption, view);
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
  }
  QObject::connect(action, &QAction::triggered, view, std::move(command));
  view->addAction(action);
  return action;
}

}  // namespace

void addDataGridCommands(GridView* view, app::MainController& c, const Dispatch& run, int& currentRow) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  core::TextGrid& grid = view->gridModel()->grid();
  // "Copy" copies the selected block of cells.
  addCommand(view, "Copy", QKeySequence::Copy, [view, &c, &grid, run] {
    run([&, view] {
      auto [top, left, bottom, right] = view->selectedBlock();
      c.host.setClipboardText(app::blockText(grid, top, left, bottom, right));
    }, Refresh::Input);
  });
  addCommand(view, "Copy length, width", {}, [&c, &grid, run] { run([&] { c.copy_LWClick(grid); }, Refresh::Input); });
  addCommand(view, "Copy all data", {}, [&c, &grid, run] { run([&] { c.Copyalldata1Click(grid); }, Refresh::Input); });
  addCommand(view, "Paste", QKeySequence::Paste, [view, &c, &grid, run] {
    run([&, view] { c.Paste1Click(grid, view->currentGridRow(), std::max(view->currentGridColumn(), 0)); }, Refresh::Input);
  });
  addCommand(view, "Clear data", {}, [&c, &grid, &currentRow, run] {
    run([&] { c.cleardataClick(grid, currentRow); }, Refresh::Input);
  });
  addCommand(view, "Delete rows", {}, [view, &c, &grid, &currentRow, run] {
    run([&, view] {
      auto [top, bottom] = view->selectedGridRows();
      c.MenuItem1Click(grid, top, bottom, currentRow);
    }, Refresh::Input);
  });
}

void addResultsCopy(GridView* view, app::MainController& c, const Dispatch& run) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  core::TextGrid& grid = view->gridModel()->grid();
  addCommand(view, "Copy", QKeySequence::Copy, [&c, &grid, run] { run([&] { c.copydataClick(grid); }, Refresh::Input); });
}

void bindCurrentRow(GridView* view, int& currentRow) {
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [view, &currentRow](const QModelIndex& index) {
                     if (index.isValid()) currentRow = view->gridModel()->gridRow(index.row());
                   });
  QObject::connect(view->gridModel(), &QAbstractItemModel::modelReset, view, [view, &currentRow] {
    view->setCurrentGridRow(currentRow);
  });
}

void addDeleteKey(GridView* view, app::MainController& c, const Dispatch& run, bool typed) {
  QObject::connect(view, &GridView::deletePressed, view, [view, &c, run, typed] {
    run([&, view] {
      auto [top, left, bottom, right] = view->selectedBlock();
      core::TextGrid& grid = view->gridModel()->grid();
      for (int r = top; r <= bottom; ++r)
        for (int col = std::max(left, 0); col <= right; ++col) grid.set(r, col, {});
      if (typed) c.lengthsSetEditText();
    }, Refresh::Input);
  });
}

}  // namespace ui
