#include "ui/grid_view.hpp"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <limits>

namespace ui {

GridView::GridView(core::TextGrid& grid, GridLayout layout, const std::optional<core::MeasurementType>& measurement,
                   QWidget* parent, int captionLines)
    : QTableView(parent), model_(new GridModel(grid, layout, measurement, this)), captionLines_(captionLines) {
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

namespace {

// The lines a title takes when wrapped at word boundaries into the given width.
int wrappedLines(const QFontMetrics& metrics, const QStringList& words, int width) {
  int lines = 1;
  QString line;
  for (const QString& word : words) {
    if (metrics.horizontalAdvance(word) > width) return std::numeric_limits<int>::max();
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      ++lines;
      line = word;
    } else {
      line = longer;
    }
  }
  return lines;
}

// The narrowest width at which the title fits on the given lines: one of the widths of its
// runs of words, since wrapping changes only where one of those no longer fits.
int titleWidth(const QFontMetrics& metrics, const QString& title, int lines) {
  // A word of one or two letters stays with the one before it: "DS 1", not "DS" over "1".
  QStringList words;
  for (const QString& word : title.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    if (word.size() <= 2 && !words.isEmpty())
      words.back() += ' ' + word;
    else
      words << word;
  }
  QList<int> widths;
  for (qsizetype first = 0; first < words.size(); ++first)
    for (qsizetype last = first; last < words.size(); ++last)
      widths << metrics.horizontalAdvance(words.mid(first, last - first + 1).join(' '));
  std::sort(widths.begin(), widths.end());
  for (int width : widths)
    if (wrappedLines(metrics, words, width) <= lines) return width;
  return widths.isEmpty() ? 0 : widths.back();
}

}  // namespace

void GridView::fitColumnsToContents() {
  QHeaderView* titles = horizontalHeader();
  // The frame, the row titles and the vertical scroll bar, around the columns.
  int total = 2 * frameWidth();
  if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) total += verticalScrollBar()->sizeHint().width();
  if (!verticalHeader()->isHidden()) total += verticalHeader()->sizeHint().width();
  for (int column = 0; column < model_->columnCount(); ++column) {
    int width = sizeHintForColumn(column);
    if (!titles->isHidden()) {
      // The header's own width for the title on one line tells its margins.
      const QString title = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
      const QFontMetrics metrics = titles->fontMetrics();
      const int margins = titles->sectionSizeHint(column) - metrics.horizontalAdvance(title);
      width = std::max(width, titleWidth(metrics, title, captionLines_) + margins);
    }
    width = std::max(width, titles->minimumSectionSize());
    // The last column takes what room is left over, and is never narrower than this.
    setColumnWidth(column, width);
    total += width;
  }
  setMinimumWidth(total);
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
