#pragma once
// The version check at start-up: the maker's version file is fetched and, when it names
// another version than this program's, the toolbar announces it.
#include <functional>
#include <string>

#include "app/window_state.hpp"

namespace app {

// What a fetch gives when it failed in any way.
inline constexpr const char* FetchFailed = "ERROR";
inline constexpr int VersionCheckTimeoutMs = 2000;

// One HTTP GET. The answer, given now or later, is the body of a successful response or
// FetchFailed; the time-out covers the connection only.
class HttpGet {
 public:
  using Answer = std::function<void(const std::string& fetched)>;
  virtual ~HttpGet() = default;
  virtual void get(const std::string& address, int connectionTimeoutMs, Answer answer) = 0;
};

// The value of the first "Granostereolab=" line of a version file (name compared without
// regard to case, value as it stands), or "" when there is none.
std::string publishedVersion(const std::string& versionFile);

// Shows the new-version label with its announcement when the fetch succeeded and names another
// version than this program's; otherwise leaves it as it is.
void showVersionAnswer(const std::string& fetched, Label& announcement);

}  // namespace app
