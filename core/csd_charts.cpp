/*
 * Turns the per-interval results into the points of the classic, histogram, fractal and lognormal
 * charts and the rows of the last two's tables. drawCsdCharts empties its output, then one helper
 * per chart appends to it. Interval 1 holds the largest sizes, so fractal accumulates from large
 * to small while lognormal goes the other way. The total summed by fractal is the divisor of
 * lognormal's fractions, which fixes the order of those two calls.
 */
#include "core/csd_charts.hpp"

#include <algorithm>
#include <cmath>

namespace core {

void CsdCharts::clear() {
  classicPoints.clear();
  regressionLine.clear();
  classicErrorBars.clear();
  lognormalPoints.clear();
  fractalPoints.clear();
  fractalErrorBars.clear();
  histogramSteps.clear();
}

namespace {

// Both conditions matter to classic: a number of 0 has no finite logarithm, and a deselected
// interval must not shape the chart.
bool plotted(const CsdResults& r, int i) { return r.numberPerVolume(i) > 0 && r.isSelected(i); }

void classic(const CsdResults& r, const RegressionLine& line, CsdCharts& charts) {
  double xMin = 0, xMax = 0, lowestWhole = 0;
  int counted = 0;
  for (int i = 1; i <= r.limitCount(); ++i) {
    if (!plotted(r, i)) {
      charts.classicPoints.addGap();
      continue;
    }
    double x = r.shownMidSize(i);
    double y = std::log(r.density(r.numberPerVolume(i), i));
    charts.classicPoints.add(x, y);
    // The first point replaces the zeros the extremes start with; otherwise 0 could remain as a
    // limit that no point has.
    xMin = counted == 0 ? x : std::min(xMin, x);
    xMax = counted == 0 ? x : std::max(xMax, x);
    lowestWhole = counted == 0 ? std::floor(y) : std::min(lowestWhole, std::floor(y));
    ++counted;
    if (!r.hasErrorBounds()) continue;
    ErrorBar bar{x, 0, std::log(r.density(r.maxNumberPerVolume(i), i)), y, y, false};
    if (r.minNumberPerVolume(i) > 0) {
      bar.low = std::log(r.density(r.minNumberPerVolume(i), i));
    } else {
      // The level comes from the points met so far, this one included: with ln densities 3.7 and
      // then 2.4, a bar at the second point reaches down to 2.
      bar.low = lowestWhole;  // no lower limit: reach down to a whole-number level
      bar.red = true;
    }
    charts.classicErrorBars.bars.push_back(bar);
  }
  // The line spans only the sizes of plotted points, and fewer than three of them get none.
  if (counted >= 3) {
    charts.regressionLine.add(xMin, line.intercept + line.slope * xMin);
    charts.regressionLine.add(xMax, line.intercept + line.slope * xMax);
  }
}

// The bars start at the first selected row among the first 49 (the 49th when none is).
void histogram(const CsdResults& r, LineSeries& bars) {
  constexpr int lastRowSearched = 49;
  int first = lastRowSearched;
  for (int i = 1; i <= lastRowSearched; ++i)
    if (r.isSelected(i)) {
      first = i;
      break;
    }
  bars.add(r.shownLimit(first), 0);
  for (int i = first; i <= r.limitCount(); ++i) {
    bars.add(r.shownLimit(i), 0);
    if (plotted(r, i)) {
      // The height is a density, so a wide interval is not favoured: 6 crystals per volume over a
      // scaled width of 2 give 3.
      float height = std::max(0.0f, static_cast<float>(r.density(r.numberPerVolume(i), i)));
      bars.add(r.shownLimit(i), height);
    } else {
      bars.add(r.shownLimit(i), 0);
    }
  }
  bars.add(r.shownLimit(r.limitCount()), 0);
}

// Returns the total number per volume over all intervals with crystals.
double fractal(const CsdResults& r, CsdChartData& out) {
  double cumulative = 0;
  for (int i = 1; i <= r.limitCount(); ++i) {
    FractalRow& row = out.fractalRows.emplace_back();
    row.interval = i;
    row.lnSize = std::log(r.shownLimit(i));
    // An empty interval keeps a row with its size alone and, unlike a deselected one, puts no gap
    // in the series.
    if (!(r.numberPerVolume(i) > 0)) continue;
    const bool selected = r.isSelected(i);
    float high = 0, low = 0;
    const bool hasLow = r.minNumberPerVolume(i) > 0;
    if (r.hasErrorBounds()) {
      // Taken before this interval is added, so only its own error counts and the larger sizes
      // enter at their central values. With 10 so far and 5 (3 to 8) here, the logarithms are of
      // 13, 15 and 18.
      high = static_cast<float>(std::log(cumulative + r.maxNumberPerVolume(i)));
      if (hasLow) low = static_cast<float>(std::log(cumulative + r.minNumberPerVolume(i)));
      if (selected) {
        row.lnCountHigh = high;
        if (hasLow) row.lnCountLow = low;
        row.lowUnbounded = !hasLow;
      }
    }
    // Deselected intervals still count towards the sum, since it covers all larger crystals
    // whether shown or not.
    cumulative += r.numberPerVolume(i);
    if (!selected) {
      out.charts.fractalPoints.addGap();
      continue;
    }
    const double lnCumulative = std::log(cumulative);
    row.lnCount = lnCumulative;
    out.charts.fractalPoints.add(row.lnSize, lnCumulative);
    if (r.hasErrorBounds())
      out.charts.fractalErrorBars.bars.push_back(
          {row.lnSize, hasLow ? low : lnCumulative - 2, high, lnCumulative, lnCumulative, !hasLow});
  }
  return cumulative;
}

Status lognormal(const CsdResults& r, double total, CsdChartData& out) {
  double fraction = 0;
  // Interval 1 is left out because adding it would bring the fraction to about 1, where the
  // deviate is infinite.
  for (int i = r.limitCount(); i >= 2; --i) {
    LognormalRow& row = out.lognormalRows.emplace_back();
    row.interval = i;
    row.lnSize = std::log(r.shownLimit(i));
    if (!(r.numberPerVolume(i) > 0)) continue;
    // Less 1e-6 per interval keeps the fraction below 1.
    fraction += r.numberPerVolume(i) / total - 1.0e-6;
    Checked<double> z = inverseCumulativeNormal(fraction);
    // This comes before the selection test, so a deselected interval can also end the series; its
    // row then holds only the interval and size.
    if (!z.ok()) return z.status();
    if (!r.isSelected(i)) {
      out.charts.lognormalPoints.addGap();
      continue;
    }
    out.charts.lognormalPoints.add(row.lnSize, *z);
    row.cumulativePercent = 100 * fraction;
    row.deviate = *z;
  }
  return {};
}

}  // namespace

Status drawCsdCharts(const CsdResults& r, const RegressionLine& line, CsdChartData& out) {
  out.charts.clear();
  out.fractalRows.clear();
  out.lognormalRows.clear();
  classic(r, line, out.charts);
  histogram(r, out.charts.histogramSteps);
  // If no interval has crystals the total is 0, but lognormal then skips every row before dividing
  // by it.
  const double total = fractal(r, out);
  return lognormal(r, total, out);
}

Checked<double> inverseCumulativeNormal(double p) {
  // Coefficients of rational approximations, highest power first: a over b serves the middle
  // range, c over d both tails.
  static const double a[] = {-39.69683028665376, 220.9460984245205, -275.9285104469687,
                             138.357751867269,   -30.66479806614716, 2.506628277459239};
  static const double b[] = {-54.47609879822406, 161.5858368580409, -155.6989798598866, 66.80131188771972,
                             -13.28068155288572};
  static const double c[] = {-0.007784894002430293, -0.3223964580411365, -2.400758277161838,
                             -2.549732539343734,    4.374664141464968,   2.938163982698783};
  static const double d[] = {0.007784695709041462, 0.3224671290700398, 2.445134137142996, 3.754408661907416};
  constexpr double pLow = 0.02425, pHigh = 0.97575;
  // Written as a negation so that NaN is refused too.
  if (!(p > 0 && p < 1)) return Status::error("Inverse Cumulative Norm argument must be in range 0<p<1");
  auto tail = [&](double q) {
    return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
           ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
  };
  if (p < pLow) return tail(std::sqrt(-2 * std::log(p)));
  // The upper tail mirrors the lower one by symmetry: p = 0.99 gives minus the result for 0.01.
  if (p > pHigh) return -tail(std::sqrt(-2 * std::log(1 - p)));
  double q = p - 0.5, rr = q * q;
  return (((((a[0] * rr + a[1]) * rr + a[2]) * rr + a[3]) * rr + a[4]) * rr + a[5]) * q /
         (((((b[0] * rr + b[1]) * rr + b[2]) * rr + b[3]) * rr + b[4]) * rr + 1);
}

}  // namespace core
