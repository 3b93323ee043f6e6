#include "app/main_controller.hpp"

namespace app {

void MainController::CSDDataCheckboxToggled(int, int, bool) {}

}  // namespace app
