#pragma once
// A generated sample for demonstrations, screenshots, tests and benchmarks: outlines of
// plagioclase-like laths with sizes falling off exponentially, at random places.
#include <cstdint>

#include "app/window_state.hpp"

namespace app {

struct DemoSampleOptions {
  int outlinesPerDataSet = 400;
  bool secondDataSet = false;
  bool positions = true;
  uint32_t seed = 1;
};

// Writes the outlines into the first (and second) data set, the measured areas and the crystal
// dimensions; the other controls keep their values.
void fillDemoSample(WindowState& w, const DemoSampleOptions& options);

}  // namespace app
