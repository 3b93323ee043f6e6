#pragma once
// The texts of the spatial statistics: the area question and the "Distribution" grid.
#include <string>

#include "core/spatial_types.hpp"
#include "core/text_grid.hpp"

namespace core {

inline constexpr const char* AreaWarningTitle = "Warning - Area";
inline constexpr int AreaWarningExit = 0;
inline constexpr int AreaWarningContinue = 1;

// The message of the area question for data set 1 or 2.
std::string areaWarningText(int dataSet, double measuredArea, const PositionBox& box, char decimalSeparator);

// Rows 2 (Big R) and 3 (proximity, only when it was asked for) of dist_grid. A data set
// whose Big R is not above 0 was not computed: its cells keep their text, and it counts
// as 0 in the mean. The mean is written only when data set 2 was computed.
void writeDistributionGrid(const DataSetDistribution& ds1, const DataSetDistribution& ds2, bool proximity,
                           char decimalSeparator, TextGrid& dist_grid);

}  // namespace core
