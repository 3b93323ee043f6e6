/*
 * Draws synthetic rocks of known crystal population, runs them through the same workbench
 * calculation as a typed sample, and measures how far the result lies from the truth. A scenario's
 * recipe is first sized for the wanted number of outlines, then drawn, cut and written as a
 * sample, then calculated, and last compared interval by interval with the recipe. The recipe
 * travels with the draw through each stage, because the comparison needs its characteristic length
 * and density.
 */
#include "app/validation.hpp"

#include <cmath>
#include <utility>

#include "app/synthetic_sample.hpp"
#include "core/number_text.hpp"
#include "core/outline_measures.hpp"

namespace app {

namespace {

// Straight line through the points by least squares: slope and intercept.
std::pair<double, double> fitLine(const std::vector<std::pair<double, double>>& points) {
  // Points (1, 5) and (2, 3) give sums 3, 8, 5 and 11, so the slope is (22 - 24) / (10 - 9) = -2
  // and the intercept (8 + 6) / 2 = 7. The divisor is zero unless at least two x differ.
  double n = static_cast<double>(points.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (auto [x, y] : points) {
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  return {slope, (sy - slope * sx) / n};
}

}  // namespace

core::SyntheticRockSpec sizedRecipe(const ValidationScenario& scenario, int outlines) {
  core::SyntheticRockSpec recipe = scenario.rock;
  recipe.side = core::sideForOutlines(recipe, outlines);
  return recipe;
}

TypedDraw typeDraw(const ValidationScenario& scenario, const core::SyntheticRockSpec& sized, int outlines,
                   uint32_t seed, const ValidationMeasuring& measuring) {
  TypedDraw typed{sized, {}};
  const double C = sized.characteristicLength;
  core::RandomSource random(seed);
  core::SyntheticRock rock = core::generateSyntheticRock(sized, random);
  if (measuring.sizeCut > 0) {
    // The cut is given in characteristic lengths. It must come before the frame is shrunk, so that
    // the frame is fitted to the sections that remain.
    const double cut = measuring.sizeCut * C;
    std::erase_if(rock.sections, [&](const core::SyntheticSection& section) {
      return core::intersectionSize(core::outlineRecord(section.outline, scenario.measurement), scenario.measurement) < cut;
    });
  }
  // A smaller frame keeps the density of the sections, as dropping the surplus would not.
  core::shrinkFrameToHold(rock, largestSyntheticSample(outlines));
  writeSyntheticSample(sized, rock, scenario.measurement, typed.sample);
  return typed;
}

CalculatedDraw::CalculatedDraw(const ValidationScenario& scenario, int outlines, uint32_t seed,
                               core::CorrectionKind method, const ValidationMeasuring& measuring)
    : CalculatedDraw(typeDraw(scenario, sizedRecipe(scenario, outlines), outlines, seed, measuring), seed, method,
                     measuring) {}

CalculatedDraw::CalculatedDraw(TypedDraw typed, uint32_t seed, core::CorrectionKind method,
                               const ValidationMeasuring& measuring)
    : recipe_(typed.recipe), window_(std::move(typed.sample)) {
  // The seed and all settings have to be in place before the calculation is dispatched at the end.
  workbench_.fixSeed(seed);
  window_.results.shapeChartsShown = false;
  window_.results.shapeFitShown = false;
  window_.sample.correctionMethod = method;
  window_.sample.scale = measuring.scale;
  // The interval is a text field, so the number is written with the sample's own decimal
  // separator; 0.2 at a characteristic length of 2 becomes 0.4.
  window_.sample.linearInterval =
      core::formatGeneral(measuring.linearInterval * recipe_.characteristicLength, 6, window_.sample.decimalSeparator);
  workbench_.dispatch([&] { workbench_.calculator().calculate(); });
}

ValidationDraw validateDraw(const ValidationScenario& scenario, int outlines, uint32_t seed,
                            core::CorrectionKind method, const ValidationMeasuring& measuring) {
  return validateDraw(CalculatedDraw(scenario, outlines, seed, method, measuring));
}

ValidationDraw validateDraw(const CalculatedDraw& calculated) {
  ValidationDraw draw;
  const core::SyntheticRockSpec& recipe = calculated.recipe();
  const double C = recipe.characteristicLength;
  const CalculationState& calc = calculated.calculation();
  draw.calculated = calc.calculationCompleted;
  draw.outlines = calc.sample.dataSets[0].count;
  if (!draw.calculated) return draw;

  const core::IntervalTable& t = calc.table;
  const double k = calc.sizeFactor;
  std::vector<std::pair<double, double>> points;
  double volume = 0, trueVolume = 0;
  for (int i = 1; i <= t.limitCount - 1; ++i) {
    const core::SizeInterval& interval = t.at(i);
    double mid = interval.midSize * k;
    // Sparse intervals and the far ends of the size range would distort the fit. The negated
    // comparison also rejects a NaN density.
    if (mid < 0.25 * C || mid > 5 * C || interval.countDS1 < 5 || !(interval.numberPerVolume > 0)) continue;
    double width = interval.width * k;
    double lnDensity = std::log(interval.numberPerVolume / width);
    points.push_back({mid, lnDensity});
    volume += interval.volumeFraction;
    // Limits fall as the index rises, so limit(i + 1) is the lower bound.
    trueVolume += core::trueVolumeFraction(recipe, t.limit(i + 1) * k, t.limit(i) * k);
    double truth = core::trueLnPopulationDensity(recipe, mid);
    double low = t.lower[i].numberPerVolume, high = t.upper[i].numberPerVolume;
    ++draw.intervalsWithErrorBars;
    // A lower bar at or below zero has no logarithm; the interval then counts as not holding the
    // truth.
    if (low > 0 && std::log(low / width) <= truth && truth <= std::log(high / width)) ++draw.errorBarsHoldingTruth;
  }
  // Runs from the smallest sizes upwards and stops at the first selected interval with a positive
  // density.
  for (int i = t.limitCount - 1; i >= 1; --i) {
    if (!calc.selection.valueAt(i) || !(t.at(i).numberPerVolume > 0)) continue;
    // The truth over the whole interval: the lowest one may reach below the rock's smallest crystals.
    const double width = t.at(i).width * k;
    const double truth = std::log(core::trueNumberPerVolume(recipe, t.limit(i + 1) * k, t.limit(i) * k) / width);
    const double low = t.lower[i].numberPerVolume, high = t.upper[i].numberPerVolume;
    // An interval below the rock's smallest crystals has no truth to compare with.
    if (!std::isfinite(truth)) break;
    draw.lowestSelected = true;
    // A difference of natural logarithms: 0.003 found against 0.002 true gives ln 1.5, about 0.41.
    draw.lowestDeviation = std::log(t.at(i).numberPerVolume / width) - truth;
    draw.lowestHeld = low > 0 && std::log(low / width) <= truth && truth <= std::log(high / width);
    break;
  }
  draw.intervalsFitted = static_cast<int>(points.size());
  // The counts and the lowest interval are already filled in; only the deviations of the fit are
  // left out.
  if (points.size() < 2) return draw;
  auto [slope, intercept] = fitLine(points);
  // The true line is ln(N / C) - size / C, so -1 / slope estimates C. With C = 1, a slope of -0.8
  // gives 1.25, a deviation of 0.25.
  draw.slopeDeviation = (-1 / slope) / C - 1;
  draw.interceptDeviation = intercept - std::log(recipe.numberPerVolume / C);
  // Both sums cover only the intervals fitted, so sizes left out do not count as missing volume.
  draw.volumeDeviation = volume / trueVolume - 1;
  return draw;
}

std::vector<ValidationScenario> defaultScenarios() {
  using core::CrystalForm;
  auto rock = [](float S, float I, float L, CrystalForm form) {
    core::SyntheticRockSpec recipe;
    recipe.S = S;
    recipe.I = I;
    recipe.L = L;
    recipe.form = form;
    recipe.characteristicLength = 1;
    recipe.numberPerVolume = 0.02;  // a cube rock of 12 % crystals by volume
    recipe.minimumSize = 0.05;
    return recipe;
  };
  // Differs from the plain tablet only in its foliation, so comparing the two shows the effect of
  // fabric alone.
  core::SyntheticRockSpec foliated = rock(1, 4, 5, CrystalForm::Block);
  foliated.fabric.foliation = true;
  return {
      {"cube 1:1:1", rock(1, 1, 1, CrystalForm::Block)},
      {"tablet 1:4:5", rock(1, 4, 5, CrystalForm::Block)},
      {"prism 1:1:3", rock(1, 1, 3, CrystalForm::Block)},
      {"sphere", rock(1, 1, 1, CrystalForm::Ellipsoid)},
      {"ellipsoid 1:2:3", rock(1, 2, 3, CrystalForm::Ellipsoid)},
      {"foliated tablet 1:4:5", foliated},
      {"needle 1:1:6", rock(1, 1, 6, CrystalForm::Block)},
      {"plate 1:6:6", rock(1, 6, 6, CrystalForm::Block)},
  };
}

}  // namespace app
