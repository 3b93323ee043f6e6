/*
 * Turns calculated samples into a Figure that holds only data to draw. figureOf finds the rose
 * range common to the samples, layOut sets titles and fixed axis ends, and addSeries then passes
 * each sample's charts through one FigureBuilder, which appends to the figure's series. Each
 * series carries its sample's index in the vector. samplesLeftOut looks samples up by that index,
 * so it must get the same vector in the same order as figureOf did.
 */
#include "app/figure.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/chart_points.hpp"
#include "app/figure_texts.hpp"
#include "app/length_unit.hpp"

namespace app {

// The unit comes from the calculation's own inputs when it holds them, and from the window's notes
// otherwise. The name drops the folder and the last extension: "a.b.csd" gives "a.b". Passing
// false for the simulation has no effect on samplesLeftOut, since emptyNoteOf does not read the
// proximity note.
FigureSample figureSampleOf(const WindowState& window, const CalculationState& calc) {
  return {std::filesystem::path(window.fileName).stem().string(),
          calc.inputs ? calc.inputs->lengthUnitText() : lengthUnitText(window.sample.notes), window.results.charts,
          calc.regression, emptyPageNotes(calc, false), calc.sample.correction};
}

namespace {

// Adds the series to the figure unless it has nothing to draw.
class FigureBuilder {
 public:
  // The builder keeps a reference to the figure, which must outlive it.
  FigureBuilder(Figure& figure, const std::vector<FigureSample>& samples)
      : figure_(figure), several_(samples.size() > 1) {}

  void add(int sample, SeriesLook look, std::string legend, core::LineSeries points) {
    // A series that is empty or made of gaps alone is dropped whole, so it leaves no legend entry
    // and samplesLeftOut can tell that nothing was drawn.
    const bool drawn = std::any_of(points.points.begin(), points.points.end(), [](auto& p) { return !p.isGap(); });
    if (drawn) figure_.series.push_back({sample, look, std::move(legend), std::move(points), {}});
  }

  // The bounded bars and those without a lower limit, each in their look.
  void addBars(int sample, const core::ErrorBarSeries& bars) {
    // Two passes over the same bars: bar.red marks one without a lower limit, so each bar falls
    // into exactly one of the two series. Their legend stays empty, which keeps the bars from
    // adding a second entry for the sample.
    for (bool open : {false, true}) {
      FigureSeries series{sample, open ? SeriesLook::OpenErrorBars : SeriesLook::ErrorBars, {}, {}, {}};
      std::copy_if(bars.bars.begin(), bars.bars.end(), std::back_inserter(series.bars),
                   [open](const core::ErrorBar& bar) { return bar.red == open; });
      if (!series.bars.empty()) figure_.series.push_back(std::move(series));
    }
  }

  // A series of one part of a sample's results ("Model", "Data set 1"): the part's name
  // alone for one sample, after the sample's name for several.
  std::string partLegend(const FigureSample& sample, const std::string& part) const {
    return several_ ? sample.name + ": " + part : part;
  }

 private:
  Figure& figure_;
  bool several_;
};

// The axis titles in the unit, and the ends the kind fixes.
void layOut(Figure& f, const std::string& unit, double roseRange) {
  const std::string size = "Size (" + unit + ")", lnSize = "ln (size / " + unit + ")";
  const std::string width = "Intersection width / length";
  switch (f.kind) {
    case FigureKind::Classic:
      f.horizontalTitle = size;
      // A population density is a number per volume and per size, hence the fourth power: with
      // "mm" the title reads "ln (population density / mm⁻⁴)". The fractal title counts crystals
      // per volume alone and takes the third power.
      f.verticalTitle = "ln (population density / " + perUnit(unit, 4) + ")";
      // Only the lower end is fixed; the upper end is left unset and fits the data.
      f.horizontal.from = 0;
      break;
    case FigureKind::Lognormal:
      f.horizontalTitle = lnSize;
      f.verticalTitle = "Cumulative distribution (\u03C3)";
      // The five labelled probabilities always, and every point beyond them.
      f.vertical.reachDown = -3;
      f.vertical.reachUp = 3;
      break;
    case FigureKind::Fractal:
      f.horizontalTitle = lnSize;
      f.verticalTitle = "ln (number > size / " + perUnit(unit, 3) + ")";
      break;
    case FigureKind::Histogram:
      f.horizontalTitle = size;
      f.verticalTitle = "Population density (" + perUnit(unit, 4) + ")";
      f.horizontal.from = f.vertical.from = 0;
      break;
    case FigureKind::Shape:
      f.horizontalTitle = width;
      f.verticalTitle = "Probability density";
      f.horizontal.from = 0;
      f.horizontal.to = 1;
      f.vertical.from = 0;
      break;
    case FigureKind::LengthAgainstRatio:
      f.horizontalTitle = width;
      f.verticalTitle = "Intersection length (" + unit + ")";
      f.horizontal.from = 0;
      f.horizontal.to = 1;
      f.vertical.from = 0;
      break;
    case FigureKind::Rose:
      // The longest petal clear of the edge.
      f.horizontal.from = f.vertical.from = -1.05 * roseRange;
      // Both axes get the same span, symmetric about zero, which puts the rose's centre in the
      // middle: a range of 20 gives -21 to 21.
      f.horizontal.to = f.vertical.to = 1.05 * roseRange;
      f.scaleCircles = roseScaleCounts(roseRange);
      break;
  }
}

// A sample's name with the correction its population densities come from.
std::string correctedName(const FigureSample& s) {
  // A sample that names no correction keeps its plain name rather than being credited with one.
  if (!s.correction) return s.name;
  return s.name + (*s.correction == core::CorrectionKind::FullKernel ? " (full-kernel correction)"
                                                                     : " (standard correction)");
}

// Series are added in the order of the calls here. No case needs to test for empty charts, because
// the builder drops what has nothing to draw.
void addSeries(FigureBuilder& b, FigureKind kind, int index, const FigureSample& s, bool regressionShown) {
  const Charts& c = s.charts;
  switch (kind) {
    case FigureKind::Classic:
      b.add(index, SeriesLook::Markers, correctedName(s), c.classicPoints);
      b.addBars(index, c.classicErrorBars);
      // The legend quotes the slope and divides by it, so it is written only for a regression that
      // was fitted.
      if (regressionShown && s.regression.fitted())
        b.add(index, SeriesLook::Line, regressionLegend(s.regression, s.lengthUnit), c.regressionLine);
      break;
    case FigureKind::Lognormal:
      b.add(index, SeriesLook::Markers, correctedName(s), c.lognormalPoints);
      break;
    case FigureKind::Fractal:
      b.add(index, SeriesLook::Markers, correctedName(s), c.fractalPoints);
      b.addBars(index, c.fractalErrorBars);
      break;
    case FigureKind::Histogram:
      b.add(index, SeriesLook::Line, correctedName(s), stepLine(c.histogramSteps));
      break;
    case FigureKind::Shape:
      b.add(index, c.widthLengthMarkers ? SeriesLook::Markers : SeriesLook::Line, b.partLegend(s, "Sample"),
            c.sampleWidthLength);
      b.add(index, SeriesLook::DashedLine, b.partLegend(s, "Model"), c.modelWidthLength);
      break;
    case FigureKind::LengthAgainstRatio:
      b.add(index, SeriesLook::Points, b.partLegend(s, "Data set 1"), c.lengthAgainstRatio1);
      b.add(index, SeriesLook::Crosses, b.partLegend(s, "Data set 2"), c.lengthAgainstRatio2);
      break;
    case FigureKind::Rose:
      if (c.roseVisible) b.add(index, SeriesLook::Line, s.name, c.rose);
      break;
  }
}

}  // namespace

std::vector<double> roseScaleCounts(double longestPetal) {
  // Written as a negated comparison so that NaN also ends here, with no circles; so does a petal
  // shorter than one outline.
  if (!(longestPetal >= 1)) return {};
  // The smallest round step that draws at most four circles.
  double step = 1;
  // Tries 1, 2, 5, 10, 20, 50 and so on. A petal of 7 gives 7 circles at step 1 and 3 at step 2,
  // so the step is 2 and the circles are 2, 4 and 6. The 1e-9 counts a quotient a hair below a
  // whole number as that number, in keeping with the slack of the loop that fills the counts.
  for (double power = 1;; power *= 10) {
    const double steps[] = {power, 2 * power, 5 * power};
    const auto fits = std::find_if(std::begin(steps), std::end(steps),
                                   [&](double s) { return std::floor(longestPetal / s + 1e-9) <= 4; });
    if (fits != std::end(steps)) {
      step = *fits;
      break;
    }
  }
  std::vector<double> counts;
  // The slack keeps the circle at the very tip of the longest petal when rounding puts k * step
  // just above it: a petal of 20 gives 5, 10, 15 and 20.
  for (int k = 1; k * step <= longestPetal * (1 + 1e-9); ++k) counts.push_back(k * step);
  return counts;
}

Figure figureOf(FigureKind kind, const std::vector<FigureSample>& samples, bool regressionShown) {
  Figure figure;
  figure.kind = kind;
  // Every rose at one scale, centred.
  double roseRange = 0;
  // The largest range among the samples serves them all, so petals of different samples can be
  // compared by length.
  for (const FigureSample& s : samples) roseRange = std::max(roseRange, s.charts.roseRange);
  // Without samples the unit falls back to UnnamedLengthUnit. Without a positive rose range 1
  // stands in, so that the rose axes never shrink to a single point.
  layOut(figure, samples.empty() ? std::string(UnnamedLengthUnit) : samples.front().lengthUnit,
         roseRange > 0 ? roseRange : 1);
  FigureBuilder builder(figure, samples);
  for (size_t i = 0; i < samples.size(); ++i)
    addSeries(builder, kind, static_cast<int>(i), samples[i], regressionShown);
  return figure;
}

// A single sample goes in, so partLegend leaves its name out and the legend reads just "Model" or
// "Data set 1".
Figure windowFigure(FigureKind kind, const WindowState& window, const CalculationState& calc) {
  return figureOf(kind, {figureSampleOf(window, calc)}, window.results.regressionShown);
}

namespace {

// Kinds without a note of their own use the results note. That one is empty once a calculation has
// run, and samplesLeftOut then falls back on its general sentence.
std::string emptyNoteOf(FigureKind kind, const EmptyPageNotes& notes) {
  switch (kind) {
    case FigureKind::Shape:
    case FigureKind::LengthAgainstRatio:
      return notes.shape;
    case FigureKind::Rose:
      return notes.orientation;
    default:
      return notes.results;
  }
}

}  // namespace

std::vector<std::string> samplesLeftOut(const Figure& figure, const std::vector<FigureSample>& samples) {
  std::vector<std::string> sentences;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Looks at the series that reached the figure rather than at the charts, so a sample whose
    // series were all dropped by the builder is reported too.
    const bool drawn = std::any_of(figure.series.begin(), figure.series.end(),
                                   [i](const FigureSeries& s) { return s.sample == static_cast<int>(i); });
    if (drawn) continue;
    const std::string why = emptyNoteOf(figure.kind, samples[i].notes);
    sentences.push_back(samples[i].name + " is not in the figure: " +
                        (why.empty() ? "its calculation gave this chart nothing to draw." : why));
  }
  return sentences;
}

// Units are compared as text, so two spellings of one unit count as different. The first sample
// that differs ends the search and is the only one named. front() is called only inside the loop,
// so an empty vector gives nullopt.
std::optional<std::string> unitMismatch(const std::vector<FigureSample>& samples) {
  for (const FigureSample& s : samples)
    if (s.lengthUnit != samples.front().lengthUnit)
      return "The lengths of " + s.name + " are in " + s.lengthUnit + ", those of " + samples.front().name + " in " +
             samples.front().lengthUnit + ": the axes are in " + samples.front().lengthUnit + ".";
  return std::nullopt;
}

}  // namespace app
