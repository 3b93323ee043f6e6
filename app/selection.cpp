#include "app/main_controller.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

// The size window of the selection: from the lower limit of the smallest selected interval
// to the upper limit of the largest. Nothing when no interval is selected or a ticked row
// holds no interval.
std::optional<core::SizeWindow> selectionWindow(const TextGrid& CSDData, char sep) {
  auto limit = [&](int row) { return core::parseNumber(CSDData.cell(row, 1), sep); };
  auto selected = [&](int row) { return CSDData.cell(row, 5) == "1"; };
  int first = 1;
  while (first <= 50 && !selected(first)) ++first;
  if (first > 50) return std::nullopt;
  core::SizeWindow window;
  auto upper = limit(first);
  if (!upper) return std::nullopt;
  window.upper = static_cast<float>(*upper);
  for (int j = first; j <= 50; ++j) {
    if (!selected(j)) continue;
    auto lower = limit(j + 1);
    if (!lower) return std::nullopt;
    window.lower = static_cast<float>(*lower);
  }
  return window;
}

}  // namespace

void MainController::CSDDataCheckboxToggled(int column, int row, bool checked) {
  if (column != 5 || row < 1 || row > 50 || calc.running) return;
  w.CSDData.set(row, 5, checked ? "1" : "0");
  w.data_mode.caption = "Checked intervals only";
  if (calc.sizeFactor == 0) return;  // nothing calculated yet
  auto window = selectionWindow(w.CSDData, w.decimalSeparator);
  if (!window) {
    host.showMessage(MessageKind::Message,
                     "The results are shown for the ticked size intervals: tick at least one row that holds a size interval");
    return;
  }
  calc.sizeWindow = *window;
  try {
    rerunDerivedResults();
  } catch (const std::exception& e) {
    host.showMessage(MessageKind::Error, e.what());
  }
}

void MainController::rerunDerivedResults() {
  ShowShapeAnalysis();
  CalcOrientation();
  CalcDistribution(false);
  if (!updatePhaseAbundanceFactor()) return;
  ShowIntervalResults();
  ShowSummaryParameters();
  showWindowAreaPercent();
  WeightedRegression();
  ShowRegression();
  DrawCsdCharts();
}

}  // namespace app
