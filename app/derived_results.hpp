#pragma once
// Everything derived from the unfolded results: the shape, orientation and spatial
// analyses, the phase-abundance factor, the result tables, the summary, the regression and
// the charts. Calculate runs these steps once; a click on a "Select" box re-runs them on
// the stored results for the intervals ticked, never the unfolding.
#include "app/window_session.hpp"
#include "core/csd_results.hpp"
#include "core/summary_parameters.hpp"

namespace app {

// The message when "Select" is ticked in a row that holds no size interval.
std::string emptyRowTickText(int row);

class DerivedResults {
 public:
  explicit DerivedResults(WindowSession& session) : s_(session) {}

  // A click on the "Select" box of an interval-table row.
  void setIntervalSelected(int row, bool selected);
  // Alt+M on the width/length table: the model sections onto the clipboard.
  void copyModelSectionsToClipboard();

  // The steps, in the order Calculate runs them.
  void analyseOrientation();
  // The spatial statistics of both data sets; stops when the user chose to exit at the
  // area question.
  core::Status analyseSpatialDistribution(bool recompute);
  void analyseShape();
  // The phase-abundance size factor of the selection; refused when no selected interval
  // has a crystal volume.
  core::Status updatePhaseFactor();
  void showIntervalResults();
  void showSummary();
  void fitAndShowRegression();
  // What makes the results doubtful, the regression's volume among it.
  void showWarnings();
  void drawCharts();
  // The volume percent of the outlines inside the size window, on the summary table.
  void showWindowAreaPercent();

  // The results as the result pages use them.
  core::CsdResults results() const;

 private:
  core::Status analyseDataSetDistribution(int dataSet, bool recompute);
  void reportProximityPass(int dataSet, int pass, int passes);
  void showOrientationTableAndRose();
  void rederive();

  WindowSession& s_;
};

}  // namespace app
