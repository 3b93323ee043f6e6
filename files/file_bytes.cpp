#include "files/file_bytes.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "files/file_messages.hpp"
#include "files/memory_budget.hpp"

namespace files {

namespace {

core::Status cannotOpen(const std::string& path, const char* reason) {
  return core::Status::error(msg::cannotOpen(path, reason));
}

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A plain file opened for reading, and what it was when it was opened.
struct OpenedFile {
  FileHandle file{nullptr, &std::fclose};
  struct stat opened {};

  ReadSome reader() const {
    return [f = file.get()](char* buffer, size_t count) { return std::fread(buffer, 1, count, f); };
  }
};

// Only a plain file: a folder cannot be read, and a pipe or a device could wait for ever
// or never end, so they are refused before they are opened.
core::Status openPlainFile(const std::string& path, OpenedFile& opened) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return cannotOpen(path, std::strerror(errno));
  if (S_ISDIR(found.st_mode)) return cannotOpen(path, std::strerror(EISDIR));
  if (!S_ISREG(found.st_mode)) return cannotOpen(path, msg::NotAPlainFile);
  opened.file.reset(std::fopen(path.c_str(), "rb"));
  if (!opened.file || ::fstat(::fileno(opened.file.get()), &opened.opened) != 0)
    return cannotOpen(path, std::strerror(errno));
  if (!S_ISREG(opened.opened.st_mode)) return cannotOpen(path, msg::NotAPlainFile);
  return {};
}

// Up to count bytes of what read gives, in one block of memory that holds expected bytes
// without a move.
std::string readUpTo(const ReadSome& read, uintmax_t count, uintmax_t expected) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(std::min(count, expected)));
  char buffer[65536];
  while (bytes.size() < count) {
    const size_t n = read(buffer, static_cast<size_t>(std::min<uintmax_t>(sizeof buffer, count - bytes.size())));
    if (n == 0) break;
    bytes.append(buffer, n);
  }
  return bytes;
}

// Still the file that was opened: a file rewritten in place, even to the same size, has
// another time.
bool unchanged(const struct stat& before, const struct stat& after) {
  return before.st_size == after.st_size && before.st_mtim.tv_sec == after.st_mtim.tv_sec &&
         before.st_mtim.tv_nsec == after.st_mtim.tv_nsec;
}

}  // namespace

core::Checked<std::string> readWholeFile(const ReadSome& read, uintmax_t size, const std::string& path) {
  // A file that grows while it is read stops the read one byte past its size.
  std::string bytes = readUpTo(read, size + 1, size);
  if (bytes.size() < size)
    return core::Status::error(
        msg::changedWhileRead(path, size, "but only " + std::to_string(bytes.size()) + " could be read"));
  if (bytes.size() > size) return core::Status::error(msg::changedWhileRead(path, size, "but it grew as it was read"));
  return bytes;
}

core::Checked<std::string> readFileBytes(const std::string& path, double memoryPerByte) {
  OpenedFile file;
  if (auto status = openPlainFile(path, file); !status.ok()) return status;
  const auto size = static_cast<uintmax_t>(file.opened.st_size);
  if (auto room = checkMemoryFor(path, static_cast<uintmax_t>(static_cast<double>(size) * memoryPerByte)); !room.ok())
    return room;
  core::Checked<std::string> bytes = core::Status::error(msg::outOfMemory(path));
  try {
    bytes = readWholeFile(file.reader(), size, path);
  } catch (const std::bad_alloc&) {
    return core::Status::error(msg::outOfMemory(path));
  }
  if (std::ferror(file.file.get())) return cannotOpen(path, std::strerror(errno));
  struct stat after {};
  if (bytes.ok() && ::fstat(::fileno(file.file.get()), &after) == 0 && !unchanged(file.opened, after))
    return core::Status::error(msg::changedWhileRead(
        path, size,
        after.st_size == file.opened.st_size ? std::string("and it was rewritten as it was read")
                                             : "and " + std::to_string(after.st_size) + " once it had been read"));
  return bytes;
}

core::Checked<std::string> readFileStart(const std::string& path, size_t count) {
  OpenedFile file;
  if (auto status = openPlainFile(path, file); !status.ok()) return status;
  std::string bytes = readUpTo(file.reader(), count, static_cast<uintmax_t>(file.opened.st_size));
  if (std::ferror(file.file.get())) return cannotOpen(path, std::strerror(errno));
  return bytes;
}

}  // namespace files
