/*
 * Works out how many bytes the process can still take on Linux and refuses an input that needs
 * more. Each source yields a byte count, or nothing when it can't be read or sets no limit.
 * takeSmaller keeps the tightest figure, first across the control groups and then across the
 * sources. The check only compares a need with that figure; it reserves nothing.
 */
#include "files/memory_budget.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

#include "files/file_messages.hpp"

namespace files {

namespace {

std::optional<std::uint64_t> numberIn(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  std::uint64_t value = 0;
  // from_chars skips no leading blanks, hence the loop above, and stops at the first non-digit:
  // "2048 kB" gives 2048. "max", or a number too big for 64 bits, gives nothing.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> numberInFile(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  if (!std::getline(in, text)) return std::nullopt;
  return numberIn(text);
}

// An unknown value changes nothing, so a source that tells nothing is not mistaken for zero room.
void takeSmaller(std::optional<std::uint64_t>& least, std::optional<std::uint64_t> value) {
  if (value && (!least || *value < *least)) least = value;
}

std::optional<std::uint64_t> machineAvailable() {
  std::ifstream in("/proc/meminfo");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("MemAvailable:"))
      if (auto kilobytes = numberIn(std::string_view(line).substr(13))) return *kilobytes * 1024;
  return std::nullopt;
}

// The room below a limit, when the limit is set (a file holding "max", or a number beyond
// any memory, sets none).
std::optional<std::uint64_t> roomBelow(const std::string& limitFile, const std::string& usageFile) {
  auto limit = numberInFile(limitFile);
  if (!limit || *limit >= (std::uint64_t{1} << 60)) return std::nullopt;
  const std::uint64_t used = numberInFile(usageFile).value_or(0);
  // The values are unsigned, so usage at or above the limit must give 0 rather than wrap round to
  // a huge room.
  return *limit > used ? *limit - used : 0;
}

// The control groups the process belongs to and their parents, each limit counting; a
// container that shows its own group as the root is read at the root.
std::optional<std::uint64_t> controlGroupRoom() {
  std::optional<std::uint64_t> least;
  std::ifstream in("/proc/self/cgroup");
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find(':'), second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    std::string group = line.substr(second + 1);
    const bool unified = controllers.empty();
    if (!unified && controllers != "memory") continue;
    const std::string root = unified ? "/sys/fs/cgroup" : "/sys/fs/cgroup/memory";
    const char* limit = unified ? "/memory.max" : "/memory.limit_in_bytes";
    const char* usage = unified ? "/memory.current" : "/memory.usage_in_bytes";
    for (;;) {
      const std::string folder = root + (group == "/" ? "" : group);
      takeSmaller(least, roomBelow(folder + limit, folder + usage));
      if (group.empty() || group == "/") break;
      // Cuts the last part but keeps the leading slash: "/a/b" becomes "/a", then "/", whose limit
      // is read at the root before the loop ends.
      group.erase(std::max<size_t>(group.rfind('/'), 1));
    }
  }
  return least;
}

std::optional<std::uint64_t> addressSpaceRoom() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  // The first field of statm is the whole virtual size in pages, which is what RLIMIT_AS caps.
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  const std::uint64_t used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

std::optional<std::uint64_t> availableMemory() {
  std::optional<std::uint64_t> least = machineAvailable();
  takeSmaller(least, controlGroupRoom());
  takeSmaller(least, addressSpaceRoom());
  return least;
}

core::Status checkMemoryFor(const std::string& path, std::uint64_t needed, std::optional<std::uint64_t> available) {
  // An unknown room lets the input through, and a need equal to the room still passes.
  if (!available || needed <= *available) return {};
  return core::Status::error(msg::tooLargeToHold(path, needed, *available));
}

}  // namespace files
