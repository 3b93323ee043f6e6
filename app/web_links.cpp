/*
 * Joins each link from a fixed prefix and the caller's string, which goes in exactly as given, and
 * opens an address between two busy calls on the host.
 */
#include "app/web_links.hpp"

#include "granostereo/version.hpp"

namespace app {

std::string aboutComments() { return std::string("Granostereolab ") + granostereo::ProgramVersion; }

std::string webLink(const std::string& webAddress) { return "http://" + webAddress; }

std::string emailLink(const std::string& email) {
  return "mailto:" + email + "?subject=Granostereolab_" + granostereo::ProgramVersion;
}

void openLink(Host& host, const std::string& address) {
  host.setBusy(true);
  host.openAddress(address);
  host.setBusy(false);
}

}  // namespace app
