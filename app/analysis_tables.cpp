/*
 * Turns finished analysis results into cell texts for the result grids and into two plain texts, a
 * question and a clipboard listing. Each function reads its results by const reference and writes
 * only the grid passed in or the string it returns, so no state is shared and the calls can come
 * in any order. Numbers with decimals go through formatFixed with the caller's separator, while
 * counts are written as plain integers.
 */
#include "app/analysis_tables.hpp"

#include <numeric>

#include "core/messages.hpp"
#include "core/number_text.hpp"
#include "core/spatial_statistics.hpp"

namespace app {

using core::formatFixed;

void showOrientationSummary(const core::OrientationStatistics& statistics, char sep, TextGrid& orientationSummary) {
  if (statistics.counted == 0) {
    orientationSummary.clearColumn(1, 0);
    return;
  }
  orientationSummary.set(0, 1, formatFixed(statistics.meanOrientation, 0, sep));
  orientationSummary.set(1, 1, formatFixed(statistics.ratio, 2, sep));
  orientationSummary.set(2, 1, formatFixed(statistics.alignment, 2, sep));
}

void showOrientationTable(const core::OrientationCounts& counts, bool ds2HasAngles, TextGrid& orientationTable) {
  orientationTable.clear();
  orientationTable.set(1, 0, "0");
  for (int c = 1; c <= core::OrientationClasses; ++c) {
    // Class c ends at 10 * c and sits one row lower, because row 1 holds only the starting limit
    // 0: class 3 fills row 4 with the limit 30.
    orientationTable.set(c + 1, 0, std::to_string(10 * c));
    orientationTable.set(c + 1, 1, std::to_string(counts.ds1[c]));
    if (ds2HasAngles) orientationTable.set(c + 1, 2, std::to_string(counts.ds2[c]));
    orientationTable.set(c + 1, 3, std::to_string(counts.total(c)));
  }
}

void showWidthLengthTable(const core::ShapeAnalysis& analysis, char sep, TextGrid& widthLengthTable) {
  widthLengthTable.clear();
  if (!analysis.binned) return;
  widthLengthTable.set(1, 0, "0.0");
  // Beside the counts, each as a share of its own total: the sample and the model on one scale.
  auto total = [](const core::WidthLengthBins& bins) { return std::accumulate(bins.begin() + 1, bins.end(), 0); };
  // Element 0 is left out of both sums, as the loop below also counts its bins from 1.
  const int samples = total(analysis.sampleBins), sections = total(analysis.modelBins);
  // An empty sample or model gives blank shares instead of a division by zero; 5 of 40 gives 12.5.
  auto percent = [sep](int count, int all) { return all > 0 ? formatFixed(100.0 * count / all, 1, sep) : ""; };
  for (int g = 1; g <= core::WidthLengthBinCount; ++g) {
    const auto i = static_cast<size_t>(g);
    // The limit is g steps of 0.05, so g = 3 puts 0.15 in row 4.
    widthLengthTable.setRow(g + 1, {formatFixed(g / 20.0, 2, sep), std::to_string(analysis.sampleBins[i]),
                                    std::to_string(analysis.modelBins[i]), percent(analysis.sampleBins[i], samples),
                                    percent(analysis.modelBins[i], sections)});
  }
}

void showSpatialStatistics(const core::DataSetDistribution& ds1, const core::DataSetDistribution& ds2, bool proximity,
                           char sep, TextGrid& spatialTable) {
  auto write = [&](int row, int column, float value) { spatialTable.set(row, column, formatFixed(value, 3, sep)); };
  if (ds1.bigR > 0) {
    write(2, 1, ds1.bigR);
    if (proximity) write(3, 1, ds1.proximity);
  }
  if (ds2.bigR > 0) {
    write(2, 2, ds2.bigR);
    write(2, 3, (ds1.bigR + ds2.bigR) * 0.5f);
    if (proximity) {
      write(3, 2, ds2.proximity);
      write(3, 3, (ds1.proximity + ds2.proximity) * 0.5f);
    }
  }
}

std::string areaQuestionText(int dataSet, double measuredArea, const core::PositionBox& box, char sep) {
  const std::string br = core::msg::LineBreak;
  return "Dataset " + std::to_string(dataSet) + ": Measured area (" + formatFixed(measuredArea, 2, sep) +
         ") is greater than" + br + "area estimated from crystal positions (" +
         formatFixed(core::boxAreaOf(box), 2, sep) + ")" + br + br +
         "Do you wish to exit and change 'Measured area' or continue?";
}

std::string modelSectionsText(const core::ModelSamples& model, char sep) {
  std::string text = "Intersection Length / Intermediate, Inter Width / Short, Width/Length for model\r\n";
  for (const core::ModelSample& s : model.samples) {
    // Written as a negated test so that a NaN length is skipped along with zero and negative ones;
    // the division below then has a positive divisor.
    if (!(s.normalisedLength > 0)) continue;
    const float ratio = s.widthOverS / s.normalisedLength;
    text += formatFixed(s.normalisedLength, 6, sep) + '\t' + formatFixed(s.widthOverS, 6, sep) + '\t' +
            formatFixed(ratio, 6, sep) + "\r\n";
  }
  return text;
}

}  // namespace app
