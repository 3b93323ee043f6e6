// The spatial statistics of the outline positions, per data set, and their grid.
#include "app/main_controller.hpp"
#include "core/distribution_display.hpp"
#include "core/number_text.hpp"
#include "core/proximity.hpp"
#include "core/spatial_statistics.hpp"

namespace app {

namespace {

// While the simulation hands pending events to the window, Calculate, the selection and
// Clear must not start; the flag is restored to what it was, as Calculate may own it.
class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = before_; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

void MainController::CalcDistribution(bool recompute) {
  for (core::DataSetDistribution& d : calc.distribution) core::clearDistribution(d);
  const int dataSets = calc.sample.dataSets[1].present ? 2 : 1;
  for (int d = 1; d <= dataSets; ++d) {
    CalcDataSetDistribution(d, recompute);
    if (calc.abortCalculation) return;
  }
  core::writeDistributionGrid(calc.distribution[0], calc.distribution[1], w.Calc_Prox, w.decimalSeparator, w.dist_grid);
}

// The measured area is the number typed at the last Calculate, without the vesicle
// correction: a selection change re-derives from that Calculate, not from later edits.
void MainController::CalcDataSetDistribution(int dataSet, bool recompute) {
  const core::DataSet& ds = calc.sample.dataSets[static_cast<size_t>(dataSet - 1)];
  core::DataSetDistribution& d = calc.distribution[static_cast<size_t>(dataSet - 1)];
  if (!ds.hasPosition) return;
  calc.spatialRandom.seed(calc.nextSeed(host.tickCount()));
  const double area = ds.measuredArea;
  core::gatherPositions(ds, calc.sizeWindow, recompute, d);
  d.areaScale = core::areaScaleOf(area, d.box);
  d.drawScale = core::drawScaleOf(d.box);
  // With fewer than two outlines there is no nearest neighbour and no spread to judge.
  if (d.kept < 2) return;

  if (recompute && core::areaExceedsBox(area, d.box)) {
    const Question question{core::AreaWarningTitle,
                            core::areaWarningText(dataSet, area, d.box, w.decimalSeparator),
                            {"Exit", "Continue"},
                            core::AreaWarningContinue};
    if (host.ask(question) != core::AreaWarningContinue) {
      calc.abortCalculation = true;
      return;
    }
    d.areaScale = 1;
  }

  const core::NearestNeighbourSums sums = core::observedNearestNeighbours(d);
  d.bigR = core::bigR(sums.distances, d.kept, area);
  if (!w.Calc_Prox) return;
  RunningFlag running(calc.running);
  d.proximity = core::simulateProximity(d, sums.gaps, calc.spatialRandom,
                                        [&](int pass, int passes) { reportProximityPass(dataSet, pass, passes); });
}

// 10 to 50 over the simulation: all of it for one data set, half for each of two.
void MainController::reportProximityPass(int dataSet, int pass, int passes) {
  const int half = static_cast<int>(core::roundHalfEven(static_cast<double>(pass) / passes));
  w.progress = calc.sample.dataSets[1].present ? 10 + 20 * (dataSet - 1) + 20 * half : 10 + 40 * half;
  host.setProgress(true, w.progress);
  host.processPendingEvents();
}

}  // namespace app
