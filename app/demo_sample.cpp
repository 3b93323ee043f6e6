/*
 * Fills a window's sample with generated outlines drawn from one seeded random stream: one or two
 * data sets, their measured area and the crystal dimensions. The second data set continues the
 * stream where the first stopped, so the number and order of the draws decide what a given seed
 * yields.
 */
#include "app/demo_sample.hpp"

#include <cmath>

#include "core/intake.hpp"
#include "core/number_text.hpp"
#include "core/random_source.hpp"

namespace app {

namespace {

void fillDataSet(TextGrid& grid, int count, bool positions, double side, core::RandomSource& random, char sep) {
  files::growOutlineGrid(grid, count);
  for (int r = 1; r <= count; ++r) {
    // For a draw from 0 to 1, the factor 0.999 keeps the logarithm finite; a draw of 0.5 gives
    // 0.05 - 0.4 * ln(0.5005), about 0.327.
    const double length = 0.05 - 0.4 * std::log(1.0 - random.next() * 0.999);
    const double width = length * (0.25 + 0.5 * random.next());
    auto text = [sep](double v, int decimals) { return core::formatFixed(v, decimals, sep); };
    grid.set(r, files::LengthColumn, text(length, 4));
    grid.set(r, files::WidthColumn, text(width, 4));
    grid.set(r, files::AreaColumn, text(length * width * 0.78, 5));
    // Two summed draws make angles gather around 90, between 50 and 130.
    grid.set(r, files::AngleColumn, text(std::fmod(90 + 40 * (random.next() + random.next() - 1) + 180, 180), 1));
    if (positions) {
      grid.set(r, files::XColumn, text(side * random.next(), 3));
      grid.set(r, files::YColumn, text(side * 0.7 * random.next(), 3));
    }
  }
}

}  // namespace

void fillDemoSample(WindowState& w, const DemoSampleOptions& options) {
  core::RandomSource random(options.seed);
  // About one outline per square unit at the default count keeps the area check quiet.
  const double side = std::sqrt(options.outlinesPerDataSet / 0.7) * 1.2;
  // This works out as 1.44 times the outline count: 576.00 for the default 400.
  const std::string area = core::formatFixed(side * side * 0.7, 2, w.sample.decimalSeparator);
  fillDataSet(w.sample.outlines1, options.outlinesPerDataSet, options.positions, side, random, w.sample.decimalSeparator);
  w.sample.measuredArea1 = area;
  if (options.secondDataSet) {
    fillDataSet(w.sample.outlines2, options.outlinesPerDataSet, options.positions, side, random, w.sample.decimalSeparator);
    w.sample.measuredArea2 = area;
  }
  w.sample.dimensions.set(1, 1, "1");
  w.sample.dimensions.set(2, 1, "2");
  w.sample.dimensions.set(3, 1, "4");
}

}  // namespace app
