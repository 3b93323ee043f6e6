#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/status.hpp"

namespace files {

// The largest file that is read as a sample. A sample with both data sets full is about
// 7 MB; the bound leaves room for files that other programs lay out more loosely, for long
// notes and for more outlines than a data set holds (read up to its capacity, with a
// warning), and keeps a file of any size from filling the memory, as reading a sample
// holds about four times its file.
inline constexpr std::uintmax_t MaxSampleFileBytes = std::uintmax_t{64} << 20;

// The content of the plain file at path, or the message that says why it cannot be read:
// the system's reason, a size beyond MaxSampleFileBytes or more than the memory free,
// refused before it is read, or a file that changed while it was read (cut short, grown
// or rewritten), refused after.
core::Checked<std::string> readFileBytes(const std::string& path);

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
