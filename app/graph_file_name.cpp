/*
 * Builds the path suggested for a saved graph by joining strings and path parts, without checking
 * whether such a file exists.
 */
#include "app/graph_file_name.hpp"

#include <filesystem>

#include "files/paths.hpp"

namespace app {

std::string suggestedGraphPath(const std::string& sampleFile, const std::string& chartName,
                               const std::string& extension) {
  namespace fs = std::filesystem;
  if (sampleFile.empty()) return (fs::path(files::currentFolder()) / (chartName + extension)).string();
  const fs::path sample(sampleFile);
  // "rocks/a.csd" with "rose" and ".pdf" gives "rocks/a-rose.pdf".
  return (sample.parent_path() / (sample.stem().string() + "-" + chartName + extension)).string();
}

}  // namespace app
