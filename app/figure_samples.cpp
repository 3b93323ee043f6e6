/*
 * Calculates several sample files in parallel and sorts them into figure samples and problems.
 * Each worker builds its own window and writes only to the slots of its own index in two vectors
 * sized beforehand, so no lock is needed. The gathering loop runs after the parallel part and goes
 * through the files in the order given, whichever finished first.
 */
#include "app/figure_samples.hpp"

#include <algorithm>
#include <memory>

#include "app/scripted_host.hpp"
#include "core/parallel_for.hpp"
#include "files/processors.hpp"

namespace app {

namespace {

// A window without a display; the area question gets its default answer, "Continue".
struct HeadlessWindow {
  // The order of the members matters: workbench is built from state and host, so both must exist
  // before it and be destroyed after it.
  WindowState state;
  ScriptedHost host;
  Workbench workbench{state, host};
};

std::string problemOf(const std::string& path, CalculationOutcome outcome, const ScriptedHost& host) {
  std::string said;
  // Questions are left out, since the host has answered them and they explain no failure. The
  // other messages are joined with spaces.
  for (const RecordedMessage& m : host.messages)
    if (m.kind != MessageKind::Question) said += (said.empty() ? "" : " ") + m.text;
  if (said.empty())
    said = outcome == CalculationOutcome::Unreadable ? "the file could not be read" : "Calculate stopped";
  return path + ": " + said;
}

}  // namespace

CalculatedSamples calculateFigureSamples(const std::vector<std::string>& paths, const CalculationChoices& choices,
                                         uint32_t seed, bool shapeChartsShown) {
  // Each file in a window of its own, on the cores there are: no window shares anything.
  std::vector<std::unique_ptr<HeadlessWindow>> windows(paths.size());
  std::vector<CalculationOutcome> outcomes(paths.size());
  const int count = static_cast<int>(paths.size());
  core::parallelFor(count, files::threadsFor(count), [&](int i) {
    auto window = std::make_unique<HeadlessWindow>();
    // Each window gets the same seed before it calculates, so differences between samples do not
    // come from different random numbers.
    window->workbench.fixSeed(seed);
    window->state.results.shapeChartsShown = shapeChartsShown;
    outcomes[i] = openAndCalculate(window->workbench, paths[i], choices);
    windows[i] = std::move(window);
  });
  CalculatedSamples result;
  for (size_t i = 0; i < paths.size(); ++i) {
    // Taking the maximum relies on CalculationOutcome being declared from best to worst.
    result.worst = std::max(result.worst, outcomes[i]);
    // A Partial outcome counts as a problem here: a sample calculated from part of its data stays
    // out of the figure.
    if (outcomes[i] == CalculationOutcome::Completed)
      result.samples.push_back(figureSampleOf(windows[i]->state, windows[i]->workbench.calculation()));
    else
      result.problems.push_back(problemOf(paths[i], outcomes[i], windows[i]->host));
  }
  return result;
}

}  // namespace app
