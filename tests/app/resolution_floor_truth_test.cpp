// The resolution floor on synthetic truth: a rock of spheres drawn as a label image, its
// grains measured as an image-analysis program measures them, calculated beside the exact
// sections of the same grains. Below the floor the pixels change the population densities;
// above it they do not, and the floor itself changes no density.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "app/scripted_host.hpp"
#include "app/workbench.hpp"
#include "core/grains/grain_measures.hpp"
#include "core/grains/grain_selection.hpp"
#include "core/grains/section_picture.hpp"
#include "core/number_text.hpp"
#include "core/resolution_floor.hpp"

namespace {

// Length, width, area, x, y of an outline, in the rock's unit.
using Row = std::array<double, 5>;

struct Drawn {
  std::vector<Row> measured, exact;  // the counted grains, and their exact sections
  double area = 0;                   // of the counting frame
};

// The rock drawn at the pixel size, its grains counted in an unbiased counting frame.
Drawn draw(const core::SyntheticRockSpec& recipe, double pixelSize, uint32_t seed) {
  core::RandomSource random(seed);
  const core::SyntheticRock rock = core::generateSyntheticRock(recipe, random);
  const core::SectionPicture picture = core::drawSections(rock, pixelSize);
  const core::MeasuredGrains grains = core::measureLabels(picture.labels);
  const auto counted = core::selectGrains(grains, {});
  Drawn d;
  if (!counted.ok()) return d;
  const double p = pixelSize;
  for (size_t g = 0; g < grains.grains.size(); ++g) {
    if (!counted->counts(g)) continue;
    const core::GrainMeasures& m = grains.grains[g];
    const core::SyntheticSection& s = rock.sections[picture.sections[m.label - 1]];
    d.measured.push_back({m.major * p, m.minor * p, double(m.area) * p * p, m.x * p, m.y * p});
    d.exact.push_back({2 * s.shape.semiMajor, 2 * s.shape.semiMinor, s.outline.area, m.x * p, m.y * p});
  }
  d.area = double(counted->measuredRegion.area()) * p * p;
  return d;
}

// A window with the outlines typed in, measured as ellipse axes of spheres, on fixed
// intervals (5 a decade from 10 down to 0.01) so that two samples share them.
struct Calculated {
  app::WindowState w;
  app::ScriptedHost host;
  app::Workbench bench{w, host};

  Calculated(const std::vector<Row>& rows, double area, std::optional<double> floor) {
    files::SampleDocument& s = w.sample;
    s.measurement = core::MeasurementType::EllipseMajor;
    for (int row = 1; row <= 3; ++row) s.dimensions.set(row, 1, "1");
    s.roundness = 10;
    s.measuredArea1 = core::formatGeneral(area, 10);
    s.scale = core::SizeScaleKind::Custom;
    for (int k = 0; k <= 15; ++k) s.customLimits.set(k + 1, 0, core::formatGeneral(std::pow(10.0, (5 - k) / 5.0), 10));
    if (floor) s.resolutionFloor = core::formatGeneral(*floor, 10);
    files::growOutlineGrid(s.outlines1, static_cast<int>(rows.size()));
    const int columns[] = {files::LengthColumn, files::WidthColumn, files::AreaColumn, files::XColumn, files::YColumn};
    for (size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 5; ++c) s.outlines1.set(static_cast<int>(r) + 1, columns[c], core::formatGeneral(rows[r][c], 9));
    bench.fixSeed(7);
    bench.dispatch([&] { bench.calculator().calculate(); });
  }
  const app::CalculationState& calc() const { return bench.calculation(); }
  // ln of the population density of an interval with at least five outlines.
  std::optional<double> lnDensity(int i) const {
    const core::SizeInterval& t = calc().table.at(i);
    if (!(t.numberPerVolume > 0) || t.countDS1 < 5) return std::nullopt;
    return std::log(t.numberPerVolume / (t.width * calc().sizeFactor));
  }
};

core::SyntheticRockSpec spheres(double minimumSize, double outlines) {
  core::SyntheticRockSpec recipe;
  recipe.form = core::CrystalForm::Ellipsoid;
  recipe.characteristicLength = 1;
  recipe.numberPerVolume = 0.02;
  recipe.minimumSize = minimumSize;
  recipe.side = core::sideForOutlines(recipe, outlines);
  return recipe;
}

}  // namespace

// At 10 and 20 px a characteristic length, the pixels change the density of an interval
// above the floor by less than its own counting error (1 / sqrt(n) in ln n); below it, some
// by more than twice that.
TEST(ResolutionFloorTruth, ThePixelsChangeTheDensitiesBelowTheFloorAndNotAboveIt) {
  for (double pixelSize : {0.1, 0.05}) {
    SCOPED_TRACE(pixelSize);
    const Drawn d = draw(spheres(0.05, 2500), pixelSize, 301);
    ASSERT_GT(d.measured.size(), 1500u);
    const Calculated measured(d.measured, d.area, std::nullopt), exact(d.exact, d.area, std::nullopt);
    ASSERT_TRUE(measured.calc().calculationCompleted && exact.calc().calculationCompleted);
    const double floor = core::DefaultFloorPixels * pixelSize;
    int above = 0;
    double worstBelow = 0;  // the largest change below the floor, in counting errors
    for (int i = 1; i < measured.calc().table.limitCount; ++i) {
      const auto a = measured.lnDensity(i), b = exact.lnDensity(i);
      if (!a || !b) continue;
      const double countingError = 1 / std::sqrt(measured.calc().table.at(i).countDS1);
      const double lower = measured.calc().table.limit(i + 1);
      if (lower >= floor) {
        EXPECT_LT(std::fabs(*a - *b), countingError) << "interval " << i << " from " << lower / pixelSize << " px";
        ++above;
      } else {
        worstBelow = std::max(worstBelow, std::fabs(*a - *b) / countingError);
      }
    }
    EXPECT_GE(above, 5);
    EXPECT_GT(worstBelow, 2);
  }
}

// The floor only chooses: every interval keeps its density, those above it their tick.
TEST(ResolutionFloorTruth, TheFloorChangesTheSelectionOnly) {
  const double pixelSize = 0.05;
  const Drawn d = draw(spheres(0.05, 1500), pixelSize, 302);
  const double floor = core::DefaultFloorPixels * pixelSize;
  const Calculated without(d.measured, d.area, std::nullopt), with(d.measured, d.area, floor);
  ASSERT_TRUE(with.calc().calculationCompleted);
  ASSERT_GT(with.calc().floorDeselected.first, 0);
  for (int i = 1; i < with.calc().table.limitCount; ++i) {
    EXPECT_EQ(with.calc().table.at(i).numberPerVolume, without.calc().table.at(i).numberPerVolume) << i;
    const bool above = with.calc().table.limit(i + 1) >= floor;
    EXPECT_EQ(with.calc().selection[i], above && without.calc().selection[i]) << i;
  }
}
