#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace files {

// The content of the plain file at path, at most limit bytes of it, or nothing when it
// cannot be read.
std::optional<std::string> readFileBytes(const std::string& path, size_t limit = std::numeric_limits<size_t>::max());

}  // namespace files
