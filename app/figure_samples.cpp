#include "app/figure_samples.hpp"

#include <algorithm>
#include <memory>

#include "app/scripted_host.hpp"

namespace app {

namespace {

// A window without a display; the area question gets its default answer, "Continue".
struct HeadlessWindow {
  WindowState state;
  ScriptedHost host;
  Workbench workbench{state, host};
};

std::string problemOf(const std::string& path, CalculationOutcome outcome, const ScriptedHost& host) {
  std::string said;
  for (const RecordedMessage& m : host.messages)
    if (m.kind != MessageKind::Question) said += (said.empty() ? "" : " ") + m.text;
  if (said.empty())
    said = outcome == CalculationOutcome::Unreadable ? "the file could not be read" : "Calculate stopped";
  return path + ": " + said;
}

}  // namespace

CalculatedSamples calculateFigureSamples(const std::vector<std::string>& paths, const CalculationChoices& choices,
                                         uint32_t seed) {
  CalculatedSamples result;
  for (const std::string& path : paths) {
    auto window = std::make_unique<HeadlessWindow>();
    window->workbench.fixSeed(seed);
    const CalculationOutcome outcome = openAndCalculate(window->workbench, path, choices);
    result.worst = std::max(result.worst, outcome);
    if (outcome == CalculationOutcome::Completed)
      result.samples.push_back(figureSampleOf(window->state, window->workbench.calculation()));
    else
      result.problems.push_back(problemOf(path, outcome, window->host));
  }
  return result;
}

}  // namespace app
