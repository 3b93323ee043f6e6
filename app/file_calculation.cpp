#include "app/file_calculation.hpp"

namespace app {

CalculationOutcome calculateOpenSample(Workbench& workbench, const CalculationChoices& choices,
                                       bool holdsFrequencyData) {
  WindowState& w = workbench.view();
  w.sample.dataPage =
      choices.dataPage.value_or(holdsFrequencyData ? files::DataPage::FrequencyData : files::DataPage::FirstDataSet);
  if (choices.method) w.sample.correctionMethod = *choices.method;
  workbench.dispatch([&] { workbench.calculator().calculate(); });
  return workbench.calculation().calculationCompleted ? CalculationOutcome::Completed : CalculationOutcome::Stopped;
}

CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices) {
  SampleFiles& files = workbench.sampleFiles();
  workbench.dispatch([&] { files.openFromCommandLine(path); });
  if (files.lastRead().failed() || workbench.view().fileName.empty()) return CalculationOutcome::Unreadable;
  return calculateOpenSample(workbench, choices, files.lastRead().holdsFrequencyData);
}

}  // namespace app
