#pragma once
// Calculate: the checks of the parameters, the intake of the outlines (or the frequency
// data) into size intervals, the shape model, the correction and every result after it.
#include "app/derived_results.hpp"
#include "app/window_session.hpp"
#include "core/status.hpp"

namespace app {

class Calculation {
 public:
  Calculation(WindowSession& session, DerivedResults& derived) : s_(session), derived_(derived) {}

  // Runs to the "Results" page, or stops at the first problem with its message; whatever
  // way it ends, the progress bar goes and the normal cursor comes back.
  void calculate();

 private:
  bool runSteps();
  core::Status checkParameters();
  void readChoices();
  core::Status readScale();
  core::Status readOutlinesAndCount();
  core::Status readFrequencyData();
  void noteDataLeftOut();
  core::Status checkIntervalTable();
  core::Status correctAndShowResults();
  void showAreaPercentage();
  void setProgress(int percent);
  core::Status markField(core::Status status, InputField field, int row = 1, int column = 1);

  WindowSession& s_;
  DerivedResults& derived_;
};

}  // namespace app
