// The derived-result steps over the stored per-interval results: phase-abundance factor,
// results tables, summary, regression and charts.
#include <stdexcept>

#include "app/main_controller.hpp"
#include "core/csd_charts.hpp"
#include "core/interval_results.hpp"
#include "core/number_text.hpp"
#include "core/summary_parameters.hpp"
#include "core/unfolding.hpp"

namespace app {

core::ResultsContext MainController::resultsContext() const {
  core::ResultsContext r{calc.table};
  r.k = calc.sizeFactor;
  r.f = calc.f;
  r.errorVariants = calc.inputPageAtCalculate == PageRawDS1;
  r.selected = core::readSelection(w.CSDData);
  r.sep = w.decimalSeparator;
  return r;
}

bool MainController::updatePhaseAbundanceFactor() {
  if (!calc.sample.correctToPhaseAbundance) {
    calc.f = 1;
    return true;
  }
  auto f = core::phaseAbundanceFactor(calc.table, core::readSelection(w.CSDData), calc.sample.phaseAbundance);
  if (!f) {
    host.showMessage(MessageKind::Error,
                     "No selected size interval has a crystal volume, so the sizes cannot be corrected to the phase abundance");
    return false;
  }
  calc.f = *f;
  return true;
}

void MainController::ShowIntervalResults() {
  core::ResultsContext r = resultsContext();
  core::fillResultsGrid(r, w.ResultsGrid, w.CSDData);
  core::fillPdTable(r, w.PD_Table);
  showOrientationTableAndRose();
}

void MainController::ShowSummaryParameters() { core::fillSummaryParameters(resultsContext(), w.ResultsGrid, w.paramgrid); }

void MainController::showWindowAreaPercent() {
  const auto& ds = calc.sample.dataSets;
  if (auto percent = core::windowAreaPercent(ds[0], ds[1], calc.sizeWindow))
    w.paramgrid.set(0, 1, core::formatGeneral(*percent, 4, w.decimalSeparator));
}

void MainController::WeightedRegression() {
  auto report = [this](const std::string& text) { host.showMessage(MessageKind::Message, text); };
  auto points = core::regressionPoints(resultsContext(), w.ResultsGrid, calc.errorWeighting);
  calc.regression = core::WeightedRegression(points, calc.errorWeighting, report);
}

void MainController::ShowRegression() {
  core::ShowRegression(calc.regression, calc.volumeFactor, w.decimalSeparator, w.regress_table);
}

void MainController::DrawCsdCharts() {
  w.charts.visible = true;
  try {
    core::DrawCsdCharts(resultsContext(), calc.regression, w.charts, w.cdf_res, w.fractal_res);
  } catch (const std::domain_error& e) {
    host.showMessage(MessageKind::Error, e.what());
  }
}

}  // namespace app
