#include "app/file_calculation.hpp"

namespace app {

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
  return workbench.calculation().calculationCompleted ? CalculationOutcome::Completed : CalculationOutcome::Stopped;
}

CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices) {
  if (!openWithChoices(workbench, path, choices)) return CalculationOutcome::Unreadable;
  return calculateOpenSample(workbench, choices, workbench.sampleFiles().lastRead().holdsFrequencyData);
}

}  // namespace app
