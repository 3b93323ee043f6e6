#include "app/file_calculation.hpp"

namespace app {

CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices) {
  WindowState& w = workbench.view();
  SampleFiles& files = workbench.sampleFiles();
  workbench.dispatch([&] { files.openFromCommandLine(path); });
  if (files.lastRead().failed() || w.fileName.empty()) return CalculationOutcome::Unreadable;
  const bool frequencies = files.lastRead().holdsFrequencyData;
  w.sample.dataPage =
      choices.dataPage.value_or(frequencies ? files::DataPage::FrequencyData : files::DataPage::FirstDataSet);
  if (choices.method) w.sample.correctionMethod = *choices.method;
  workbench.dispatch([&] { workbench.calculator().calculate(); });
  return workbench.calculation().calculationCompleted ? CalculationOutcome::Completed : CalculationOutcome::Stopped;
}

}  // namespace app
