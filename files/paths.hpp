#pragma once
// File names as the dialogs and the window caption use them.
#include <string>

namespace files {

// The file name without its folder.
std::string fileNameOf(const std::string& path);
// The folder of the file, without a trailing separator; empty for an empty path.
std::string folderOf(const std::string& path);
// The path with the extension added when its file name has none.
std::string withDefaultExtension(const std::string& path, const std::string& extension);
std::string currentFolder();

}  // namespace files
