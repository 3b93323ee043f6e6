#pragma once
// The "Results" page: the interval table CSDData at left and the result pages of graphs1
// at right, all shown from the window state and the calculation state.
#include <QWidget>

#include "app/workbench.hpp"
#include "ui/chart.hpp"
#include "ui/dispatch.hpp"
#include "ui/grid_view.hpp"
#include "ui/outline_view.hpp"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;

namespace ui {

class ResultsPage : public QWidget {
  Q_OBJECT

 public:
  ResultsPage(app::Workbench& workbench, Dispatch run, QWidget* parent = nullptr);
  void refresh();
  // Enables or disables the controls that start an operation.
  void setOperationsEnabled(bool enabled);
  // Shows the page of the random-circle pictures, which is otherwise hidden.
  void showProximityPage();
  // The chart of a graphs1 page, or none.
  QCustomPlot* chartOfPage(app::ResultPage page) const;

  GridView* CSDData;
  QLabel* data_mode;
  QTabWidget* graphs1;
  GridView* ResultsGrid;
  GridView* paramgrid;
  QCheckBox* regline;
  GridView* regress_table;
  GridView* PD_Table;
  GridView* cdf_res;
  GridView* fractal_res;
  GridView* wid_len_table;
  QDoubleSpinBox* smoothing;
  GridView* orient_table;
  GridView* orient_grid;
  GridView* dist_grid;
  QTabWidget* PageControl2;
  QLabel* size_label1;
  QLabel* size_label2;
  OutlineView* simple_view;
  OutlineView* simple_view2;
  QCheckBox* Calc_Prox;
  OutlineView* pos_box;
  OutlineView* pos_box2;

  Chart* semi_log;
  LognormalChart* lognormal;
  Chart* fractal;
  Chart* pd_hist;
  Chart* wl_chart;
  Chart* len_vs_wl;
  Chart* orient_chart;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GridView* table(core::TextGrid& grid, app::GridId id, bool captionRow, int captionLines = 2);
  QWidget* tableAndChart(QWidget* tables, QWidget* chart);
  QWidget* buildClassicPage();
  QWidget* buildShapePage();
  QWidget* buildOrientationPage();
  QWidget* buildDistributionPage();
  QWidget* buildProximityPage();
  void showCharts();
  void PageControl2Resize();
  // Popup_paintbox: "Print" (MenuItem2Click) and "Copy" (MenuItem3Click) on a picture.
  void addPopup_paintbox(OutlineView* view);

  app::Workbench& workbench_;
  app::WindowState& w;
  Dispatch run;
  int proximityPage_ = -1;
  QWidget* ds1Area_ = nullptr;
  QWidget* orientPanel_ = nullptr;
  QCPCurve *semi_log_data_, *semi_log_line_, *semi_log_errors_black_, *semi_log_errors_red_;
  QCPCurve *lognormal_data_, *fractal_data_, *fractal_errors_black_, *fractal_errors_red_, *pd_hist_data_;
  QCPCurve *wl_model_, *wl_sample_, *len_vs_wl_1_, *len_vs_wl_2_, *orient_series_;
};

}  // namespace ui
