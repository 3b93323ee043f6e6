#pragma once
// Unfolding of the numbers of sections per unit area into numbers of crystals per unit
// volume, from the largest interval to the smallest, and what follows from them.
#include <functional>
#include <optional>

#include "core/interval_selection.hpp"
#include "core/shape_model.hpp"
#include "core/size_scale.hpp"

namespace core {

struct UnfoldingResult {
  IntervalSelection selected;
  int overcorrectedAt = 0;  // the interval where a negative N_V stopped the unfolding, or 0
};

// For i = 1..limitCount-1: width, N_V (and N_V min/max from the lower and upper copies when
// errorVariants), correction factor and initial selection. `distribution` gives the
// model distribution of interval i; `afterInterval` runs once per interval (the window
// repaints there).
UnfoldingResult unfold(IntervalTable& table, double meanCaliper, bool errorVariants,
                       const std::function<void(int, ModelDistributionFractions&)>& distribution,
                       const std::function<void()>& afterInterval);

// Volume fractions v (and v max with errorVariants) of the intervals with N_V > 0.
void computeVolumeFractions(IntervalTable& table, double volumeFactor, double sizeFactor, bool errorVariants);

// The phase-abundance size factor f: the cube root (as 0.33) of target / (100 V), V the
// single-precision sum of the volume fractions of the selected intervals with sections.
// Nothing when no such interval has volume, since then no factor can be formed.
std::optional<float> phaseAbundanceFactor(const IntervalTable& table, const IntervalSelection& selected, double targetPercent);

}  // namespace core
