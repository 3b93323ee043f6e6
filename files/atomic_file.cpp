#include "files/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace files {

namespace fs = std::filesystem;

namespace {

std::string systemReason() { return std::strerror(errno); }

// A name beside the target that no other file has; created empty, readable as the
// user's new files are.
int createTemporary(const fs::path& target, std::string& name) {
  static unsigned counter = 0;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 1000; ++attempt) {
    name = (folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                      std::to_string(++counter) + ".tmp"))
               .string();
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

void syncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> replaceFile(const std::string& path, std::string_view contents) {
  // Through a link, the file it points to is replaced, not the link.
  std::error_code error;
  fs::path target = fs::weakly_canonical(fs::path(path), error);
  if (error || target.empty()) target = path;

  std::string temporary;
  int fd = createTemporary(target, temporary);
  if (fd < 0) return systemReason();

  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) ::fchmod(fd, existing.st_mode & 07777);

  bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
  std::string reason = ok ? "" : systemReason();
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = systemReason();
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    reason = systemReason();
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return reason;
  }
  syncFolder(target);
  return std::nullopt;
}

}  // namespace files
