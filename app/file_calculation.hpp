#pragma once
// A sample file opened and calculated as the window does, without a display: for the
// command line and for comparing samples.
#include <optional>
#include <string>

#include "app/workbench.hpp"

namespace app {

// From best to worst: ran to its end on all the data; ran to its end, but on part of the
// data, as its warnings say (a file read only in part); stopped; file not read.
enum class CalculationOutcome { Completed, Partial, Stopped, Unreadable };

// How the last Calculate of the workbench's window ended.
CalculationOutcome outcomeOf(const CalculationState& calc);

// The outcome as the results name it: "completed", "partial", "stopped", "unreadable".
const char* outcomeName(CalculationOutcome outcome);

struct CalculationChoices {
  // Otherwise the frequency data when the file holds them, else the first data set.
  std::optional<files::DataPage> dataPage;
  std::optional<core::CorrectionKind> method;  // otherwise the file's
};

// Calculates the sample open in the workbench's window; frequency data on their page when
// the sample holds them and the choices name no page. The host has seen every box.
CalculationOutcome calculateOpenSample(Workbench& workbench, const CalculationChoices& choices,
                                       bool holdsFrequencyData);

// Opens the file in the workbench's window and calculates it.
CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices);

}  // namespace app
