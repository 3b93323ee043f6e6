#pragma once
// The four CSD charts (classic, lognormal, fractal, histogram) as series data, with the
// rows of the lognormal and fractal tables beside them.
#include <optional>
#include <vector>

#include "core/csd_results.hpp"
#include "core/regression.hpp"
#include "core/series.hpp"
#include "core/status.hpp"

namespace core {

struct CsdCharts {
  LineSeries classicPoints, regressionLine;
  ErrorBarSeries classicErrorBars;
  LineSeries lognormalPoints;
  LineSeries fractalPoints;
  ErrorBarSeries fractalErrorBars;
  LineSeries histogramSteps;

  void clear();
};

// A row of the fractal table: the interval's upper limit, and for a selected interval with
// crystals the number per volume of the crystals larger than its lower limit.
struct FractalRow {
  int interval = 0;
  double lnSize = 0;                       // ln of the shown upper limit
  std::optional<double> lnCount;           // ln of that number
  std::optional<float> lnCountHigh;        // from the error bounds
  std::optional<float> lnCountLow;
  bool lowUnbounded = false;               // error bounds exist, but the lower one is 0 or less
};

// A row of the lognormal table: the interval's upper limit, and for a selected interval
// with crystals the share of crystals smaller than it and its normal deviate.
struct LognormalRow {
  int interval = 0;
  double lnSize = 0;
  std::optional<double> cumulativePercent;
  std::optional<double> deviate;
};

struct CsdChartData {
  CsdCharts charts;
  std::vector<FractalRow> fractalRows;      // intervals 1..limitCount
  std::vector<LognormalRow> lognormalRows;  // intervals limitCount down to 2, as far as they were drawn
};

// Fills the charts and the table rows. When a cumulative fraction leaves (0, 1) the
// lognormal part stops with the message; what was drawn until then stays.
Status drawCsdCharts(const CsdResults& results, const RegressionLine& line, CsdChartData& out);

// The standard normal deviate z with Phi(z) = p; refused for p outside 0 < p < 1.
Checked<double> inverseCumulativeNormal(double p);

}  // namespace core
