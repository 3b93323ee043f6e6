/*
 * Turns the selected size intervals into points, puts a least-squares line through them and judges
 * that line. regressionPoints makes the points, fitRegression the line, and regressionVolume reads
 * a volume percent from it. A weighted fit hands its chi-square to incompleteGammaQ, which picks a
 * series or a continued fraction, both scaled through logGamma. Nothing is kept between calls, and
 * an expansion that runs out of iterations is reported and its last value used.
 */
#include "core/regression.hpp"

#include <algorithm>
#include <cmath>

#include "core/number_text.hpp"

namespace core {

namespace {
constexpr int MaxIterations = 100;
constexpr double Tolerance = 3.0e-7;
constexpr double NoErrorSigma = 100;  // a point without a lower error limit weighs 1/10000
// The error bounds are taken as shown, to two decimals. Those of an interval of very many
// crystals can show alike, which would make its weight infinite and the fit not a number:
// they are taken one step of the display apart.
constexpr double ShownBoundsSigma = 0.005;
}  // namespace

std::vector<RegressionPoint> regressionPoints(const CsdResults& r, bool errorWeighting) {
  std::vector<RegressionPoint> points;
  auto lnShown = [&](double numberPerVolume, int i) { return roundedToDecimals(std::log(r.density(numberPerVolume, i)), 2); };
  for (int i = 1; i <= std::min(SelectableRows, r.limitCount() - 1); ++i) {
    // Written as "not greater than 0", the test also drops a number that is not a number, and the
    // logarithm of 0 is never taken for y.
    if (!r.isSelected(i) || !(r.numberPerVolume(i) > 0) || !r.hasSections(i)) continue;
    auto x = roundedToDecimals(r.shownMidSize(i), decimalsFor(r.interval(i).midSize));
    auto y = lnShown(r.numberPerVolume(i), i);
    if (!x || !y) continue;
    double sigma = NoErrorSigma;
    if (errorWeighting && r.hasErrorBounds() && r.minNumberPerVolume(i) > 0) {
      auto low = lnShown(r.minNumberPerVolume(i), i);
      auto high = lnShown(r.maxNumberPerVolume(i), i);
      // Half the distance between the bounds: 1.20 and 1.60 give sigma 0.2, a weight of 25.
      if (low && high) sigma = *high > *low ? (*high - *low) / 2 : ShownBoundsSigma;
    }
    points.push_back({*x, *y, sigma});
  }
  return points;
}

RegressionLine fitRegression(const std::vector<RegressionPoint>& points, bool weighted, const ConvergenceReport& report) {
  RegressionLine fit;
  const size_t n = points.size();
  // The scatter below is divided by n - 2, so two points, which a line meets exactly, come back as
  // not fitted.
  if (n < 3) return fit;
  double ss = 0, sx = 0, sy = 0;
  for (const RegressionPoint& p : points) {
    double w = weighted ? 1 / (p.sigma * p.sigma) : 1;
    ss += w;
    sx += w * p.x;
    sy += w * p.y;
  }
  // Taking x from its weighted mean lets the slope be found before the intercept: (0, 5), (1, 3),
  // (2, 1) unweighted give t = -1, 0, 1, slope -4 / 2 = -2 and intercept (9 + 6) / 3 = 5.
  const double sxoss = sx / ss;
  double stt = 0;
  for (const RegressionPoint& p : points) {
    double t = weighted ? (p.x - sxoss) / p.sigma : p.x - sxoss;
    stt += t * t;
    fit.slope += weighted ? t * p.y / p.sigma : t * p.y;
  }
  fit.slope /= stt;
  fit.intercept = (sy - sx * fit.slope) / ss;
  fit.interceptError = std::sqrt((1 + sx * sx / (ss * stt)) / ss);
  fit.slopeError = std::sqrt(1 / stt);
  double chi2 = 0;
  for (const RegressionPoint& p : points) {
    double residual = p.y - fit.intercept - fit.slope * p.x;
    chi2 += weighted ? (residual / p.sigma) * (residual / p.sigma) : residual * residual;
  }
  if (weighted) {
    fit.q = incompleteGammaQ(0.5 * static_cast<double>(n - 2), 0.5 * chi2, report);
  } else {
    // Without sigmas the errors so far assume a scatter of 1, so the scatter of the residuals
    // scales them. Chi-square then has nothing to be held against, and q stays 0.
    double sdat = std::sqrt(chi2 / static_cast<double>(n - 2));
    fit.interceptError *= sdat;
    fit.slopeError *= sdat;
    fit.q = 0;
  }
  return fit;
}

// Needs a fitted line, since a slope of 0 would be divided by. The upper line is higher and
// flatter: slope -2 with error 0.1 becomes -1.9, which alone makes the volume 1.23 times as large.
RegressionVolume regressionVolume(const RegressionLine& line, double volumeFactor) {
  const double volume = 600 * volumeFactor * std::exp(line.intercept) * std::pow(-1 / line.slope, 4);
  const double volumeUpper = 600 * volumeFactor * std::exp(line.intercept + line.interceptError) *
                             std::pow(-1 / (line.slope + line.slopeError), 4);
  return {volume, volumeUpper - volume};
}

double incompleteGammaQ(double a, double x, const ConvergenceReport& report) {
  if (x < 0 || a <= 0) report("pause in GAMMQ - invalid arguments");
  // The series converges quickly below a + 1 and the fraction above it. Five points give a = 1.5:
  // chi-square 3 (x = 1.5) takes the series, 10 (x = 5) the fraction.
  if (x < a + 1) return 1 - gammaSeries(a, x, report);
  return gammaContinuedFraction(a, x, report);
}

double gammaSeries(double a, double x, const ConvergenceReport& report) {
  double gln = logGamma(a);
  if (x <= 0) {
    if (x < 0) report("pause in GSER - x less than 0");
    return 0;
  }
  double ap = a, sum = 1 / a, del = sum;
  bool converged = false;
  for (int n = 1; n <= MaxIterations; ++n) {
    ap += 1;
    del *= x / ap;
    sum += del;
    if (std::fabs(del) < std::fabs(sum) * Tolerance) {
      converged = true;
      break;
    }
  }
  if (!converged) report("pause in GSER - a too large, itmax too small");
  return sum * std::exp(-x + a * std::log(x) - gln);
}

double gammaContinuedFraction(double a, double x, const ConvergenceReport& report) {
  double gln = logGamma(a);
  double gold = 0, g = 0, a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1;
  bool converged = false;
  for (int n = 1; n <= MaxIterations; ++n) {
    double ana = n - a;
    a0 = (a1 + a0 * ana) * fac;
    b0 = (b1 + b0 * ana) * fac;
    double anf = n * fac;
    a1 = x * a0 + anf * a1;
    b1 = x * b0 + anf * b1;
    if (a1 != 0) {
      // Scaling by 1 / a1 keeps the growing terms from overflowing and leaves their ratio g as it
      // was.
      fac = 1 / a1;
      g = b1 * fac;
      if (std::fabs((g - gold) / g) < Tolerance) {
        converged = true;
        break;
      }
      gold = g;
    }
  }
  if (!converged) report("pause in GCF - a too large, itmax too small");
  return std::exp(-x + a * std::log(x) - gln) * g;
}

// Lanczos' approximation, in logarithms so that a large argument does not overflow. The
// coefficients, the 5.5 and the last factor belong together.
double logGamma(double xx) {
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
