#include "app/main_controller.hpp"

namespace app {

void MainController::Button3Click() {}
void MainController::opencsd2Click() {}
void MainController::openFromCommandLine(const std::string&) {}
void MainController::Save_fileClick() {}
void MainController::ClearButMainClick() {}

}  // namespace app
