/*
 * Drives a Workbench through the steps a user would take: open a file, take over settings and
 * parameters, calculate, choose intervals. Actions that the window would start go through
 * dispatch, and a refusal or failure ends the sequence early with an outcome. openAndCalculate
 * joins the two halves, openWithChoices and calculateOpenSample. The second reads the sample the
 * first left in the workbench, so their order is fixed.
 */
#include "app/file_calculation.hpp"

#include "core/number_text.hpp"
#include "files/paths.hpp"

namespace app {

CalculationOutcome outcomeOf(const CalculationState& calc) {
  // Completion is tested first, because the warnings tell Partial from Completed only for a run
  // that reached its end.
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
  // Returning early keeps a sample without parameters from being marked as modified.
  if (parameters.empty()) return;
  WindowState& w = workbench.view();
  applyParameters(parameters, w.sample);
  showFabric(w);
  w.modified = true;
}

bool openWithChoices(Workbench& workbench, const std::string& path, const CalculationChoices& choices) {
  // Refused before the file is opened, so the workbench keeps the sample it had.
  if (choices.parameters.resolutionFloorPixels) {
    workbench.host().showMessage(MessageKind::Error,
                                 "A resolution floor in pixels needs the pixel size, which " + files::fileNameOf(path) +
                                     " does not hold: give the floor in the sample's unit");
    return false;
  }
  SampleFiles& files = workbench.sampleFiles();
  workbench.dispatch([&] { files.openFromCommandLine(path); });
  // Either sign is enough to fail: the read itself failed, or no file name arrived in the window.
  if (files.lastRead().failed() || workbench.view().fileName.empty()) return false;
  if (choices.settings) {
    bool taken = false;
    // Settings go in before the parameters, so that a parameter named explicitly wins over the
    // same value in the settings file. The result comes back through taken, which is read right
    // after dispatch.
    workbench.dispatch([&] { taken = workbench.tableImport().takeSettingsFrom(*choices.settings); });
    if (!taken) return false;
  }
  applyParameters(workbench, choices.parameters);
  return true;
}

CalculationOutcome calculateOpenSample(Workbench& workbench, const CalculationChoices& choices,
                                       bool holdsFrequencyData) {
  WindowState& w = workbench.view();
  // The page must be set before calculate runs. A page named in the choices wins over what the
  // file holds.
  w.sample.dataPage =
      choices.dataPage.value_or(holdsFrequencyData ? files::DataPage::FrequencyData : files::DataPage::FirstDataSet);
  workbench.dispatch([&] { workbench.calculator().calculate(); });
  if (!workbench.calculation().calculationCompleted) return CalculationOutcome::Stopped;
  if (!chooseIntervals(workbench, choices.intervals)) return CalculationOutcome::Stopped;
  return outcomeOf(workbench.calculation());
}

// The size range is applied first and the toggles after it, in their order. calc is a reference,
// so each toggle turns over the tick as the earlier steps left it, not as it was at the start.
bool chooseIntervals(Workbench& workbench, const IntervalChoices& intervals) {
  DerivedResults& derived = workbench.derivedResults();
  const CalculationState& calc = workbench.calculation();
  if (intervals.sizes) {
    const core::CsdResults results = derived.results();
    const auto [lowest, highest] = *intervals.sizes;
    std::vector<int> wanted, unwanted;
    // Rows count from 1, so a limitCount of 6 gives intervals 1 to 5. An interval is wanted when
    // it holds crystals and its mid size lies in the range, both ends included; the rest are
    // unwanted.
    for (int i = 1; i < results.limitCount(); ++i) {
      const double mid = results.shownMidSize(i);
      (results.numberPerVolume(i) > 0 && mid >= lowest && mid <= highest ? wanted : unwanted).push_back(i);
    }
    // Checked before any tick changes, so a range that matches nothing leaves the selection as it
    // was.
    if (wanted.empty()) {
      workbench.host().showMessage(MessageKind::Error, "No interval with a population density has its mid size between " +
                                                           core::formatGeneral(lowest, 7) + " and " +
                                                           core::formatGeneral(highest, 7));
      return false;
    }
    // The new ones first, so that the selection is never empty on the way.
    for (int i : wanted)
      if (!calc.selection[i]) workbench.dispatch([&] { derived.setIntervalSelected(i, true); });
    for (int i : unwanted)
      if (calc.selection[i]) workbench.dispatch([&] { derived.setIntervalSelected(i, false); });
  }
  // A click on a "Select" box turns its tick over.
  for (int row : intervals.toggles)
    workbench.dispatch([&] { derived.setIntervalSelected(row, !calc.selection[row]); });
  return true;
}

// Unreadable covers each way openWithChoices can fail, including a refused parameter and an
// unreadable settings file. holdsFrequencyData is read only after the file has been opened.
CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices) {
  if (!openWithChoices(workbench, path, choices)) return CalculationOutcome::Unreadable;
  return calculateOpenSample(workbench, choices, workbench.sampleFiles().lastRead().holdsFrequencyData);
}

}  // namespace app
