#include "app/file_calculation.hpp"

namespace app {

CalculationOutcome outcomeOf(const CalculationState& calc) {
  if (!calc.calculationCompleted) return CalculationOutcome::Stopped;
  return core::fromPartOfTheData(calc.warnings) ? CalculationOutcome::Partial : CalculationOutcome::Completed;
}

const char* outcomeName(CalculationOutcome outcome) {
  switch (outcome) {
    case CalculationOutcome::Completed:
      return "completed";
    case CalculationOutcome::Partial:
      return "partial";
    case CalculationOutcome::Stopped:
      return "stopped";
    case CalculationOutcome::Unreadable:
      break;
  }
  return "unreadable";
}

void applyParameters(Workbench& workbench, const SampleParameters& parameters) {
  if (parameters.empty()) return;
  WindowState& w = workbench.view();
  applyParameters(parameters, w.sample);
  showFabric(w);
  w.modified = true;
}

bool openWithChoices(Workbench& workbench, const std::string& path, const CalculationChoices& choices) {
  SampleFiles& files = workbench.sampleFiles();
  workbench.dispatch([&] { files.openFromCommandLine(path); });
  if (files.lastRead().failed() || workbench.view().fileName.empty()) return false;
  if (choices.settings) {
    bool taken = false;
    workbench.dispatch([&] { taken = workbench.tableImport().takeSettingsFrom(*choices.settings); });
    if (!taken) return false;
  }
  applyParameters(workbench, choices.parameters);
  return true;
}

CalculationOutcome calculateOpenSample(Workbench& workbench, const CalculationChoices& choices,
                                       bool holdsFrequencyData) {
  WindowState& w = workbench.view();
  w.sample.dataPage =
      choices.dataPage.value_or(holdsFrequencyData ? files::DataPage::FrequencyData : files::DataPage::FirstDataSet);
  workbench.dispatch([&] { workbench.calculator().calculate(); });
  return outcomeOf(workbench.calculation());
}

CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices) {
  if (!openWithChoices(workbench, path, choices)) return CalculationOutcome::Unreadable;
  return calculateOpenSample(workbench, choices, workbench.sampleFiles().lastRead().holdsFrequencyData);
}

}  // namespace app
