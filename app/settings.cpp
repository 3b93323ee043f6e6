#include "app/settings.hpp"

#include <cmath>

#include "core/number_text.hpp"

namespace app {

namespace {

std::optional<int> readInteger(const SettingsStore& store, const char* name) {
  auto text = store.value(name);
  if (!text) return std::nullopt;
  auto number = core::parseInteger(*text);
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

AppSettings readAppSettings(const SettingsStore& store, int screenWidth, int screenHeight) {
  AppSettings s;
  s.Formheight = readInteger(store, "Formheight");
  s.Formwidth = readInteger(store, "Formwidth");
  s.Formleft = readInteger(store, "Formleft");
  if (s.Formleft && *s.Formleft > screenWidth) s.Formleft = 1;
  s.Formtop = readInteger(store, "Formtop");
  if (s.Formtop && *s.Formtop > screenHeight) s.Formtop = 1;
  s.Calculate_Prox = store.value("Calculate_Prox") == std::optional<std::string>("true");
  // Only this program writes the smoothing, in hundredths within the spin box's range.
  if (auto hundredths = readInteger(store, "Smoothing"); hundredths && *hundredths >= 0 && *hundredths <= 10)
    s.smoothing = *hundredths / 100.0;
  return s;
}

void writeAppSettings(SettingsStore& store, const std::string& openFilename, const WindowBounds& bounds,
                      double smoothing) {
  if (!openFilename.empty()) {
    store.setValue("DirStr", folderOf(openFilename));
    store.setValue("open_filename", openFilename);
  }
  store.setValue("Formwidth", std::to_string(bounds.width));
  store.setValue("Formheight", std::to_string(bounds.height));
  store.setValue("Formleft", std::to_string(bounds.left));
  store.setValue("Formtop", std::to_string(bounds.top));
  store.setValue("Smoothing", std::to_string(static_cast<long long>(core::roundHalfEven(smoothing * 100))));
}

void writeCalculateProx(SettingsStore& store, bool on) { store.setValue("Calculate_Prox", on ? "true" : ""); }

std::string folderOf(const std::string& path) {
  size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace app
