#pragma once
// The straight-line fit of the classic CSD (ln population density against size), its
// errors and goodness of fit.
#include <functional>
#include <string>
#include <vector>

#include "core/results_context.hpp"

namespace core {

// Slow convergence of the gamma-function helpers is reported here and the fit goes on.
using ConvergenceReport = std::function<void(const std::string&)>;

struct RegressionPoint {
  double x = 0;
  double y = 0;
  double sigma = 0;
};

struct RegressionResult {
  double a = 0, b = 0, sa = 0, sb = 0, q = 0;
};

// The points of the selected intervals as the results table shows them (the regression
// fits the displayed, rounded numbers).
std::vector<RegressionPoint> regressionPoints(const ResultsContext& r, const TextGrid& ResultsGrid, bool errorWeighting);

RegressionResult WeightedRegression(const std::vector<RegressionPoint>& points, bool errorWeighting,
                                    const ConvergenceReport& report);

// Writes regress_table; with no line (b = 0) its values are emptied.
void ShowRegression(const RegressionResult& fit, double volumeFactor, char sep, TextGrid& regress_table);

double IncompleteGammaQ(double a, double x, const ConvergenceReport& report);
double GammaSeries(double a, double x, const ConvergenceReport& report);
double GammaContinuedFraction(double a, double x, const ConvergenceReport& report);
double LogGamma(double x);

}  // namespace core
