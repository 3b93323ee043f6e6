/*
 * Bins the outlines of up to two data sets into size intervals and converts the counts to numbers
 * per area. The counts must be complete for each data set present before computeNumbersPerArea
 * reads them.
 */
#include "core/intake.hpp"

#include <algorithm>
#include <cmath>

namespace core {

// Both limits are updated in place, so the caller sets their starting values and can pass them
// through several data sets.
void widenSizeRange(const DataSet& ds, MeasurementType measurement, double& largest, double& smallest) {
  for (const OutlineRecord& o : ds.outlines()) {
    const double size = intersectionSize(o, measurement);
    largest = std::max(largest, size);
    smallest = std::min(smallest, size);
  }
}

void countIntersections(const DataSet& ds, int dataSetIndex, MeasurementType measurement, IntervalTable& table) {
  auto countField = dataSetIndex == 0 ? &SizeInterval::countDS1 : &SizeInterval::countDS2;
  for (const OutlineRecord& o : ds.outlines()) {
    const double size = intersectionSize(o, measurement);
    const int i = intervalOfSize(table, size);
    if (i == 0) continue;
    SizeInterval& interval = table.central[i];
    interval.*countField += 1;
    // Here 0 means no outline yet; the minimum is shared by both data sets.
    if (interval.smallestSize == 0 || size < interval.smallestSize) interval.smallestSize = size;
  }
  for (int i = 1; i <= table.limitCount; ++i) {
    const double c = table.central[i].*countField;
    // Counting error of one square root: 9 outlines give 6 and 12.
    table.lower[i].*countField = c - std::sqrt(c);
    table.upper[i].*countField = c + std::sqrt(c);
  }
}

void computeNumbersPerArea(const DataSet& ds1, const DataSet& ds2, IntervalTable& table) {
  for (auto* copy : {&table.central, &table.lower, &table.upper}) {
    for (int i = 1; i <= table.limitCount; ++i) {
      SizeInterval& interval = (*copy)[i];
      double perArea = interval.countDS1 / ds1.effectiveArea;
      // Each data set weighs the same whatever its area: 5 and 3 per unit area give 4.
      if (ds2.present) perArea = (interval.countDS2 / ds2.effectiveArea + perArea) / 2;
      interval.numberPerArea = perArea;
      interval.observedNumberPerArea = perArea;
    }
  }
}

}  // namespace core
