/*
 * Takes a temporary's name apart strictly and asks the system whether a process still exists.
 */
#include "files/temporary_names.hpp"

#include <signal.h>

#include <cerrno>
#include <charconv>

namespace files {

std::optional<long> temporaryOwner(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // The size test rules out an overlapping prefix and suffix, which would make the length below
  // wrap around.
  if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() < prefix.size() + suffix.size())
    return std::nullopt;
  name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  const std::string_view count = name.substr(dot + 1);
  if (count.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  long pid = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + dot, pid);
  if (error != std::errc() || end != name.data() + dot || pid <= 0) return std::nullopt;
  return pid;
}

// Signal 0 only checks for the process; one that may not be signalled fails with EPERM, so it
// counts as running.
bool processHasEnded(long process) { return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH; }

}  // namespace files
