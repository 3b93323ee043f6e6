#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Replaces the file at path by contents. The text goes to a new file in the same folder,
// which is flushed to the disk and then renamed over the target, so that a failure at any
// point (disk full, no permission, a crash) leaves the previous file as it was.
// Returns the reason of a failure, or nothing.
std::optional<std::string> replaceFile(const std::string& path, std::string_view contents);

}  // namespace files
