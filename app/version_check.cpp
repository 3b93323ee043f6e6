#include "app/version_check.hpp"

#include <algorithm>
#include <cctype>

#include "app/main_controller.hpp"
#include "app/web_links.hpp"

namespace app {

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::string publishedVersion(const std::string& versionFile) {
  size_t start = 0;
  while (start < versionFile.size()) {
    // A line ends at CR, LF or CR LF.
    size_t end = versionFile.find_first_of("\r\n", start);
    if (end == std::string::npos) end = versionFile.size();
    const std::string_view line = std::string_view(versionFile).substr(start, end - start);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos && sameLetters(line.substr(0, equals), "Granostereolab"))
      return std::string(line.substr(equals + 1));
    start = end + (versionFile.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return {};
}

void showVersionAnswer(const std::string& fetched, Label& avail) {
  if (fetched == FetchFailed) return;
  const std::string version = publishedVersion(fetched);
  if (version == program_version) return;
  avail.caption = "There is a new version " + version + " of this program available - click here to download";
  avail.visible = true;
}

void MainController::checkVersion() {
  if (!http || appSettings.versionFileAddress.empty()) return;
  http->get(appSettings.versionFileAddress, VersionCheckTimeoutMs,
            [this](const std::string& fetched) { showVersionAnswer(fetched, w.avail); });
}

void MainController::availClick() {
  openLink(host, appSettings.downloadAddress);
  host.endProgram();
}

}  // namespace app
