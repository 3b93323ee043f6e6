#pragma once
// What the main window shows, as plain data: the sample being edited, the labels of the
// input page, the result tables and chart series, and the toolbar. The desktop view binds
// its widgets to it; the command line reads the result tables from it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/charts.hpp"
#include "core/interval_selection.hpp"
#include "core/text_grid.hpp"
#include "files/sample_document.hpp"

namespace app {

using core::TextGrid;

enum class MainPage { DataInput = 0, Results = 1 };
enum class ResultPage { ClassicCsd = 0, LogNormal, Fractal, Histogram, Shape, Orientation, Distribution };

struct Label {
  std::string caption;
  bool visible = true;
};

// The typed values a Calculate reads, by the control that holds them.
enum class InputField {
  PhaseAbundance,
  VesiclePercent,
  Dimensions,
  BinsPerDecade,
  LinearInterval,
  CustomLimits,
  MeasuredArea1,
  MeasuredArea2,
  Outlines1,
  Outlines2,
  FrequencyArea,
  FrequencyData
};

// A value Calculate could not take: the window selects it after the message, so that the
// user sees which one the message means. Row and column are those of a grid.
struct FieldToFix {
  InputField field;
  int row = 1;
  int column = 1;
  bool operator==(const FieldToFix&) const = default;
};

// The "Data input" page besides the sample's own values.
struct InputPageView {
  Label fabricQuality{"1.0"};
  bool fabricDetailsVisible = false;  // quality and section orientation, for a fabric
  // The current rows of the grids.
  int outlines1Row = 1;
  int outlines2Row = 1;
  int customLimitsRow = 1;
  Label pointCount1{"No points"};
  Label pointCount2{"No points"};
  std::optional<FieldToFix> fieldToFix;  // until the window has selected it
};

// The rows of the interval table that the results use, and its columns.
inline constexpr int IntervalRows = core::SelectableRows;
enum IntervalColumn { NumberColumn = 0, LimitColumn, Count1Column, Count2Column, CorrectionColumn, SelectColumn };

// The tables, labels and charts of the "Results" page.
struct ResultsView {
  ResultsView();

  TextGrid intervalTable{IntervalRows + 1, 6};
  Label selectionScope;  // whether the results are those of all data or of the ticked intervals
  TextGrid resultsTable{IntervalRows + 1, 6};
  int resultsTableRow = 1;
  TextGrid densityTable{IntervalRows + 1, 4};
  TextGrid summaryTable{5, 3};
  TextGrid regressionTable{4, 3};
  bool regressionShown = false;
  TextGrid lognormalTable{IntervalRows + 1, 3};
  TextGrid fractalTable{IntervalRows + 1, 4};
  TextGrid orientationSummary{3, 2};
  TextGrid orientationTable{20, 4};
  TextGrid widthLengthTable{22, 5};
  std::string shapeFit;                    // the model shape against the outlines' ratios
  std::vector<std::string> shapeEstimate;  // the last "Estimate shape" of this calculation
  TextGrid spatialTable{4, 4};
  std::vector<std::string> warnings;  // what the results should not show without a word
  double smoothing = 0.04;
  bool calculateProximity = false;
  // The shape page's curves and scatter are drawn; the command line's reports, which show
  // none of them, leave them uncomputed.
  bool shapeChartsShown = true;
  // The shape page's comparison of the model with the exactly measured sections is shown;
  // a validation, which reads only the corrected intervals, leaves it uncomputed.
  bool shapeFitShown = true;
  Label sizeLabel1{" "}, sizeLabel2{" "};
  bool outlineView1Visible = false, outlineView2Visible = false;
  bool circleView1Visible = false, circleView2Visible = false;
  Charts charts;

  // Writes the captions, labels and row numbers of the tables.
  void layOutTables();
  // The tables and charts as they are before any result, with the options the user chose
  // on the page.
  ResultsView withoutResults() const;
};

struct Toolbar {
  Label newVersion{"New version available", false};
  bool progressVisible = false;
  int progress = 0;
};

struct WindowState {
  WindowState() = default;
  // The window with a sample typed in already.
  explicit WindowState(files::SampleDocument typed) : sample(std::move(typed)) {}

  std::string caption = "Granostereolab";
  MainPage mainPage = MainPage::DataInput;
  ResultPage resultPage = ResultPage::ClassicCsd;
  bool modified = false;  // the sample may differ from the file last opened or saved
  std::string fileName;   // of that file
  std::vector<std::string> recentSamples;  // opened or saved, newest first, for "Open recent"
  files::SampleDocument sample;
  InputPageView input;
  ResultsView results;
  Toolbar toolbar;
};

}  // namespace app
