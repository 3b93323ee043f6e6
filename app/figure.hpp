#pragma once
// A figure for a paper, as plain data: axis titles in the samples' unit, and the series of
// one or more samples, each in its sample's look (the drawing gives every sample a colour
// and a marker of its own), with the words of the legend. The series come from the typed
// chart series and regression of each sample's last calculation.
#include <optional>
#include <string>
#include <vector>

#include "app/calculation_state.hpp"
#include "app/charts.hpp"
#include "app/empty_page_notes.hpp"
#include "app/window_state.hpp"
#include "core/regression.hpp"

namespace app {

enum class FigureKind { Classic, Lognormal, Fractal, Histogram, Shape, LengthAgainstRatio, Rose };

// What one calculated sample gives a figure.
struct FigureSample {
  std::string name;        // for the legend
  std::string lengthUnit;  // as the sample names it, or UnnamedLengthUnit
  Charts charts;
  core::RegressionLine regression;
  EmptyPageNotes notes;  // why a chart of it has nothing to draw
  // The correction its population densities come from, named in the legends of the CSD
  // charts; none for a sample that does not say.
  std::optional<core::CorrectionKind> correction;
};

// The figure sample of a window's last calculation, named after its file.
FigureSample figureSampleOf(const WindowState& window, const CalculationState& calc);

// How a series is drawn; its colour is always its sample's.
enum class SeriesLook {
  Markers,        // the sample's marker at each point, joined by a thin line that a gap breaks
  Line,           // a plain line
  DashedLine,     // a model drawn beside the sample's own values
  Points,         // the sample's marker at each point, without a line: a cloud of points
  Crosses,        // crosses without a line, beside the Points of the same sample
  ErrorBars,      // from low to high at each bar's x
  OpenErrorBars,  // bars without a lower limit, reaching down to a whole-number level
};

struct FigureSeries {
  int sample = 0;  // whose colour and marker
  SeriesLook look = SeriesLook::Markers;
  std::string legend;  // empty: not in the legend
  core::LineSeries points;
  std::vector<core::ErrorBar> bars;  // of the error-bar looks
};

// Fixed ends of an axis; an end not given fits the data with a margin, reaching at least
// as far as reachDown and reachUp when they are given.
struct AxisSpan {
  std::optional<double> from, to;
  std::optional<double> reachDown, reachUp;
};

struct Figure {
  FigureKind kind = FigureKind::Classic;
  std::string horizontalTitle, verticalTitle;
  AxisSpan horizontal, vertical;
  std::vector<FigureSeries> series;
  std::vector<double> scaleCircles;  // the rose's scale: the counts of its circles, smallest first
};

// The counts at which a rose diagram draws its scale, circles labelled with their number
// of outlines: round numbers (1, 2 or 5 times a power of ten), at least two up to the
// longest petal, one when it is shorter than 2.
std::vector<double> roseScaleCounts(double longestPetal);

// The figure of the kind for the samples, in their order. A classic figure shows each
// sample's regression line when asked, with its slope, intercept, characteristic length
// and Q in the legend.
Figure figureOf(FigureKind kind, const std::vector<FigureSample>& samples, bool regressionShown);

// The figure of a chart of the window: its sample as last calculated, with the regression
// line when the window shows it.
Figure windowFigure(FigureKind kind, const WindowState& window, const CalculationState& calc);

// A sentence for each sample the figure draws nothing of, naming it and saying why, so that
// a figure without a sample never passes for one with it.
std::vector<std::string> samplesLeftOut(const Figure& figure, const std::vector<FigureSample>& samples);

// The axes carry the first sample's unit: a sentence that says so when another sample names
// a different one, and nothing when all agree.
std::optional<std::string> unitMismatch(const std::vector<FigureSample>& samples);

}  // namespace app
