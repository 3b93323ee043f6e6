#pragma once
// Totals over the selected intervals (number, volume, mean size, characteristic lengths)
// and the volume percent from the outline areas.
#include <optional>

#include "core/csd_results.hpp"
#include "core/sample.hpp"
#include "core/size_window.hpp"

namespace core {

struct CsdSummary {
  int intervalsSummed = 0;       // selected intervals with crystals; the sums below are over them
  double totalNumber = 0;        // crystals per unit volume
  double meanSize = 0;           // only when intervalsSummed > 0
  double meanSizeError = 0;      // from the upper error bounds
  double volumePercent = 0;
  double volumePercentError = 0; // from the upper error bounds
  // The least and the largest characteristic length -1/slope between neighbouring selected
  // intervals, when there is a positive one.
  std::optional<double> minCharacteristicLength, maxCharacteristicLength;
};

CsdSummary summarise(const CsdResults& results);

// Volume percent of the outlines whose Length lies inside the window: DS 1 alone or the
// mean over the two data sets. Nothing when DS 1 has no effective area.
std::optional<double> windowAreaPercent(const DataSet& ds1, const DataSet& ds2, const SizeWindow& window);

}  // namespace core
