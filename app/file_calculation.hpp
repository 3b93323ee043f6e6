#pragma once
// A sample file opened and calculated as the window does, without a display: for the
// command line and for comparing samples.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/parameters/sample_parameters.hpp"
#include "app/workbench.hpp"

namespace app {

// From best to worst: ran to its end on all the data; ran to its end, but on part of the
// data, as its warnings say (a file read only in part); stopped; file not read.
enum class CalculationOutcome { Completed, Partial, Stopped, Unreadable };

// How the last Calculate of the workbench's window ended.
CalculationOutcome outcomeOf(const CalculationState& calc);

// The outcome as the results name it: "completed", "partial", "stopped", "unreadable".
const char* outcomeName(CalculationOutcome outcome);

// The intervals a calculation shows, after the correction's own selection: those whose mid
// size (a crystal size, as the results show it) lies in the range, and then a click on the
// "Select" box of each row in turn.
struct IntervalChoices {
  std::optional<std::pair<double, double>> sizes;  // lowest and highest mid size, in the sample's unit
  std::vector<int> toggles;
};

struct CalculationChoices {
  // Otherwise the frequency data when the file holds them, else the first data set.
  std::optional<files::DataPage> dataPage;
  // A sample file whose shape, fabric, scale and corrections replace those of the file
  // opened; the parameters then replace what they name.
  std::optional<std::string> settings;
  SampleParameters parameters;
  IntervalChoices intervals;
};

// The choices' intervals, on a completed calculation; false, with the message shown, when
// no interval has its mid size in the range.
bool chooseIntervals(Workbench& workbench, const IntervalChoices& intervals);

// The parameters into the sample on the workbench's input page.
void applyParameters(Workbench& workbench, const SampleParameters& parameters);

// Opens the file in the workbench's window and takes the choices' settings and
// parameters; false when the file or the settings could not be read (the host has seen why).
bool openWithChoices(Workbench& workbench, const std::string& path, const CalculationChoices& choices);

// Calculates the sample open in the workbench's window and, when that ran to its end,
// chooses the intervals; frequency data on their page when the sample holds them and the
// choices name no page. The host has seen every box.
CalculationOutcome calculateOpenSample(Workbench& workbench, const CalculationChoices& choices,
                                       bool holdsFrequencyData);

// openWithChoices, then calculateOpenSample.
CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices);

}  // namespace app
