/*
 * Turns section counts per area into crystal counts per volume, from the largest size interval
 * down, since each needs the numbers already found for the larger ones. The steps share the table:
 * unfold fills numberPerVolume, computeVolumeFractions needs it to fill volumeFraction, and
 * phaseAbundanceFactor sums that over the selected intervals.
 */
#include "core/unfolding.hpp"

#include <cmath>

namespace core {

UnfoldingResult unfold(IntervalTable& table, double meanCaliper, bool errorVariants,
                       const std::function<void(int, ModelDistributionFractions&)>& distribution,
                       const std::function<void()>& afterInterval) {
  UnfoldingResult result;
  ModelDistributionFractions P{};
  for (int i = 1; i <= table.limitCount - 1; ++i) {
    SizeInterval& central = table.at(i);
    central.width = table.limit(i) - table.limit(i + 1);
    distribution(i, P);
    afterInterval();

    // Sections that the larger crystals put into this interval.
    double sum = 0;
    // For i = 3, interval 2 goes with P[2] and interval 1 with P[3]; for i = 1 the sum stays 0.
    for (int m = 1; m <= i - 1; ++m) {
      const SizeInterval& larger = table.at(i - m);
      sum += P[m + 1] * larger.midSize * meanCaliper * larger.numberPerVolume;
    }
    const double own = P[1] * central.midSize * meanCaliper;
    central.numberPerVolume = central.numberPerArea > 0 ? (central.numberPerArea - sum) / own : 0;
    if (errorVariants && central.numberPerArea > 0) {
      // Both variants subtract the sum of the central values, so only the interval's own count
      // differs.
      table.lower[i].numberPerVolume = (table.lower[i].numberPerArea - sum) / own;
      table.upper[i].numberPerVolume = (table.upper[i].numberPerArea - sum) / own;
    }
    const double observed = central.observedNumberPerArea;
    // Equals sum / observed: with 50 observed and a sum of 10, 1 - 40 / 50 = 0.2.
    central.correctionFactor = observed != 0 ? 1 - (observed - sum) / observed : 0;
    if (central.numberPerVolume > 0 && observed != 0) result.selected[i] = true;
    if (central.numberPerVolume < 0 && observed != 0) {
      result.overcorrectedAt = i;
      // A negative number would enter the sums of the smaller intervals, so these are left
      // uncomputed.
      break;
    }
  }
  return result;
}

void computeVolumeFractions(IntervalTable& table, double volumeFactor, double sizeFactor, bool errorVariants) {
  for (int i = 1; i <= table.limitCount - 1; ++i) {
    SizeInterval& central = table.at(i);
    if (!(central.numberPerVolume > 0)) continue;
    const double crystalVolume = volumeFactor * std::pow(central.midSize * sizeFactor, 3);
    central.volumeFraction = crystalVolume * central.numberPerVolume;
    if (errorVariants) {
      SizeInterval& upper = table.upper[i];
      upper.volumeFraction = crystalVolume * upper.numberPerVolume;
    }
  }
}

std::optional<float> phaseAbundanceFactor(const IntervalTable& table, const IntervalSelection& selected, double targetPercent) {
  float volume = 0;
  for (int i = 1; i <= table.limitCount - 1; ++i)
    if (isSelected(selected, i) && table.at(i).observedNumberPerArea > 0)
      volume += static_cast<float>(table.at(i).volumeFraction);
  if (!(volume > 0)) return std::nullopt;
  float f = static_cast<float>(targetPercent / (100.0 * volume));
  // With a target of 50 and a volume of 0.25, f = 50 / 25 = 2 and the result is about 1.26.
  return static_cast<float>(std::pow(static_cast<double>(f), 0.33));
}

}  // namespace core
