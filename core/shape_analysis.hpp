#pragma once
// Shape analysis: the width/length ratios of the measured outlines against those of the
// shape model's sections, as bin counts, a histogram or kernel-smoothed density, and the
// outlines' Length against their ratio.
#include <array>
#include <string>
#include <vector>

#include "core/sample.hpp"
#include "core/series.hpp"
#include "core/shape_model.hpp"
#include "core/size_window.hpp"
#include "core/text_grid.hpp"

namespace core {

inline constexpr int WIDTH_LENGTH_BINS = 20;

// Bin g (1..20) counts the ratios r with (g - 1)/20 < r <= g/20; bin 0 holds the ratios
// of exactly 0, which are counted nowhere.
using WidthLengthBins = std::array<int, WIDTH_LENGTH_BINS + 1>;

struct ShapeAnalysis {
  bool shown = false;   // false: data set 1 has no widths, and the page keeps what it shows
  bool binned = false;  // false: no ratio in the window, or the first one is 0
  WidthLengthBins sampleBins{};
  WidthLengthBins modelBins{};
  LineSeries sampleCurve, modelCurve;  // empty unless binned
  bool markers = true;                 // point markers: the histogram, not the smoothed curves
  LineSeries scatter1, scatter2;       // (ratio, Length) of data set 1 and 2
};

// The ratio of an outline: Width / Length, or its reciprocal when above 1.
double widthLengthRatio(const OutlineRecord& outline);

// A smoothing width above 0 gives Gaussian-kernel densities with that standard deviation
// (folded back about 1.005); 0 or less the histogram at the bin centres.
ShapeAnalysis analyseShape(const DataSet& ds1, const DataSet* ds2, SizeWindow window, const ModelSamples& model,
                           double smoothing);

// Empties the table; when binned, writes the bin limits 0.0 .. 1.00 and both bins' counts.
void writeWidthLengthTable(const ShapeAnalysis& analysis, char decimalSeparator, TextGrid& wid_len_table);

// The model sections for the clipboard: a caption line, then per section with a positive
// normalised length the length, the width over S and their ratio, tab-separated, CR LF.
std::string modelSectionsText(const ModelSamples& model, char decimalSeparator);

std::string wid_len_tableGetCellHint(int row, int column);

}  // namespace core
