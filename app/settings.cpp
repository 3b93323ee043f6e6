/*
 * Translates between typed settings and the text values of a store. Reading is lenient: a number
 * that is missing or does not parse stays unset, and the caller picks the default. Writing is
 * split in two so that a failure in the window values does not keep the caller from trying the
 * proximity choice.
 */
#include "app/settings.hpp"

#include <cmath>

#include "core/number_text.hpp"

namespace app {

namespace {

std::optional<int> readInteger(const SettingsStore& store, const char* name) {
  auto text = store.value(name);
  if (!text) return std::nullopt;
  auto number = core::parseInteger(*text);
  // The parsed number is checked before it is narrowed to int, so an oversized value counts as
  // unset instead of wrapping.
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

AppSettings readAppSettings(const SettingsStore& store, int screenWidth, int screenHeight) {
  AppSettings s;
  s.windowHeight = readInteger(store, "Formheight");
  s.windowWidth = readInteger(store, "Formwidth");
  s.windowLeft = readInteger(store, "Formleft");
  // A window stored at left 2500 opens at 1 on a screen 1920 wide; positions up to the screen
  // width stay as stored.
  if (s.windowLeft && *s.windowLeft > screenWidth) s.windowLeft = 1;
  s.windowTop = readInteger(store, "Formtop");
  if (s.windowTop && *s.windowTop > screenHeight) s.windowTop = 1;
  // Only the exact text "true" switches this on; a missing value compares unequal and gives false.
  s.calculateProximity = store.value("Calculate_Prox") == std::optional<std::string>("true");
  // Only this program writes the smoothing, in hundredths within the spin box's range.
  if (auto hundredths = readInteger(store, "Smoothing"); hundredths && *hundredths >= 0 && *hundredths <= 10)
    s.smoothing = *hundredths / 100.0;
  // A stored empty text also replaces the default, and Shell::checkVersion then makes no check.
  if (auto address = store.value("Version_url")) s.versionFileAddress = *address;
  if (auto address = store.value("Download_url")) s.downloadAddress = *address;
  return s;
}

void writeAppSettings(SettingsStore& store, const std::string& fileName, const WindowBounds& bounds,
                      double smoothing) {
  // Without a file name, the folder and file of an earlier run stay in the store.
  if (!fileName.empty()) {
    store.setValue("DirStr", folderOf(fileName));
    store.setValue("open_filename", fileName);
  }
  store.setValue("Formwidth", std::to_string(bounds.width));
  store.setValue("Formheight", std::to_string(bounds.height));
  store.setValue("Formleft", std::to_string(bounds.left));
  store.setValue("Formtop", std::to_string(bounds.top));
  // Rounding absorbs binary error: 0.04 is stored as "4", which reads back as 4 / 100.
  store.setValue("Smoothing", std::to_string(static_cast<long long>(core::roundHalfEven(smoothing * 100))));
}

void writeProximityChoice(SettingsStore& store, bool on) { store.setValue("Calculate_Prox", on ? "true" : ""); }

std::string folderOf(const std::string& path) {
  size_t separator = path.find_last_of("/\\");
  // "data/a.txt" gives "data/".
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace app
