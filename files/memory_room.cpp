/*
 * Gathers the memory figures Linux reports, keeps the smallest and turns a need beyond it into an
 * error message. Each source gives bytes, or nothing when its figure is missing or no limit is
 * set, and memoryRoom passes over the latter. For the two process limits, the current use comes
 * from /proc/self/status and roomUnder subtracts it.
 */
#include "files/memory_room.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace files {

namespace {

// A value of /proc/self/status or /proc/meminfo, given in kB there.
std::optional<uint64_t> kilobytesOf(const char* file, const std::string& key) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(key)) continue;
    std::istringstream value(line.substr(key.size()));
    uint64_t kilobytes = 0;
    if (value >> kilobytes) return kilobytes * 1024;
  }
  return std::nullopt;
}

std::optional<uint64_t> numberIn(const std::string& file) {
  std::ifstream in(file);
  uint64_t value = 0;
  if (in >> value) return value;
  return std::nullopt;  // "max", or no such file
}

// The room under a limit of the process, given what it holds already.
std::optional<uint64_t> roomUnder(int resource, std::optional<uint64_t> used) {
  rlimit limit{};
  // A limit whose current use is unknown gives nothing, since the room below it can't be told.
  if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !used) return std::nullopt;
  return limit.rlim_cur > *used ? limit.rlim_cur - *used : 0;
}

// The room of the control group (version 2) the process runs in.
std::optional<uint64_t> controlGroupRoom() {
  std::ifstream in("/proc/self/cgroup");
  std::string line;
  if (!std::getline(in, line) || !line.starts_with("0::")) return std::nullopt;
  // Drops the "0::", so "0::/a/b" leads to /sys/fs/cgroup/a/b; that group's own limit is read, not
  // its parents'.
  const std::string folder = "/sys/fs/cgroup" + line.substr(3);
  const auto limit = numberIn(folder + "/memory.max");
  const auto used = numberIn(folder + "/memory.current");
  if (!limit || !used) return std::nullopt;
  return *limit > *used ? *limit - *used : 0;
}

std::string shownBytes(uint64_t bytes) {
  const double megabytes = static_cast<double>(bytes) / (1 << 20);
  std::ostringstream text;
  // From 1024 MB up, GB to one decimal: 1,610,612,736 bytes show as 1.5 GB. Below that, whole
  // megabytes rounded up: 2,500,000 bytes show as 3 MB.
  if (megabytes >= 1024)
    text << std::round(megabytes / 1024 * 10) / 10 << " GB";
  else
    text << std::max(1.0, std::ceil(megabytes)) << " MB";
  return text.str();
}

}  // namespace

std::optional<uint64_t> memoryRoom() {
  std::optional<uint64_t> room;
  auto take = [&room](std::optional<uint64_t> limit) {
    // The first known figure stands in for the empty room, so min returns it; later ones can only
    // lower it.
    if (limit) room = std::min(room.value_or(*limit), *limit);
  };
  take(kilobytesOf("/proc/meminfo", "MemAvailable:"));
  take(roomUnder(RLIMIT_AS, kilobytesOf("/proc/self/status", "VmSize:")));
  take(roomUnder(RLIMIT_DATA, kilobytesOf("/proc/self/status", "VmData:")));
  take(controlGroupRoom());
  return room;
}

core::Status checkMemoryFor(uint64_t bytes, const std::string& what, std::optional<uint64_t> room) {
  if (!room || bytes <= *room) return {};
  return core::Status::error(what + " needs about " + shownBytes(bytes) + " of memory, more than the " +
                             shownBytes(*room) + " free for the program: nothing of it was read");
}

}  // namespace files
