#include "files/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/temporary_names.hpp"

namespace files {

namespace fs = std::filesystem;

namespace {

std::string systemReason() { return std::strerror(errno); }

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// The start and the end of the names of the target's named temporaries; the process
// number and a count go between them.
std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }
constexpr std::string_view TemporarySuffix = ".tmp";

// A name beside the target that no file has yet.
std::string temporaryName(const fs::path& target) {
  static unsigned counter = 0;
  return (folderOf(target) / (temporaryPrefix(target) + std::to_string(::getpid()) + "." + std::to_string(++counter) +
                              std::string(TemporarySuffix)))
      .string();
}

// A new named temporary, created empty, readable as the user's new files are.
int createTemporary(const fs::path& target, std::string& name) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    name = temporaryName(target);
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

// The new file gets the target's permissions and the whole text, on the disk.
std::optional<std::string> fill(int fd, const fs::path& target, std::string_view contents) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) ::fchmod(fd, existing.st_mode & 07777);
  if (!writeAll(fd, contents) || ::fsync(fd) != 0) return systemReason();
  return std::nullopt;
}

void syncFolder(const fs::path& target) {
  int fd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A save that was killed while it wrote a named temporary left it behind; it is removed
// once the process that wrote it has ended. Only the user's own plain files of this
// target's pattern are touched, and those of a save still running are kept.
void removeStaleTemporaries(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  std::error_code error;
  for (fs::directory_iterator it(folderOf(target), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const auto owner = temporaryOwner(name, prefix, TemporarySuffix);
    if (!owner || !processHasEnded(*owner)) continue;
    struct stat found {};
    if (::lstat(it->path().c_str(), &found) == 0 && S_ISREG(found.st_mode) && found.st_uid == ::geteuid())
      ::unlink(it->path().c_str());
  }
}

// How one way of replacing went: the file replaced, a failure with its reason, or the way
// not open on this system.
struct Attempt {
  bool available = true;
  std::optional<std::string> reason;
};

// The text goes to an unnamed file, which is given a name beside the target only once it
// is complete, and at once renamed over the target: a process killed while it writes
// leaves nothing behind. Not available when the file system has no unnamed files or the
// system cannot name one.
Attempt replaceThroughUnnamedFile(const fs::path& target, std::string_view contents) {
  int fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return {false, {}};
  if (auto reason = fill(fd, target, contents)) {
    ::close(fd);
    return {true, reason};
  }
  // Through the process's own view of the file, or, where that is missing, directly, which
  // needs more rights.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  auto link = [&](const std::string& name) {
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    return errno != EEXIST && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
  };
  std::string name;
  bool linked = false;
  for (int attempt = 0; attempt < 1000 && !linked; ++attempt) {
    name = temporaryName(target);
    linked = link(name);
    if (!linked && errno != EEXIST) break;
  }
  if (!linked) {
    ::close(fd);
    return {false, {}};
  }
  std::optional<std::string> reason;
  if (::close(fd) != 0) reason = systemReason();
  if (!reason && ::rename(name.c_str(), target.c_str()) != 0) reason = systemReason();
  if (reason) ::unlink(name.c_str());
  return {true, reason};
}

std::optional<std::string> replaceThroughNamedFile(const fs::path& target, std::string_view contents) {
  std::string temporary;
  int fd = createTemporary(target, temporary);
  if (fd < 0) return systemReason();
  std::optional<std::string> reason = fill(fd, target, contents);
  if (::close(fd) != 0 && !reason) reason = systemReason();
  if (!reason && ::rename(temporary.c_str(), target.c_str()) != 0) reason = systemReason();
  if (reason) ::unlink(temporary.c_str());
  return reason;
}

}  // namespace

std::optional<std::string> readOnlyReason(const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return std::nullopt;
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return systemReason();
  if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return std::strerror(EACCES);
  return std::nullopt;
}

std::optional<std::string> replaceFile(const std::string& path, std::string_view contents, TemporaryFile temporary) {
  // Through a link, the file it points to is replaced, not the link.
  std::error_code error;
  fs::path target = fs::weakly_canonical(fs::path(path), error);
  if (error || target.empty()) target = path;

  if (auto reason = readOnlyReason(target)) return reason;
  removeStaleTemporaries(target);
  Attempt attempt{false, {}};
  if (temporary == TemporaryFile::Unnamed) attempt = replaceThroughUnnamedFile(target, contents);
  if (!attempt.available) attempt.reason = replaceThroughNamedFile(target, contents);
  if (!attempt.reason) syncFolder(target);
  return attempt.reason;
}

}  // namespace files
