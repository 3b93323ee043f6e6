#pragma once
#include "app/main_controller.hpp"

namespace app {

// Puts the window into the state of a new sample: defaults in every input control, empty
// data, results and charts, the caption "Granostereo Lab -- New Sample", a clear modified
// flag. The first data set is kept for an Open into the second one.
void resetToNewSample(MainController& controller, bool keepFirstDataSet);

// What the window shows for the fabric controls: the quality-and-orientation group for a
// lineated or foliated fabric, and the quality as a fraction.
void showFabric(WindowState& w);

}  // namespace app
