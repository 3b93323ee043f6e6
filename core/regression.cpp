#include "core/regression.hpp"

#include <cmath>

#include "core/interval_results.hpp"
#include "core/number_text.hpp"

namespace core {

namespace {
constexpr int ITMAX = 100;
constexpr double EPS = 3.0e-7;
constexpr double NO_ERROR_SIGMA = 100;  // a point without a lower error limit weighs 1/10000
}  // namespace

std::vector<RegressionPoint> regressionPoints(const ResultsContext& r, const TextGrid& grid, bool errorWeighting) {
  std::vector<RegressionPoint> points;
  for (int row = 1; row <= 50; ++row) {
    const std::string& lnText = grid.cell(row, 1);
    if (!r.isSelected(row) || lnText.empty() || lnText == MinusInfinityText || lnText == OverText) continue;
    auto x = parseNumber(grid.cell(row, 0), r.sep);
    auto y = parseNumber(lnText, r.sep);
    if (!x || !y) continue;
    double sigma = NO_ERROR_SIGMA;
    if (errorWeighting && grid.cell(row, 2) != MinusInfinityText) {
      // Without error columns (frequency data, or DS 2 active) the point keeps sigma 100.
      auto low = parseNumber(grid.cell(row, 2), r.sep);
      auto high = parseNumber(grid.cell(row, 3), r.sep);
      if (low && high) sigma = (*high - *low) / 2;
    }
    points.push_back({*x, *y, sigma});
  }
  return points;
}

RegressionResult WeightedRegression(const std::vector<RegressionPoint>& points, bool weighted, const ConvergenceReport& report) {
  RegressionResult fit;
  const size_t n = points.size();
  if (n < 3) return fit;
  double ss = 0, sx = 0, sy = 0;
  for (const RegressionPoint& p : points) {
    double w = weighted ? 1 / (p.sigma * p.sigma) : 1;
    ss += w;
    sx += w * p.x;
    sy += w * p.y;
  }
  const double sxoss = sx / ss;
  double stt = 0;
  for (const RegressionPoint& p : points) {
    double t = weighted ? (p.x - sxoss) / p.sigma : p.x - sxoss;
    stt += t * t;
    fit.b += weighted ? t * p.y / p.sigma : t * p.y;
  }
  fit.b /= stt;
  fit.a = (sy - sx * fit.b) / ss;
  fit.sa = std::sqrt((1 + sx * sx / (ss * stt)) / ss);
  fit.sb = std::sqrt(1 / stt);
  double chi2 = 0;
  for (const RegressionPoint& p : points) {
    double residual = p.y - fit.a - fit.b * p.x;
    chi2 += weighted ? (residual / p.sigma) * (residual / p.sigma) : residual * residual;
  }
  if (weighted) {
    fit.q = IncompleteGammaQ(0.5 * static_cast<double>(n - 2), 0.5 * chi2, report);
  } else {
    double sdat = std::sqrt(chi2 / static_cast<double>(n - 2));
    fit.sa *= sdat;
    fit.sb *= sdat;
    fit.q = 0;
  }
  return fit;
}

void ShowRegression(const RegressionResult& fit, double volumeFactor, char sep, TextGrid& regress_table) {
  if (fit.b == 0) {
    for (int row = 0; row < 4; ++row) regress_table.clearRow(row, 1);
    return;
  }
  double volume = 600 * volumeFactor * std::exp(fit.a) * std::pow(-1 / fit.b, 4);
  double volumeUpper = 600 * volumeFactor * std::exp(fit.a + fit.sa) * std::pow(-1 / (fit.b + fit.sb), 4);
  regress_table.set(0, 1, formatFixed(fit.a, 2, sep));
  regress_table.set(0, 2, formatFixed(fit.sa, 2, sep));
  int d = DecimalsFor(-fit.b);
  regress_table.set(1, 1, formatFixed(fit.b, d, sep));
  regress_table.set(1, 2, formatFixed(fit.sb, d, sep));
  regress_table.set(2, 1, formatGeneral(volume, 4, sep));
  regress_table.set(2, 2, formatGeneral(volumeUpper - volume, 4, sep));
  regress_table.set(3, 1, formatGeneral(fit.q, 3, sep));
  regress_table.set(3, 2, {});
}

double IncompleteGammaQ(double a, double x, const ConvergenceReport& report) {
  if (x < 0 || a <= 0) report("pause in GAMMQ - invalid arguments");
  if (x < a + 1) return 1 - GammaSeries(a, x, report);
  return GammaContinuedFraction(a, x, report);
}

double GammaSeries(double a, double x, const ConvergenceReport& report) {
  double gln = LogGamma(a);
  if (x <= 0) {
    if (x < 0) report("pause in GSER - x less than 0");
    return 0;
  }
  double ap = a, sum = 1 / a, del = sum;
  bool converged = false;
  for (int n = 1; n <= ITMAX; ++n) {
    ap += 1;
    del *= x / ap;
    sum += del;
    if (std::fabs(del) < std::fabs(sum) * EPS) {
      converged = true;
      break;
    }
  }
  if (!converged) report("pause in GSER - a too large, itmax too small");
  return sum * std::exp(-x + a * std::log(x) - gln);
}

double GammaContinuedFraction(double a, double x, const ConvergenceReport& report) {
  double gln = LogGamma(a);
  double gold = 0, g = 0, a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1;
  bool converged = false;
  for (int n = 1; n <= ITMAX; ++n) {
    double ana = n - a;
    a0 = (a1 + a0 * ana) * fac;
    b0 = (b1 + b0 * ana) * fac;
    double anf = n * fac;
    a1 = x * a0 + anf * a1;
    b1 = x * b0 + anf * b1;
    if (a1 != 0) {
      fac = 1 / a1;
      g = b1 * fac;
      if (std::fabs((g - gold) / g) < EPS) {
        converged = true;
        break;
      }
      gold = g;
    }
  }
  if (!converged) report("pause in GCF - a too large, itmax too small");
  return std::exp(-x + a * std::log(x) - gln) * g;
}

double LogGamma(double xx) {
  static const double c[] = {76.18009173, -86.50532033, 24.01409822, -1.231739516, 0.120858003e-2, -0.536382e-5};
  double x = xx - 1;
  double tmp = x + 5.5;
  tmp = (x + 0.5) * std::log(tmp) - tmp;
  double ser = 1;
  for (double cj : c) {
    x += 1;
    ser += cj / x;
  }
  return tmp + std::log(2.50662827465 * ser);
}

}  // namespace core
