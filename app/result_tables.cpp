/*
 * Formats typed results as text into the grids of the results page. Each function clears or
 * overwrites the cells it owns before filling them, so that a value missing this time does not
 * leave an old one standing. The interval table is shared: showIntervalCounts empties and fills
 * it, after which showSelection and showIntervalResults add their own columns.
 */
#include "app/result_tables.hpp"

#include <algorithm>
#include <cmath>

#include "app/window_state.hpp"
#include "core/number_text.hpp"

namespace app {

using core::formatFixed;
using core::formatGeneral;

void clearIntervalTable(TextGrid& intervalTable) { intervalTable.clear(1, 1); }

// Clearing also wipes the correction factors and the Select column, so this has to run before
// showSelection and showIntervalResults. Each limit gets its decimals from its own size.
void showIntervalCounts(const core::IntervalTable& table, bool secondDataSet, char sep, TextGrid& intervalTable) {
  intervalTable.clear(1, 1);
  for (int i = 1; i <= table.limitCount; ++i) {
    const core::SizeInterval& interval = table.at(i);
    intervalTable.set(i, LimitColumn, formatFixed(interval.upperLimit, core::decimalsFor(interval.upperLimit), sep));
    intervalTable.set(i, Count1Column, formatFixed(interval.countDS1, 0, sep));
    if (secondDataSet) intervalTable.set(i, Count2Column, formatFixed(interval.countDS2, 0, sep));
  }
}

// Writes all the rows, also those past the last limit, so that no box is left without a 0 or 1.
void showSelection(const core::IntervalSelection& selection, TextGrid& intervalTable) {
  for (int row = 1; row <= IntervalRows; ++row) showSelected(row, selection[row], intervalTable);
}

void showSelected(int row, bool selected, TextGrid& intervalTable) {
  intervalTable.set(row, SelectColumn, selected ? "1" : "0");
}

// Every interval shows its mid size, but only selected ones show results. The correction column
// belongs to the interval table, which is not cleared here.
void showIntervalResults(const core::CsdResults& r, char sep, TextGrid& resultsTable, TextGrid& intervalTable,
                         TextGrid& densityTable) {
  resultsTable.clear();
  auto lnDensity = [&](double numberPerVolume, int i) { return formatFixed(std::log(r.density(numberPerVolume, i)), 2, sep); };
  for (int i = 1; i <= r.limitCount() - 1; ++i) {
    const core::SizeInterval& interval = r.interval(i);
    resultsTable.set(i, 0, formatFixed(r.shownMidSize(i), core::decimalsFor(interval.midSize), sep));
    if (!r.isSelected(i)) continue;
    const double n = r.numberPerVolume(i);
    if (n > 0) {
      // A positive number without sections has no density to show: it gets the minus infinity
      // marker, and its correction factor and number stay empty.
      if (r.hasSections(i)) {
        resultsTable.set(i, 1, lnDensity(n, i));
        intervalTable.set(i, CorrectionColumn, formatFixed(interval.correctionFactor, 2, sep));
        resultsTable.set(i, 4, formatGeneral(n, 3, sep));
      } else {
        resultsTable.set(i, 1, MinusInfinityText);
      }
      // The volume percent is cut to its first five characters.
      resultsTable.set(i, 5, formatFixed(100 * interval.volumeFraction * r.volumeScale(), 4, sep).substr(0, 5));
      // A lower bound that is not positive has no logarithm and shows the marker, while the upper
      // bound is still written as a number.
      if (r.hasErrorBounds()) {
        resultsTable.set(i, 3, lnDensity(r.maxNumberPerVolume(i), i));
        resultsTable.set(i, 2, r.minNumberPerVolume(i) > 0 ? lnDensity(r.minNumberPerVolume(i), i) : MinusInfinityText);
      }
    } else if (interval.observedNumberPerArea != 0) {
      // Sections were observed, yet the number did not come out positive. The correction factor is
      // shown beside the marker.
      resultsTable.set(i, 1, OverText);
      intervalTable.set(i, CorrectionColumn, formatFixed(interval.correctionFactor, 2, sep));
    }
  }

  densityTable.clear();
  // This loop goes one row further than the one above, because the first column lists limits and n
  // intervals have n + 1 of them. The density in a row belongs to the interval below that limit.
  for (int i = 1; i <= r.limitCount(); ++i) {
    densityTable.set(i, 0, formatGeneral(r.shownLimit(i), 3, sep));
    if (!r.isSelected(i)) continue;
    // Written as a negated comparison so that a NaN also shows as 0.
    if (!(r.numberPerVolume(i) > 0)) {
      densityTable.set(i, 1, "0");
      continue;
    }
    densityTable.set(i, 1, formatGeneral(r.density(r.numberPerVolume(i), i), 3, sep));
    if (r.hasErrorBounds()) {
      // The lower bound may fall below zero, which is no possible density, so it is cut at 0.
      const float minDensity = std::max(0.0f, static_cast<float>(r.density(r.minNumberPerVolume(i), i)));
      densityTable.set(i, 2, formatGeneral(minDensity, 3, sep));
      densityTable.set(i, 3, formatGeneral(r.density(r.maxNumberPerVolume(i), i), 3, sep));
    }
  }
}

// The value and error cells are emptied first, since each block below may be skipped. Row 0 is
// left alone.
void showSummary(const core::CsdSummary& summary, bool errorBounds, char sep, TextGrid& summaryTable) {
  for (int row = 1; row <= 4; ++row) summaryTable.set(row, 1, {});
  for (int row = 2; row <= 4; ++row) summaryTable.set(row, 2, {});
  if (summary.intervalsSummed > 0) {
    // The mean and its error share the decimals chosen from the mean, so that they line up.
    const int d = core::decimalsFor(summary.meanSize);
    summaryTable.set(3, 1, formatFixed(summary.meanSize, d, sep));
    if (errorBounds) summaryTable.set(3, 2, formatFixed(summary.meanSizeError, d, sep));
    summaryTable.set(1, 1, formatGeneral(summary.totalNumber, 3, sep));
  }
  const int d = core::decimalsFor(summary.volumePercent);
  summaryTable.set(2, 1, formatFixed(summary.volumePercent, d, sep));
  if (errorBounds) summaryTable.set(2, 2, formatFixed(summary.volumePercentError, d, sep));
  // The two lengths are shown only as a pair, both with decimals taken from the smaller one.
  if (summary.minCharacteristicLength && summary.maxCharacteristicLength) {
    const int dCl = core::decimalsFor(100 * *summary.minCharacteristicLength) + 1;
    summaryTable.set(4, 1, formatFixed(*summary.minCharacteristicLength, dCl, sep));
    summaryTable.set(4, 2, formatFixed(*summary.maxCharacteristicLength, dCl, sep));
  }
}

// Without a line the rows are emptied from column 1 on, which spares the labels in column 0.
void showRegression(const core::RegressionLine& line, double volumeFactor, char sep, TextGrid& regressionTable) {
  if (!line.fitted()) {
    for (int row = 0; row < 4; ++row) regressionTable.clearRow(row, 1);
    return;
  }
  const core::RegressionVolume volume = core::regressionVolume(line, volumeFactor);
  regressionTable.set(0, 1, formatFixed(line.intercept, 2, sep));
  regressionTable.set(0, 2, formatFixed(line.interceptError, 2, sep));
  // The slope of a falling line is negative, so its sign is turned before the decimals are chosen:
  // -4.2 is judged as 4.2.
  const int d = core::decimalsFor(-line.slope);
  regressionTable.set(1, 1, formatFixed(line.slope, d, sep));
  regressionTable.set(1, 2, formatFixed(line.slopeError, d, sep));
  regressionTable.set(2, 1, formatGeneral(volume.percent, 4, sep));
  regressionTable.set(2, 2, formatGeneral(volume.error, 4, sep));
  regressionTable.set(3, 1, formatGeneral(line.q, 3, sep));
  regressionTable.set(3, 2, {});
}

// Rows go to the row of their interval number, not one after another, so an interval without a
// chart point leaves a blank row.
void showChartTables(const core::CsdChartData& data, char sep, TextGrid& lognormalTable, TextGrid& fractalTable) {
  fractalTable.clear();
  for (const core::FractalRow& row : data.fractalRows) {
    const int i = row.interval;
    fractalTable.set(i, 0, formatGeneral(row.lnSize, 3, sep));
    if (row.lnCountHigh) fractalTable.set(i, 2, formatGeneral(*row.lnCountHigh, 3, sep));
    if (row.lnCountLow) fractalTable.set(i, 3, formatGeneral(*row.lnCountLow, 3, sep));
    // Comes after the low value so that the marker replaces it.
    if (row.lowUnbounded) fractalTable.set(i, 3, "-Inf");
    if (row.lnCount) fractalTable.set(i, 1, formatGeneral(*row.lnCount, 3, sep));
  }
  lognormalTable.clear();
  lognormalTable.set(1, 1, " ");
  for (const core::LognormalRow& row : data.lognormalRows) {
    const int i = row.interval;
    lognormalTable.set(i, 0, formatGeneral(row.lnSize, 3, sep));
    if (row.cumulativePercent) lognormalTable.set(i, 1, formatGeneral(*row.cumulativePercent, 3, sep));
    if (row.deviate) lognormalTable.set(i, 2, formatGeneral(*row.deviate, 3, sep));
  }
}

}  // namespace app
