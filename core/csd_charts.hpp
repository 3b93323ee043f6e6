#pragma once
// The four CSD charts as series data, with the tables of the lognormal and fractal views.
#include "core/regression.hpp"
#include "core/results_context.hpp"
#include "core/series.hpp"

namespace core {

struct CsdCharts {
  LineSeries semi_log_data, semi_log_line;
  ErrorBarSeries semi_log_errors;
  LineSeries lognormal_data;
  LineSeries fractal_data;
  ErrorBarSeries fractal_errors;
  LineSeries pd_hist_data;

  void clear();
};

// Refills the charts and cdf_res, fractal_res. Throws std::domain_error with the system's
// message when a cumulative fraction leaves (0, 1); what was drawn until then stays.
void DrawCsdCharts(const ResultsContext& r, const RegressionResult& fit, CsdCharts& charts, TextGrid& cdf_res,
                   TextGrid& fractal_res);

// The standard normal deviate z with Phi(z) = p, for 0 < p < 1.
double InverseCumulativeNormal(double p);

}  // namespace core
