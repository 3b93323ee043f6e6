#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/status.hpp"

namespace files {

// The content of the plain file at path, or the message that says why it cannot be read:
// the system's reason, or that reading it needs more memory than is free, where the read
// as a whole takes memoryPerByte bytes for each byte of the file (its bytes included),
// checked before anything is read; or, after the read, that the file changed while it was
// read (cut short, grown or rewritten).
core::Checked<std::string> readFileBytes(const std::string& path, double memoryPerByte = 1);

// Some bytes more of an opened file into the buffer, at most the count asked; 0 at its end.
using ReadSome = std::function<size_t(char* buffer, size_t count)>;

// Reads an opened file that held size bytes when it was opened to its end, or to one byte
// past size: anything but size bytes is refused with the message that the file at path
// changed while it was read.
core::Checked<std::string> readWholeFile(const ReadSome& read, uintmax_t size, const std::string& path);

// The first count bytes of the plain file at path (fewer when it is shorter), or the message
// that says why it cannot be read.
core::Checked<std::string> readFileStart(const std::string& path, size_t count);

}  // namespace files
