#pragma once
// The per-user settings of the program: window bounds, smoothing factor, proximity
// option and the last file, kept as text values in a key-value store.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

// The key under which the values live in the user's settings store.
inline constexpr const char* SettingsKeyPath = "Software\\Tarnveld\\Granostereolab";

// A failure of the store itself (not a missing value).
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nothing when the value is missing.
  virtual std::optional<std::string> value(const std::string& name) const = 0;
  // Throws SettingsError when the store cannot be written.
  virtual void setValue(const std::string& name, const std::string& text) = 0;
};

// A store kept in memory, for tests and for runs without a user profile.
class MemorySettingsStore : public SettingsStore {
 public:
  std::map<std::string, std::string> values;
  bool failing = false;  // every write fails, as an unavailable store would

  std::optional<std::string> value(const std::string& name) const override {
    auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  }
  void setValue(const std::string& name, const std::string& text) override {
    if (failing) throw SettingsError("settings store unavailable");
    values[name] = text;
  }
};

inline constexpr const char* DefaultVersionFileAddress = "https://granostereolab.org/CSD_ver.txt";
inline constexpr const char* DefaultDownloadAddress = "https://granostereolab.org/download";

struct WindowBounds {
  int left = 0;
  int top = 0;
  int width = 1000;
  int height = 700;
};

// What start-up takes from the store; a missing, empty or unreadable value stays unset
// and the window keeps its default for it.
struct AppSettings {
  std::optional<int> windowHeight, windowWidth, windowLeft, windowTop;
  std::optional<double> smoothing;
  bool calculateProximity = false;
  // The version check: the address of the version file (empty: no check) and of the
  // download page, read from "Version_url" and "Download_url" when they are stored.
  std::string versionFileAddress = DefaultVersionFileAddress;
  std::string downloadAddress = DefaultDownloadAddress;
};

AppSettings readAppSettings(const SettingsStore& store, int screenWidth, int screenHeight);

// The values written at close before the proximity option, in their order: the file
// and its folder (when a file is known), the window bounds, the smoothing factor.
void writeAppSettings(SettingsStore& store, const std::string& fileName, const WindowBounds& bounds,
                      double smoothing);
void writeProximityChoice(SettingsStore& store, bool on);

// The folder part of a path with its trailing separator ("" when the path has none).
std::string folderOf(const std::string& path);

}  // namespace app
