#pragma once
// The tables and texts of the shape, orientation and distribution pages, formatted from
// the analyses' typed results.
#include <string>

#include "core/orientation.hpp"
#include "core/shape_analysis.hpp"
#include "core/shape_model.hpp"
#include "core/spatial_types.hpp"
#include "core/text_grid.hpp"

namespace app {

using core::TextGrid;

// Column 1: mean orientation, ratio and alignment factor; empty when no outline was counted.
void showOrientationSummary(const core::OrientationStatistics& statistics, char decimalSeparator,
                            TextGrid& orientationSummary);

// Rows 1..19: the class limits 0, 10, ..., 180 and the counts per class; the DS 2 column
// only when data set 2 has angles.
void showOrientationTable(const core::OrientationCounts& counts, bool ds2HasAngles, TextGrid& orientationTable);

// Emptied; when binned, the bin limits 0.0 .. 1.00 and both bins' counts.
void showWidthLengthTable(const core::ShapeAnalysis& analysis, char decimalSeparator, TextGrid& widthLengthTable);

// Rows 2 (Big R) and 3 (proximity, only when it was asked for). A data set whose Big R is
// not above 0 was not computed: its cells keep their text, and it counts as 0 in the mean.
// The mean is written only when data set 2 was computed.
void showSpatialStatistics(const core::DataSetDistribution& ds1, const core::DataSetDistribution& ds2,
                           bool proximity, char decimalSeparator, TextGrid& spatialTable);

// The question the spatial statistics ask when a data set's measured area is larger than
// its positions can explain.
inline constexpr const char* AreaQuestionTitle = "Warning - Area";
inline constexpr int AreaQuestionExit = 0;
inline constexpr int AreaQuestionContinue = 1;
std::string areaQuestionText(int dataSet, double measuredArea, const core::PositionBox& box, char decimalSeparator);

// The model sections for the clipboard: a caption line, then per section with a positive
// normalised length the length, the width over S and their ratio, tab-separated, CR LF.
std::string modelSectionsText(const core::ModelSamples& model, char decimalSeparator);

}  // namespace app
