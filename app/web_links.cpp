#include "app/web_links.hpp"

#include "app/main_controller.hpp"

namespace app {

std::string aboutComments() { return std::string("Granostereolab ") + program_version; }

std::string webLink(const std::string& urllable) { return "http://" + urllable; }

std::string emailLink(const std::string& email) {
  return "mailto:" + email + "?subject=Granostereolab_" + program_version;
}

void openLink(Host& host, const std::string& address) {
  host.setBusy(true);
  host.openAddress(address);
  host.setBusy(false);
}

void MainController::csd_urlClick() { openLink(host, HomePage); }

}  // namespace app
