/*
 * Calculates a synthetic sample once per correction method in a workbench with a scripted host,
 * and words the outcomes as note lines beside the rock's true values. calculatedNotes takes the
 * truth from the recipe and calls methodLine for each method. Each call builds its own window
 * state, host and workbench, so that one run leaves nothing to the next and both start from the
 * same seed.
 */
#include "app/synthetic_results_notes.hpp"

#include <cmath>

#include "app/scripted_host.hpp"
#include "app/workbench.hpp"
#include "core/number_text.hpp"
#include "core/summary_parameters.hpp"

namespace app {

namespace {

std::string fixed(double v, int decimals) { return core::formatFixed(v, decimals, '.'); }

std::string methodLine(const files::SampleDocument& sample, core::CorrectionKind method, uint32_t seed) {
  WindowState w;
  ScriptedHost host;
  Workbench bench(w, host);
  bench.fixSeed(seed);
  w.sample = sample;
  w.sample.correctionMethod = method;
  bench.dispatch([&] { bench.calculator().calculate(); });
  const std::string name = std::string(core::correctionCaption(method)) + " correction";
  const CalculationState& calc = bench.calculation();
  // A calculation that stopped has no results to summarise; the line then ends in the host's last
  // message, if there is one.
  if (!calc.calculationCompleted)
    return name + ": Calculate stopped" + (host.messages.empty() ? "" : ": " + host.messages.back().text);
  const core::CsdSummary summary = core::summarise(bench.derivedResults().results());
  std::string line = name + ": ";
  // A slope of -2 is written as C = 0.500; without a fitted regression the line gives the volume
  // alone.
  if (calc.regression.fitted())
    line += "C = " + fixed(-1 / calc.regression.slope, 3) + ", ln n0 = " + fixed(calc.regression.intercept, 2) + ", ";
  return line + "CSD volume " + fixed(summary.volumePercent, 1) + " \u00b1 " + fixed(summary.volumePercentError, 1) +
         " %" + (calc.warnings.empty() ? "" : ", with " + std::to_string(calc.warnings.size()) + " warning(s)");
}

}  // namespace

std::vector<std::string> calculatedNotes(const files::SampleDocument& sample, const core::SyntheticRockSpec& recipe,
                                         uint32_t seed) {
  const double C = recipe.characteristicLength;
  // The intercept is ln(number per volume / C): 10 crystals per volume with C = 0.5 give ln 20,
  // written as 3.00.
  std::vector<std::string> notes{"Truth: C = " + fixed(C, 3) +
                                     ", ln n0 = " + fixed(std::log(recipe.numberPerVolume / C), 2) + ", volume " +
                                     fixed(100 * core::trueVolumeFraction(recipe), 1) + " %.",
                                 "Calculated by this program with the settings above and seed " + std::to_string(seed) +
                                     " (C = -1/slope and ln n0 of the regression over the intervals it selects):"};
  for (core::CorrectionKind method : {core::CorrectionKind::Standard, core::CorrectionKind::FullKernel})
    notes.push_back(methodLine(sample, method, seed));
  notes.push_back(
      "A method's difference from the truth is its bias on this rock and the chance of one section: the standard "
      "correction is known to overestimate the small crystals, and with them the volume.");
  return notes;
}

}  // namespace app
