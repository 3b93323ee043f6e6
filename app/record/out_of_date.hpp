#pragma once
// Results against the form: what has changed on it since the results held were calculated,
// and the question asked before they leave the window while it has.
#include <string>
#include <vector>

#include "app/calculation_state.hpp"
#include "app/host.hpp"
#include "app/record/calculation_inputs.hpp"
#include "app/window_state.hpp"

namespace app {

// Nothing while no results are held.
std::vector<InputChange> changesSinceCalculate(const CalculationState& calc, const WindowState& window);

// "Changed since the last Calculate: …", or empty when the results belong to the form.
std::string outOfDateText(const CalculationState& calc, const WindowState& window);

// True when the results belong to the form, or when the user, told what changed, still
// wants them to go ("Print", "Export", "Save"): they go with the inputs they were made from.
bool mayUseResults(const CalculationState& calc, const WindowState& window, Host& host, const std::string& action);

}  // namespace app
