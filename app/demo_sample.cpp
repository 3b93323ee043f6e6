#include "app/demo_sample.hpp"

#include <cmath>

#include "core/intake.hpp"
#include "core/number_text.hpp"
#include "core/random_source.hpp"

namespace app {

namespace {

void fillDataSet(TextGrid& grid, int count, bool positions, double side, core::RandomSource& random, char sep) {
  for (int r = 1; r <= count && r < grid.rows(); ++r) {
    const double length = 0.05 - 0.4 * std::log(1.0 - random.next() * 0.999);
    const double width = length * (0.25 + 0.5 * random.next());
    auto text = [sep](double v, int decimals) { return core::formatFixed(v, decimals, sep); };
    grid.set(r, core::ColLength, text(length, 4));
    grid.set(r, core::ColWidth, text(width, 4));
    grid.set(r, core::ColArea, text(length * width * 0.78, 5));
    grid.set(r, core::ColAngle, text(std::fmod(90 + 40 * (random.next() + random.next() - 1) + 180, 180), 1));
    if (positions) {
      grid.set(r, core::ColX, text(side * random.next(), 3));
      grid.set(r, core::ColY, text(side * 0.7 * random.next(), 3));
    }
  }
}

}  // namespace

void fillDemoSample(WindowState& w, const DemoSampleOptions& options) {
  core::RandomSource random(options.seed);
  // About one outline per square unit at the default count keeps the area check quiet.
  const double side = std::sqrt(options.outlinesPerDataSet / 0.7) * 1.2;
  const std::string area = core::formatFixed(side * side * 0.7, 2, w.decimalSeparator);
  fillDataSet(w.lengths, options.outlinesPerDataSet, options.positions, side, random, w.decimalSeparator);
  w.AreaMM = area;
  if (options.secondDataSet) {
    fillDataSet(w.lengths2, options.outlinesPerDataSet, options.positions, side, random, w.decimalSeparator);
    w.areamm2 = area;
  }
  w.Model_Dim.set(1, 1, "1");
  w.Model_Dim.set(2, 1, "2");
  w.Model_Dim.set(3, 1, "4");
}

}  // namespace app
