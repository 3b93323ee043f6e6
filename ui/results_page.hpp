#pragma once
// The "Results" page: the interval table at left and the result pages at right, all shown
// from the window state and the calculation state.
#include <QWidget>

#include "app/workbench.hpp"
#include "ui/chart.hpp"
#include "ui/dispatch.hpp"
#include "ui/grid_view.hpp"
#include "ui/outline_view.hpp"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;

namespace ui {

class ResultsPage : public QWidget {
  Q_OBJECT

 public:
  ResultsPage(app::Workbench& workbench, Dispatch run, QWidget* parent = nullptr);
  void refresh();
  // The line that says what has changed on the form since the results shown were made.
  void showOutOfDate();
  // Enables or disables the controls that start an operation.
  void setOperationsEnabled(bool enabled);
  // Shows the page of the random-circle pictures, which is otherwise hidden.
  void showProximityPage();
  // The chart of a result page, or none.
  QCustomPlot* chartOfPage(app::ResultPage page) const;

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
  void showWarnings();
  // Shares the column between the interval table and the warnings as their texts need.
  void fitWarnings();
  void showLengthUnit();
  void showEmptyPageNotes();
  void fitOutlineViews();
  // The context menu of an outline picture: "Print" prints the outline pictures, "Copy"
  // puts this picture on the clipboard.
  void addPictureMenu(OutlineView* view);
  // Asks before results older than the form leave the window.
  bool mayUseResults(const std::string& action);

  app::Workbench& workbench_;
  app::WindowState& w;
  Dispatch run;
  int proximityPage_ = -1;

  // The controls that refresh shows the window state in; Qt owns them.
  GridView* intervalGrid;
  QLabel* selectionScopeLabel;
  QLabel* warningsLabel;
  QLabel* shapeFitLabel;
  QPushButton* estimateShapeButton;
  QLabel* shapeEstimateLabel;
  QScrollArea* warningsArea;
  QSplitter* intervalSplitter;
  QTabWidget* resultTabs;
  GridView* resultsGrid;
  GridView* summaryGrid;
  QCheckBox* regressionCheck;
  GridView* regressionGrid;
  GridView* densityGrid;
  GridView* lognormalGrid;
  GridView* fractalGrid;
  GridView* widthLengthGrid;
  QDoubleSpinBox* smoothingSpin;
  GridView* orientationGrid;
  GridView* orientationSummaryGrid;
  GridView* spatialGrid;
  QLabel* notCalculatedNote;
  QLabel* outOfDateNote;
  QLabel* shapeNote;
  QLabel* orientationNote;
  QLabel* distributionNote;
  QLabel* dataSet2Note;
  QLabel* proximityNote;
  QLabel* sizeLabel1;
  QLabel* sizeLabel2;
  QWidget* outlineArea1_ = nullptr;  // the data set 1 tab's room for its picture
  OutlineView* outlineView1;
  OutlineView* outlineView2;
  QCheckBox* proximityCheck;
  OutlineView* circleView1;
  OutlineView* circleView2;

  Chart* classicChart;
  LognormalChart* lognormalChart;
  Chart* fractalChart;
  Chart* histogramChart;
  Chart* widthLengthChart;
  Chart* lengthRatioChart;
  QWidget* rosePanel_ = nullptr;  // keeps the rose diagram square
  std::vector<QCPAbstractItem*> roseScale_;  // its scale circles and their counts
  Chart* roseChart;
  QCPCurve *classicPoints_, *classicRegression_, *classicErrorsBlack_, *classicErrorsRed_;
  QCPCurve *lognormalPoints_, *fractalPoints_, *fractalErrorsBlack_, *fractalErrorsRed_, *histogramSteps_;
  QCPCurve *modelWidthLength_, *sampleWidthLength_, *lengthAgainstRatio1_, *lengthAgainstRatio2_, *rose_;
};

}  // namespace ui
