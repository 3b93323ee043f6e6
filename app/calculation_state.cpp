/*
 * Builds an emptied state; the kernel is swapped, so the old state loses its workspace.
 */
#include "app/calculation_state.hpp"

#include <utility>

namespace app {

CalculationState CalculationState::withoutResults() {
  CalculationState fresh;
  fresh.fixedSeed = fixedSeed;
  fresh.errorWeighting = errorWeighting;
  fresh.leftOutByRead = leftOutByRead;
  std::swap(fresh.kernel, kernel);
  return fresh;
}

}  // namespace app
