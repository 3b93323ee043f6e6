#include "core/summary_parameters.hpp"

#include <algorithm>
#include <cmath>

#include "core/interval_results.hpp"
#include "core/number_text.hpp"

namespace core {

void fillSummaryParameters(const ResultsContext& r, const TextGrid& ResultsGrid, TextGrid& paramgrid) {
  for (int row = 1; row <= 4; ++row) paramgrid.set(row, 1, {});
  for (int row = 2; row <= 4; ++row) paramgrid.set(row, 2, {});

  const double size = r.scale();
  const double f3 = static_cast<double>(r.f) * r.f * r.f;
  double nTotal = 0, vTotal = 0, vError = 0, sizeSum = 0, sizeSumMax = 0;
  double clMin = 1.0e8, clMax = 0;
  int counted = 0;
  for (int i = 1; i <= std::min(50, r.B() - 1); ++i) {
    const std::string& lnText = ResultsGrid.cell(i, 1);
    if (!r.isSelected(i) || lnText == OverText || lnText.empty()) continue;
    ++counted;
    const SizeInterval& interval = r.at(i);
    nTotal += r.N(i);
    vTotal += interval.volumeFraction * f3;
    sizeSum += interval.midSize * size * r.N(i);
    sizeSumMax += interval.midSize * size * r.Nmax(i);
    vError += f3 * (r.table.upper[static_cast<size_t>(i)].volumeFraction - interval.volumeFraction);
    if (i <= 48 && r.N(i + 1) > 0 && r.isSelected(i + 1)) {
      double lnSlope = std::log(r.density(r.N(i), i)) - std::log(r.density(r.N(i + 1), i + 1));
      double cl = -(interval.midSize - r.at(i + 1).midSize) * size / lnSlope;
      clMax = std::max(clMax, cl);
      clMin = std::min(clMin, cl);
    }
  }

  const char sep = r.sep;
  if (counted > 0) {
    double mean = sizeSum / nTotal;
    int d = DecimalsFor(mean);
    paramgrid.set(3, 1, formatFixed(mean, d, sep));
    if (r.errorVariants) paramgrid.set(3, 2, formatFixed(sizeSumMax / nTotal - mean, d, sep));
    paramgrid.set(1, 1, formatGeneral(nTotal, 3, sep));
  }
  int d = DecimalsFor(100 * vTotal);
  paramgrid.set(2, 1, formatFixed(100 * vTotal, d, sep));
  if (r.errorVariants) paramgrid.set(2, 2, formatFixed(100 * vError, d, sep));
  if (clMax > 0) {
    int dCl = DecimalsFor(100 * clMin) + 1;
    paramgrid.set(4, 1, formatFixed(clMin, dCl, sep));
    paramgrid.set(4, 2, formatFixed(clMax, dCl, sep));
  }
}

namespace {

double windowAreaSum(const DataSet& ds, const SizeWindow& window) {
  double sum = 0;
  for (int r = 1; r <= ds.count; ++r) {
    const OutlineRecord& o = ds.outlines[static_cast<size_t>(r)];
    if (window.contains(o.length)) sum += o.area * 100 / ds.effectiveArea;
  }
  return sum;
}

}  // namespace

std::optional<double> windowAreaPercent(const DataSet& ds1, const DataSet& ds2, const SizeWindow& window) {
  if (!(ds1.effectiveArea > 0)) return std::nullopt;
  double percent = windowAreaSum(ds1, window);
  if (ds2.present && ds2.effectiveArea > 0) percent = (percent + windowAreaSum(ds2, window)) / 2;
  return percent;
}

}  // namespace core
