#include "core/csd_charts.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/number_text.hpp"

namespace core {

void CsdCharts::clear() {
  semi_log_data.clear();
  semi_log_line.clear();
  semi_log_errors.clear();
  lognormal_data.clear();
  fractal_data.clear();
  fractal_errors.clear();
  pd_hist_data.clear();
}

namespace {

bool counts(const ResultsContext& r, int i) { return r.N(i) > 0 && r.isSelected(i); }

void classic(const ResultsContext& r, const RegressionResult& fit, CsdCharts& charts) {
  double xMin = 0, xMax = 0, lowestWhole = 0;
  int counted = 0;
  for (int i = 1; i <= r.B(); ++i) {
    if (!counts(r, i)) {
      charts.semi_log_data.addGap();
      continue;
    }
    double x = r.at(i).midSize * r.scale();
    double y = std::log(r.density(r.N(i), i));
    charts.semi_log_data.add(x, y);
    xMin = counted == 0 ? x : std::min(xMin, x);
    xMax = counted == 0 ? x : std::max(xMax, x);
    lowestWhole = counted == 0 ? std::floor(y) : std::min(lowestWhole, std::floor(y));
    ++counted;
    if (!r.errorVariants) continue;
    ErrorBar bar{x, 0, std::log(r.density(r.Nmax(i), i)), y, y, false};
    if (r.Nmin(i) > 0) {
      bar.low = std::log(r.density(r.Nmin(i), i));
    } else {
      bar.low = lowestWhole;  // no lower limit: reach down to a whole-number level
      bar.red = true;
    }
    charts.semi_log_errors.bars.push_back(bar);
  }
  if (counted >= 3) {
    charts.semi_log_line.add(xMin, fit.a + fit.b * xMin);
    charts.semi_log_line.add(xMax, fit.a + fit.b * xMax);
  }
}

void histogram(const ResultsContext& r, LineSeries& bars) {
  int first = 49;
  for (int i = 1; i <= 49; ++i)
    if (r.isSelected(i)) {
      first = i;
      break;
    }
  auto size = [&](int i) { return r.at(i).upperLimit * r.scale(); };
  bars.add(size(first), 0);
  for (int i = first; i <= r.B(); ++i) {
    bars.add(size(i), 0);
    if (counts(r, i)) {
      float height = std::max(0.0f, static_cast<float>(r.density(r.N(i), i)));
      bars.add(size(i), height);
    } else {
      bars.add(size(i), 0);
    }
  }
  bars.add(size(r.B()), 0);
}

// Returns the total number per volume over all intervals with crystals.
double fractal(const ResultsContext& r, CsdCharts& charts, TextGrid& table) {
  table.clear();
  double cumulative = 0;
  for (int i = 1; i <= r.B(); ++i) {
    double lnSize = std::log(r.at(i).upperLimit * r.scale());
    table.set(i, 0, formatGeneral(lnSize, 3, r.sep));
    if (!(r.N(i) > 0)) continue;
    const bool selected = r.isSelected(i);
    float high = 0, low = 0;
    const bool hasLow = r.Nmin(i) > 0;
    if (r.errorVariants) {
      high = static_cast<float>(std::log(cumulative + r.Nmax(i)));
      if (selected) table.set(i, 2, formatGeneral(high, 3, r.sep));
      if (hasLow) low = static_cast<float>(std::log(cumulative + r.Nmin(i)));
      if (selected) table.set(i, 3, hasLow ? formatGeneral(low, 3, r.sep) : "-Inf");
    }
    cumulative += r.N(i);
    if (!selected) {
      charts.fractal_data.addGap();
      continue;
    }
    double lnCumulative = std::log(cumulative);
    table.set(i, 1, formatGeneral(lnCumulative, 3, r.sep));
    charts.fractal_data.add(lnSize, lnCumulative);
    if (r.errorVariants)
      charts.fractal_errors.bars.push_back(
          {lnSize, hasLow ? low : lnCumulative - 2, high, lnCumulative, lnCumulative, !hasLow});
  }
  return cumulative;
}

void lognormal(const ResultsContext& r, double total, CsdCharts& charts, TextGrid& table) {
  double fraction = 0;
  for (int i = r.B(); i >= 2; --i) {
    double lnSize = std::log(r.at(i).upperLimit * r.scale());
    table.set(i, 0, formatGeneral(lnSize, 3, r.sep));
    if (!(r.N(i) > 0)) continue;
    // Less 1e-6 per interval keeps the fraction below 1.
    fraction += r.N(i) / total - 1.0e-6;
    double z = InverseCumulativeNormal(fraction);
    if (!r.isSelected(i)) {
      charts.lognormal_data.addGap();
      continue;
    }
    charts.lognormal_data.add(lnSize, z);
    table.set(i, 1, formatGeneral(100 * fraction, 3, r.sep));
    table.set(i, 2, formatGeneral(z, 3, r.sep));
  }
}

}  // namespace

void DrawCsdCharts(const ResultsContext& r, const RegressionResult& fit, CsdCharts& charts, TextGrid& cdf_res,
                   TextGrid& fractal_res) {
  charts.clear();
  classic(r, fit, charts);
  histogram(r, charts.pd_hist_data);
  double total = fractal(r, charts, fractal_res);
  cdf_res.clear();
  cdf_res.set(1, 1, " ");
  lognormal(r, total, charts, cdf_res);
}

double InverseCumulativeNormal(double p) {
  static const double a[] = {-39.69683028665376, 220.9460984245205, -275.9285104469687,
                             138.357751867269,   -30.66479806614716, 2.506628277459239};
  static const double b[] = {-54.47609879822406, 161.5858368580409, -155.6989798598866, 66.80131188771972,
                             -13.28068155288572};
  static const double c[] = {-0.007784894002430293, -0.3223964580411365, -2.400758277161838,
                             -2.549732539343734,    4.374664141464968,   2.938163982698783};
  static const double d[] = {0.007784695709041462, 0.3224671290700398, 2.445134137142996, 3.754408661907416};
  constexpr double pLow = 0.02425, pHigh = 0.97575;
  if (!(p > 0 && p < 1)) throw std::domain_error("Inverse Cumulative Norm argument must be in range 0<p<1");
  auto tail = [&](double q) {
    return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
           ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
  };
  if (p < pLow) return tail(std::sqrt(-2 * std::log(p)));
  if (p > pHigh) return -tail(std::sqrt(-2 * std::log(1 - p)));
  double q = p - 0.5, rr = q * q;
  return (((((a[0] * rr + a[1]) * rr + a[2]) * rr + a[3]) * rr + a[4]) * rr + a[5]) * q /
         (((((b[0] * rr + b[1]) * rr + b[2]) * rr + b[3]) * rr + b[4]) * rr + 1);
}

}  // namespace core
