#include "files/file_bytes.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>

#include "files/file_messages.hpp"
#include "files/memory_budget.hpp"

namespace files {

namespace {

core::Status cannotOpen(const std::string& path, const char* reason) {
  return core::Status::error(msg::cannotOpen(path, reason));
}

// Reads the plain file at path, no more than limit bytes of it. A file that needs more
// memory than is free, at memoryPerByte for each of its bytes, is refused before anything
// is read.
core::Checked<std::string> readPlainFile(const std::string& path, uintmax_t limit,
                                         std::optional<double> memoryPerByte) {
  // Only a plain file: a folder cannot be read and a pipe or a device could wait for ever
  // or never end.
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return cannotOpen(path, std::strerror(errno));
  if (S_ISDIR(found.st_mode)) return cannotOpen(path, std::strerror(EISDIR));
  if (!S_ISREG(found.st_mode)) return cannotOpen(path, msg::NotAPlainFile);
  const auto size = static_cast<uintmax_t>(found.st_size);
  if (memoryPerByte)
    if (core::Status room = checkMemoryFor(path, static_cast<uintmax_t>(static_cast<double>(size) * *memoryPerByte));
        !room.ok())
      return room;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return cannotOpen(path, std::strerror(errno));
  std::string bytes;
  try {
    bytes.reserve(static_cast<size_t>(std::min(size, limit)));
    char buffer[65536];
    while (bytes.size() < limit) {
      const auto wanted = static_cast<size_t>(std::min<uintmax_t>(sizeof buffer, limit - bytes.size()));
      size_t n = std::fread(buffer, 1, wanted, file.get());
      if (n == 0) break;
      bytes.append(buffer, n);
    }
  } catch (const std::bad_alloc&) {
    return core::Status::error(msg::outOfMemory(path));
  }
  if (std::ferror(file.get())) return cannotOpen(path, std::strerror(errno));
  return bytes;
}

}  // namespace

core::Checked<std::string> readFileBytes(const std::string& path, double memoryPerByte) {
  return readPlainFile(path, std::numeric_limits<uintmax_t>::max(), memoryPerByte);
}

core::Checked<std::string> readFileStart(const std::string& path, size_t count) {
  return readPlainFile(path, count, std::nullopt);
}

}  // namespace files
