#pragma once
// Orientation analysis of the outlines' angles: counts per 10-degree class and the
// axial statistics of the pooled angles (mean orientation, ellipse ratio, alignment).
#include <array>

#include "core/sample.hpp"
#include "core/size_window.hpp"
#include "core/text_grid.hpp"

namespace core {

inline constexpr int ORIENTATION_CLASSES = 18;

// Class c (1..18) counts the angles with 10(c - 1) <= angle < 10c; indices 0 and 19 stay 0.
struct OrientationCounts {
  std::array<int, 20> ds1{};
  std::array<int, 20> ds2{};
  int total(int c) const { return ds1[static_cast<size_t>(c)] + ds2[static_cast<size_t>(c)]; }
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

// Column 1 of orient_grid: mean orientation, ratio and alignment factor; empty when no
// outline was counted.
void writeOrientationGrid(const OrientationStatistics& statistics, char decimalSeparator, TextGrid& orient_grid);

}  // namespace core
