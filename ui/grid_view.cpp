/*
 * Builds a table view over a GridModel it creates, and translates between the view's cells and
 * grid coordinates. The layout sets the offset: with a caption row, model row 0 is grid row 1, and
 * with a title column, model column 0 is grid column 1. Callers ask for the current cell and the
 * selection in grid terms. Delete pressed outside a cell editor leaves as a signal, so the owner
 * decides what it clears.
 */
#include "ui/grid_view.hpp"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

// The model is a child of the view and keeps references to the grid and the measurement, so both
// must outlive the view.
GridView::GridView(core::TextGrid& grid, GridLayout layout, const std::optional<core::MeasurementType>& measurement,
                   QWidget* parent, int captionLines)
    : QTableView(parent), model_(new GridModel(grid, layout, measurement, this)) {
  setModel(model_);
  setMouseTracking(true);  // cell hints follow the pointer into the status bar
  setWordWrap(false);
  setAlternatingRowColors(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  if (layout.editable)
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  else
    setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int line = fontMetrics().height();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(line + 6);
  verticalHeader()->setVisible(layout.fixedColumn);
  verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QHeaderView* titles = horizontalHeader();
  titles->setVisible(layout.captionRow && layout.showCaptions);
  titles->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  // Two caption lines at a font height of 16 pixels give 2 * 16 + 8 = 40.
  titles->setFixedHeight(captionLines * line + 8);
  titles->setHighlightSections(false);
  titles->setMinimumSectionSize(30);
  titles->setStretchLastSection(true);
  titles->setMouseTracking(true);
}

int GridView::currentGridRow() const {
  const QModelIndex i = currentIndex();
  return model_->gridRow(i.isValid() ? i.row() : 0);
}

int GridView::currentGridColumn() const {
  const QModelIndex i = currentIndex();
  return model_->gridColumn(i.isValid() ? i.column() : 0);
}

void GridView::setCurrentGridRow(int row) {
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  // Rows outside the data are pulled to the nearest end: with a caption row, grid row 0 becomes
  // model row -1 and lands on the first data row.
  const QModelIndex target = model_->index(std::clamp(model_->modelRow(row), 0, model_->rowCount() - 1), column);
  if (!target.isValid()) return;
  setCurrentIndex(target);
  scrollTo(target);
}

std::pair<int, int> GridView::selectedGridRows() const {
  auto block = selectedBlock();
  return {block[0], block[2]};
}

std::array<int, 4> GridView::selectedBlock() const {
  const QModelIndexList cells = selectionModel()->selectedIndexes();
  // With nothing selected, the current cell stands in as a block of one.
  if (cells.isEmpty()) {
    const int r = currentGridRow(), c = currentGridColumn();
    return {r, c, r, c};
  }
  int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
  for (const QModelIndex& i : cells) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  return {model_->gridRow(top), model_->gridColumn(left), model_->gridRow(bottom), model_->gridColumn(right)};
}

void GridView::fitHeightToRows() {
  int height = 2 * frameWidth();
  if (!horizontalHeader()->isHidden()) height += horizontalHeader()->height();
  for (int r = 0; r < model_->rowCount(); ++r) height += verticalHeader()->sectionSize(r);
  // The height is fixed for the rows present now; call this again after rows are added.
  setFixedHeight(height + 2);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // While a cell is being edited, Delete stays with the ordinary key handling.
  if (event->key() == Qt::Key_Delete && model_->layout().editable && state() != QAbstractItemView::EditingState) {
    emit deletePressed();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace ui
