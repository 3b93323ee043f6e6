/*
 * Formats the spatial statistics for display: the question asked about a measured area, and the
 * grid cells for each data set and their mean. Numbers go through formatFixed with the caller's
 * decimal separator, areas with two decimals and grid values with three.
 */
#include "core/distribution_display.hpp"

#include "core/messages.hpp"
#include "core/number_text.hpp"
#include "core/spatial_statistics.hpp"

namespace core {

std::string areaWarningText(int dataSet, double measuredArea, const PositionBox& box, char sep) {
  const std::string br = msg::LineBreak;
  return "Dataset " + std::to_string(dataSet) + ": Measured area (" + formatFixed(measuredArea, 2, sep) +
         ") is greater than" + br + "area estimated from crystal positions (" + formatFixed(boxAreaOf(box), 2, sep) +
         ")" + br + br + "Do you wish to exit and change 'Measured area' or continue?";
}

void writeDistributionGrid(const DataSetDistribution& ds1, const DataSetDistribution& ds2, bool proximity, char sep,
                           TextGrid& dist_grid) {
  auto write = [&](int row, int column, float value) { dist_grid.set(row, column, formatFixed(value, 3, sep)); };
  if (ds1.bigR > 0) {
    write(2, 1, ds1.bigR);
    if (proximity) write(3, 1, ds1.proximity);
  }
  if (ds2.bigR > 0) {
    write(2, 2, ds2.bigR);
    // A plain mean of the two values, not weighted by crystal counts: 1.0 and 1.4 give 1.2.
    write(2, 3, (ds1.bigR + ds2.bigR) * 0.5f);
    if (proximity) {
      write(3, 2, ds2.proximity);
      write(3, 3, (ds1.proximity + ds2.proximity) * 0.5f);
    }
  }
}

}  // namespace core
