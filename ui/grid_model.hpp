#pragma once
// A table model over one TextGrid of the window state: the view reads the texts, the
// colours and the hints of the cells from the grid and writes typed edits back into it.
#include <QAbstractTableModel>

#include "app/cell_rules.hpp"
#include "core/text_grid.hpp"

namespace ui {

struct GridLayout {
  app::GridId id;
  bool captionRow = true;     // grid row 0 holds the captions, not data
  bool showCaptions = true;   // the captions are shown as column titles
  bool fixedColumn = false;   // grid column 0 is shown as row titles
  bool editable = false;
  int checkColumn = -1;       // a column of check boxes holding "1" or "0"
};

class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // measurement: the sample's measurement type, which decides the colours of some titles.
  GridModel(core::TextGrid& grid, GridLayout layout, const std::optional<core::MeasurementType>& measurement,
            QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The grid changed underneath: show it again.
  void refresh();
  // The titles of these grid columns name the unit after their caption: "Size Inter (mm)".
  void setTitleUnit(std::vector<int> gridColumns, const QString& unit);

  const GridLayout& layout() const { return layout_; }
  core::TextGrid& grid() { return grid_; }
  int gridRow(int modelRow) const { return modelRow + shown_.first; }
  int gridColumn(int modelColumn) const { return modelColumn + firstColumn(); }
  int modelRow(int gridRow) const { return gridRow - shown_.first; }
  int modelColumn(int gridColumn) const { return gridColumn - firstColumn(); }

 signals:
  void cellEdited(int row, int column);
  void checkToggled(int row, bool checked);

 private:
  int firstRow() const { return layout_.captionRow ? 1 : 0; }
  int firstColumn() const { return layout_.fixedColumn ? 1 : 0; }
  QVariant cellRole(int row, int column, int role) const;

  core::TextGrid& grid_;
  GridLayout layout_;
  const std::optional<core::MeasurementType>& measurement_;
  app::RowSpan shown_;  // the grid rows the view shows
  int shownColumns_;
  std::vector<int> unitColumns_;
  QString unit_;
};

}  // namespace ui
