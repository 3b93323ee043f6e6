#pragma once
// Orientation analysis of the outlines' angles: counts per 10-degree class and the
// axial statistics of the pooled angles (mean orientation, ellipse ratio, alignment).
#include "core/one_based_array.hpp"
#include "core/sample.hpp"
#include "core/size_window.hpp"

namespace core {

inline constexpr int OrientationClasses = 18;

// Class c (1..18) counts the angles with 10(c - 1) <= angle < 10c.
using OrientationClassCounts = OneBasedArray<int, OrientationClasses>;

struct OrientationCounts {
  OrientationClassCounts ds1;
  OrientationClassCounts ds2;
  int total(int c) const { return ds1[c] + ds2[c]; }
};

struct OrientationStatistics {
  int counted = 0;                // n; the values below are undefined when it is 0
  float meanOrientation = 0;      // degrees, 0 <= mean < 180
  float ratio = 0;                // of the orientation ellipse: 1 massive, 0 perfectly aligned
  float alignment = 0;            // 0 massive, 1 perfectly aligned
};

struct OrientationAnalysis {
  OrientationCounts counts;
  OrientationStatistics statistics;
};

// Counts and statistics over the outlines of data set 1 and, when given, data set 2
// whose angle lies in [0, 180) and whose Length lies inside the window. The two data
// sets are counted apart and pooled for the statistics.
OrientationAnalysis analyseOrientation(const DataSet& ds1, const DataSet* ds2, SizeWindow window);

}  // namespace core
