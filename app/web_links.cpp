#include "app/web_links.hpp"

#include "app/main_controller.hpp"

namespace app {

std::string aboutComments() { return std::string("Granostereolab ") + program_version; }

std::string webLink(const std::string& urllable) { return "http://" + urllable; }

std::string emailLink(const std::string& email) {
  return "mailto:" + email + "?subject=Granostereolab_" + program_version;
}

void MainController::csd_urlClick() {
  host.setBusy(true);
  host.openAddress(HomePage);
  host.setBusy(false);
}

}  // namespace app
