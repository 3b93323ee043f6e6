/*
 * Reduces a size distribution to totals in one pass over the selected intervals that hold
 * crystals, and separately finds a volume percent from outline areas. The pass only gathers scaled
 * sums and the extremes of the characteristic length; the mean, its error and the percentages are
 * formed after it.
 */
#include "core/summary_parameters.hpp"

#include <algorithm>
#include <cmath>

namespace core {

CsdSummary summarise(const CsdResults& r) {
  CsdSummary summary;
  const double size = r.sizeScale();
  const double f3 = r.volumeScale();
  double volume = 0, volumeError = 0, sizeSum = 0, sizeSumMax = 0;
  double clMin = 1.0e8, clMax = 0;
  for (int i = 1; i <= std::min(SelectableRows, r.limitCount() - 1); ++i) {
    // The negated comparison also drops an interval whose number is NaN, which would otherwise
    // spoil every sum.
    if (!r.isSelected(i) || !(r.numberPerVolume(i) > 0)) continue;
    ++summary.intervalsSummed;
    const SizeInterval& interval = r.interval(i);
    summary.totalNumber += r.numberPerVolume(i);
    volume += interval.volumeFraction * f3;
    sizeSum += interval.midSize * size * r.numberPerVolume(i);
    sizeSumMax += interval.midSize * size * r.maxNumberPerVolume(i);
    volumeError += f3 * (r.table().upper[i].volumeFraction - interval.volumeFraction);
    if (i <= SelectableRows - 2 && r.numberPerVolume(i + 1) > 0 && r.isSelected(i + 1)) {
      const double lnSlope = std::log(r.density(r.numberPerVolume(i), i)) - std::log(r.density(r.numberPerVolume(i + 1), i + 1));
      // With scaled midpoints 2 and 1 and log densities -2 and -1, lnSlope is -1 and the length is
      // 1.
      const double cl = -(interval.midSize - r.interval(i + 1).midSize) * size / lnSlope;
      clMax = std::max(clMax, cl);
      clMin = std::min(clMin, cl);
    }
  }
  if (summary.intervalsSummed > 0) {
    summary.meanSize = sizeSum / summary.totalNumber;
    summary.meanSizeError = sizeSumMax / summary.totalNumber - summary.meanSize;
  }
  summary.volumePercent = 100 * volume;
  summary.volumePercentError = 100 * volumeError;
  // clMax starts at 0, so when no pair gives a positive length both optionals stay empty.
  if (clMax > 0) {
    summary.minCharacteristicLength = clMin;
    summary.maxCharacteristicLength = clMax;
  }
  return summary;
}

namespace {

double windowAreaSum(const DataSet& ds, const SizeWindow& window) {
  double sum = 0;
  for (const OutlineRecord& o : ds.outlines())
    if (window.contains(o.length)) sum += o.area * 100 / ds.effectiveArea;
  return sum;
}

}  // namespace

std::optional<double> windowAreaPercent(const DataSet& ds1, const DataSet& ds2, const SizeWindow& window) {
  if (!(ds1.effectiveArea > 0)) return std::nullopt;
  double percent = windowAreaSum(ds1, window);
  // The mean is unweighted: 10 and 20 percent give 15, however different the two areas are.
  if (ds2.present && ds2.effectiveArea > 0) percent = (percent + windowAreaSum(ds2, window)) / 2;
  return percent;
}

}  // namespace core
