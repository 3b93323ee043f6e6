/*
 * Splits and completes paths by their text alone; only currentFolder asks the system.
 */
#include "files/paths.hpp"

#include <filesystem>

namespace files {

namespace fs = std::filesystem;

std::string fileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string folderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

std::string withDefaultExtension(const std::string& path, const std::string& extension) {
  // "a.b" stays as it is; "a" with ".xml" becomes "a.xml".
  return fs::path(path).has_extension() ? path : path + extension;
}

std::string currentFolder() {
  // With an error code, failure gives an empty string instead of throwing.
  std::error_code error;
  return fs::current_path(error).string();
}

}  // namespace files
