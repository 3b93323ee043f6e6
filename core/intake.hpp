#pragma once
// Counting the outlines' intersection sizes per size interval, and the numbers per area
// that the correction starts from.
#include "core/sample.hpp"
#include "core/size_scale.hpp"

namespace core {

// Widens [smallest, largest] to hold the intersection sizes of the data set's outlines.
void widenSizeRange(const DataSet& dataSet, MeasurementType measurement, double& largest, double& smallest);

// Counts every outline's size into its interval (count DS 1 or DS 2 of the central copy)
// and the lower and upper counts (c -/+ sqrt c) into the lower and upper copies.
void countIntersections(const DataSet& dataSet, int dataSetIndex, MeasurementType measurement, IntervalTable& table);

// Numbers per area of intervals 1..limitCount in all three copies: DS 1 alone, or the
// mean of the two data sets' numbers per area when DS 2 is present; observed = central.
void computeNumbersPerArea(const DataSet& ds1, const DataSet& ds2, IntervalTable& table);

}  // namespace core
