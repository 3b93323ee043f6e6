// Steps of Calculate that later parts of the program fill in; until then they do
// nothing and the steps before them are complete on their own.
#include "app/main_controller.hpp"

namespace app {

void MainController::CalcOrientation() {}
void MainController::CalcDistribution(bool) {}
void MainController::ShowShapeAnalysis() {}

}  // namespace app
