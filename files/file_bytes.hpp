#pragma once
#include <cstddef>
#include <string>

#include "core/status.hpp"

namespace files {

// The content of the plain file at path, or the message that says why it cannot be read.
core::Checked<std::string> readFileBytes(const std::string& path);

// The first count bytes of the plain file at path (fewer when it is shorter), or the message
// that says why it cannot be read.
core::Checked<std::string> readFileStart(const std::string& path, size_t count);

}  // namespace files
