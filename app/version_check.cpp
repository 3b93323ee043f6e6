/*
 * Finds the published version in the fetched text and shows a label when it differs from this
 * program's. showVersionAnswer calls publishedVersion, and a failed fetch leaves the label
 * untouched.
 */
#include "app/version_check.hpp"

#include <algorithm>
#include <cctype>

#include "granostereo/version.hpp"

namespace app {

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  // tolower is undefined for negative values, hence unsigned char. Passing both ends makes texts
  // of different length unequal.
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
    // After a last line without a line end, start passes the size and the loop stops. In "A\r\nB"
    // the next start is 3.
    start = end + (versionFile.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return {};
}

void showVersionAnswer(const std::string& fetched, Label& announcement) {
  if (fetched == FetchFailed) return;
  const std::string version = publishedVersion(fetched);
  if (version == granostereo::ProgramVersion) return;
  announcement.caption = "There is a new version " + version + " of this program available - click here to download";
  announcement.visible = true;
}

}  // namespace app
