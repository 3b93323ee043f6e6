#pragma once
// The series of every chart on the "Results" page.
#include "core/csd_charts.hpp"
#include "core/series.hpp"

namespace app {

struct Charts : core::CsdCharts {
  bool visible = false;  // the four CSD charts are shown after the first drawing
  core::LineSeries modelWidthLength, sampleWidthLength;
  bool widthLengthMarkers = true;  // point markers of the width/length curves (histogram mode)
  core::LineSeries lengthAgainstRatio1, lengthAgainstRatio2;
  core::LineSeries rose;
  bool roseVisible = false;
  double roseRange = 0;  // both axes of the rose run from -R to R

  // Empties every series and hides the charts.
  void clearAll();
};

}  // namespace app
