/*
 * Translates between the cells of a TextGrid and the rows and columns a Qt view asks for. Model
 * indexes are shifted past the caption row and the fixed column before the grid is read or
 * written. Texts, colours and hints are fetched anew on request; of the grid's shape the model
 * keeps just the shown row span and the column count. Edits from the view pass through setData,
 * which writes the grid and then emits its signals, while a grid changed directly needs a call to
 * refresh before the view learns of it.
 */
#include "ui/grid_model.hpp"

#include <QColor>

#include <algorithm>

namespace ui {

namespace {

QColor toColor(app::Rgb c) { return QColor(c.red, c.green, c.blue); }

QString toText(std::string_view cell) { return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())); }

}  // namespace

// The grid and the measurement type are held by reference and must outlive the model. Computing
// shown_ calls firstRow(), which reads layout_, so layout_ has to stay declared before shown_.
GridModel::GridModel(core::TextGrid& grid, GridLayout layout, const std::optional<core::MeasurementType>& measurement,
                     QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), layout_(layout), measurement_(measurement),
      shown_(app::shownRows(layout.id, grid, firstRow())), shownColumns_(grid.columns()) {}

// The span's end is exclusive: grid rows 1 to 5 give 4 rows. A valid parent gives 0 because table
// cells have no children.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_.end - shown_.first; }

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.columns() - firstColumn();
}

// Text, colours and hints of a grid cell (the captions included).
QVariant GridModel::cellRole(int row, int column, int role) const {
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // The check box stands in for the "1" or "0", so the cell shows no text beside it; the
      // column's caption still does.
      if (column == layout_.checkColumn && row >= firstRow()) return {};
      return toText(grid_.cell(row, column));
    case Qt::BackgroundRole:
      if (auto c = app::cellStyle(layout_.id, grid_, row, column, measurement_).background) return toColor(*c);
      return {};
    case Qt::ForegroundRole:
      if (auto c = app::cellStyle(layout_.id, grid_, row, column, measurement_).text) return toColor(*c);
      return {};
    case Qt::ToolTipRole:
    case Qt::StatusTipRole: {
      const std::string hint = app::cellHint(layout_.id, grid_, row, column);
      if (hint.empty()) return {};
      app::HintParts parts = app::splitHint(hint);
      return QString::fromStdString(role == Qt::ToolTipRole ? parts.tooltip : parts.statusLine);
    }
    case Qt::TextAlignmentRole:
      return row == 0 && layout_.captionRow ? QVariant(Qt::AlignCenter | Qt::TextWordWrap) : QVariant();
    default:
      return {};
  }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = gridRow(index.row()), column = gridColumn(index.column());
  if (role == Qt::CheckStateRole && column == layout_.checkColumn) {
    if (!app::holdsCheckBox(layout_.id, grid_, row)) return {};
    return grid_.cell(row, column) == "1" ? Qt::Checked : Qt::Unchecked;
  }
  return cellRole(row, column, role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (!layout_.captionRow) return {};
    // unitColumns_ holds grid columns, so the section is converted before the search.
    const int column = gridColumn(section);
    if (role == Qt::DisplayRole && std::find(unitColumns_.begin(), unitColumns_.end(), column) != unitColumns_.end())
      return toText(grid_.cell(0, column)) + " (" + unit_ + ")";
    return cellRole(0, column, role);
  }
  if (!layout_.fixedColumn) return {};
  return role == Qt::DisplayRole ? QVariant(toText(grid_.cell(gridRow(section), 0))) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Cells of the check column are toggled, never typed into, even when the layout is editable.
  if (gridColumn(index.column()) == layout_.checkColumn)
    return app::holdsCheckBox(layout_.id, grid_, gridRow(index.row())) ? f | Qt::ItemIsUserCheckable : f;
  return layout_.editable ? f | Qt::ItemIsEditable : f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  const int row = gridRow(index.row()), column = gridColumn(index.column());
  if (role == Qt::CheckStateRole && column == layout_.checkColumn) {
    if (!app::holdsCheckBox(layout_.id, grid_, row)) return false;
    const bool checked = value.toInt() == Qt::Checked;
    grid_.set(row, column, checked ? "1" : "0");
    emit dataChanged(index, index);
    emit checkToggled(row, checked);
    return true;
  }
  if (role != Qt::EditRole || !layout_.editable) return false;
  const std::string text = value.toString().toStdString();
  // An unchanged text stops here, so closing an editor without a change does not count as an edit.
  if (grid_.cell(row, column) == text) return false;
  grid_.set(row, column, text);
  // Colours of other cells of the row may follow from this one.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  emit cellEdited(row, column);
  return true;
}

void GridModel::setTitleUnit(std::vector<int> gridColumns, const QString& unit) {
  if (gridColumns == unitColumns_ && unit == unit_) return;
  unitColumns_ = std::move(gridColumns);
  unit_ = unit;
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// A reset makes the view drop its selection and current cell, so it is kept for a changed row span
// or column count. With the same shape, change signals are enough to have everything read again.
void GridModel::refresh() {
  const app::RowSpan shown = app::shownRows(layout_.id, grid_, firstRow());
  if (shown != shown_ || grid_.columns() != shownColumns_) {
    beginResetModel();
    // The new shape is stored only between the begin and end calls, as Qt requires of a model that
    // resets.
    shown_ = shown;
    shownColumns_ = grid_.columns();
    endResetModel();
    return;
  }
  // An empty model has no corner cells to name in the signal.
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (layout_.fixedColumn) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

}  // namespace ui
