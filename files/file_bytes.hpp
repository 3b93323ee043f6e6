#pragma once
#include <optional>
#include <string>

namespace files {

// The whole content of the file at path, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

}  // namespace files
