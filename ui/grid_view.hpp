#pragma once
// A string grid of the window: a table view over a GridModel with fixed titles, hints in
// the status bar, wrapped caption rows and the current cell in grid coordinates.
#include <QTableView>

#include "ui/grid_model.hpp"

namespace ui {

class GridView : public QTableView {
  Q_OBJECT

 public:
  // captionLines: the height of the caption row in lines of text.
  GridView(core::TextGrid& grid, GridLayout layout, const std::optional<core::MeasurementType>& measurement,
           QWidget* parent = nullptr, int captionLines = 1);

  GridModel* gridModel() const { return model_; }

  // The current cell in grid coordinates (row 0 being the caption row).
  int currentGridRow() const;
  int currentGridColumn() const;
  void setCurrentGridRow(int row);
  // The grid rows of the current selection, top and bottom.
  std::pair<int, int> selectedGridRows() const;
  // The block of selected cells, in grid coordinates: top, left, bottom, right.
  std::array<int, 4> selectedBlock() const;

  // Fits the view's height to all its rows (small fixed tables).
  void fitHeightToRows();
  // Each column as wide as its widest cell and its title wrapped onto the caption lines,
  // and the view never narrower than its columns: no number is cut, whatever the window.
  void fitColumnsToContents();

 signals:
  void deletePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  GridModel* model_;
  int captionLines_;
};

}  // namespace ui
