/*
 * Gathers the results in small batches and stops at the first NaN or infinity, going from
 * intervals to summary to regression line.
 */
#include "core/finite_results.hpp"

#include <cmath>
#include <initializer_list>

namespace core {

namespace {

bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

bool resultsAreFinite(const CsdResults& r, const CsdSummary& s, const RegressionLine& line) {
  // Intervals count from 1, so a limitCount of 4 checks 1 to 3.
  for (int i = 1; i < r.limitCount(); ++i)
    if (!finite({r.numberPerVolume(i), r.minNumberPerVolume(i), r.maxNumberPerVolume(i), r.interval(i).volumeFraction,
                 r.table().upper[i].volumeFraction}))
      return false;
  if (!finite({s.totalNumber, s.meanSize, s.meanSizeError, s.volumePercent, s.volumePercentError})) return false;
  // An unfitted line passes with its numbers unread, so lacking a regression alone rejects
  // nothing.
  return !line.fitted() || finite({line.intercept, line.slope, line.interceptError, line.slopeError, line.q});
}

}  // namespace core
