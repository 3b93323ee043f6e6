/*
 * Turns calculated intervals into table text. readSelection reads the ticks from column 5 of
 * CSDData, and the two fill functions clear their own table and then write one row per interval.
 * An unselected interval gets its size but no results. CSDData is not cleared: fillResultsGrid
 * just overwrites column 4 where it has a correction factor.
 */
#include "core/interval_results.hpp"

#include <algorithm>
#include <cmath>

#include "core/number_text.hpp"

namespace core {

IntervalFlags readSelection(const TextGrid& CSDData) {
  IntervalFlags selected{};
  // Just the exact text "1" counts as ticked; element 0 stays false because rows start at 1.
  for (int i = 1; i <= 50; ++i) selected[static_cast<size_t>(i)] = CSDData.cell(i, 5) == "1";
  return selected;
}

void fillResultsGrid(const ResultsContext& r, TextGrid& ResultsGrid, TextGrid& CSDData) {
  ResultsGrid.clear();
  auto lnDensity = [&](double numberPerVolume, int i) { return formatFixed(std::log(r.density(numberPerVolume, i)), 2, r.sep); };
  for (int i = 1; i <= r.B() - 1; ++i) {
    const SizeInterval& interval = r.at(i);
    ResultsGrid.set(i, 0, formatFixed(interval.midSize * r.scale(), DecimalsFor(interval.midSize), r.sep));
    if (!r.isSelected(i)) continue;
    // Separates a number backed by counted outlines from a positive number without them, which is
    // shown as minus infinity.
    const bool hasSections = interval.observedNumberPerArea > 0;
    if (r.N(i) > 0) {
      if (hasSections) {
        ResultsGrid.set(i, 1, lnDensity(r.N(i), i));
        CSDData.set(i, 4, formatFixed(interval.correctionFactor, 2, r.sep));
        ResultsGrid.set(i, 4, formatGeneral(r.N(i), 3, r.sep));
      } else {
        ResultsGrid.set(i, 1, MinusInfinityText);
      }
      double f3 = static_cast<double>(r.f) * r.f * r.f;
      // Cutting to five characters truncates after rounding: 12.3456 becomes "12.34" and 100.0000
      // becomes "100.0".
      ResultsGrid.set(i, 5, formatFixed(100 * interval.volumeFraction * f3, 4, r.sep).substr(0, 5));
      if (r.errorVariants) {
        ResultsGrid.set(i, 3, lnDensity(r.Nmax(i), i));
        // A lower number of zero or less has no finite logarithm to show.
        ResultsGrid.set(i, 2, r.Nmin(i) > 0 ? lnDensity(r.Nmin(i), i) : MinusInfinityText);
      }
    } else if (interval.observedNumberPerArea != 0) {
      ResultsGrid.set(i, 1, OverText);
      CSDData.set(i, 4, formatFixed(interval.correctionFactor, 2, r.sep));
    }
  }
}

void fillPdTable(const ResultsContext& r, TextGrid& PD_Table) {
  PD_Table.clear();
  for (int i = 1; i <= r.B(); ++i) {
    PD_Table.set(i, 0, formatGeneral(r.at(i).upperLimit * r.scale(), 3, r.sep));
    if (!r.isSelected(i)) continue;
    // Written as a negation so that NaN also ends up as "0".
    if (!(r.N(i) > 0)) {
      PD_Table.set(i, 1, "0");
      continue;
    }
    PD_Table.set(i, 1, formatGeneral(r.density(r.N(i), i), 3, r.sep));
    if (r.errorVariants) {
      float minDensity = std::max(0.0f, static_cast<float>(r.density(r.Nmin(i), i)));
      PD_Table.set(i, 2, formatGeneral(minDensity, 3, r.sep));
      PD_Table.set(i, 3, formatGeneral(r.density(r.Nmax(i), i), 3, r.sep));
    }
  }
}

}  // namespace core
