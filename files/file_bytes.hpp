#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/status.hpp"

namespace files {

// The content of the plain file at path, or the message that says why it cannot be read:
// the system's reason, or that reading it needs more memory than is free, where the read
// as a whole takes memoryPerByte bytes for each byte of the file (its bytes included);
// that is checked before anything is read.
core::Checked<std::string> readFileBytes(const std::string& path, double memoryPerByte = 1);

// The first count bytes of the plain file at path (fewer when it is shorter), or the message
// that says why it cannot be read.
core::Checked<std::string> readFileStart(const std::string& path, size_t count);

}  // namespace files
