#pragma once
// Every control of the main window as plain data: the texts, indices, check states,
// grids, labels and chart series that the desktop view binds to and the command line
// reads. Names are the controls' names.
#include <string>
#include <vector>

#include "core/sample_controls.hpp"
#include "core/csd_charts.hpp"
#include "core/series.hpp"
#include "core/text_grid.hpp"
#include "granostereo/version.hpp"

namespace app {

using core::TextGrid;

inline constexpr const char* program_version = granostereo::ProgramVersion;

// Pages of rawfreq.
enum RawFreqPage { PageRawDS1 = 0, PageRawDS2 = 1, PageFrequency = 2 };
// Pages of PageControl1.
enum MainPage { PageDataInput = 0, PageResults = 1 };
// Pages of graphs1.
enum GraphPage { PageClassic = 0, PageLogNormal, PageFractal, PageHistogram, PageShape, PageOrientation, PageDistribution };

struct Label {
  std::string caption;
  bool visible = true;
};

// The charts of the result pages.
struct Charts : core::CsdCharts {
  bool visible = false;  // the four CSD charts are shown after the first drawing
  core::LineSeries wl_chart_model_series, wl_chart_sample_series;
  bool wl_markers = true;  // point markers of the width/length curves (histogram mode)
  core::LineSeries len_vs_wl_series1, len_vs_wl_Series2;
  core::LineSeries orient_series;
  bool orient_chart_visible = false;
  double orient_range = 0;  // both axes of the rose run from -R to R
};

struct WindowState : core::SampleControls {
  WindowState();

  // Window.
  std::string caption = "Granostereolab";
  int PageControl1 = PageDataInput;
  int graphs1 = PageClassic;
  bool modified = false;
  std::string open_filename;

  // Input data, besides the sample's own controls.
  Label QFVal{"1.0"};
  bool qualityGroupVisible = false;  // GroupBox2
  int lengthsRow = 1;   // current row of lengths
  int lengths2Row = 1;  // current row of lengths2
  int customRow = 1;
  Label Numpoint{"No points"};
  Label numpoint2{"No points"};

  // Results.
  TextGrid CSDData{51, 6};
  Label data_mode{""};
  TextGrid ResultsGrid{51, 6};
  int ResultsGridRow = 1;
  TextGrid PD_Table{51, 4};
  TextGrid paramgrid{5, 3};
  TextGrid regress_table{4, 3};
  bool regline = false;
  TextGrid cdf_res{51, 3};
  TextGrid fractal_res{51, 4};
  TextGrid orient_grid{3, 2};
  TextGrid orient_table{20, 4};
  TextGrid wid_len_table{22, 3};
  TextGrid dist_grid{4, 4};
  double smoothing = 0.04;
  bool Calc_Prox = false;
  Label size_label1{" "}, size_label2{" "};
  bool simple_view_visible = false, simple_view2_visible = false;
  bool pos_box_visible = false, pos_box2_visible = false;
  Charts charts;

  // Toolbar.
  Label avail{"New version available", false};
  bool progressVisible = false;
  int progress = 0;

  // Writes the captions, labels and row numbers of the result grids.
  void layOutResultGrids();
};

}  // namespace app
