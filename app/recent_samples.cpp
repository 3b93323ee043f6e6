/*
 * Keeps the recent samples in numbered settings slots, newest in slot 1, and edits the list in
 * memory. putFirst and remove change only the vector, so an edit reaches the settings once
 * writeRecentSamples has run.
 */
#include "app/recent_samples.hpp"

#include <algorithm>

namespace app {

namespace {

std::string slotKey(int slot) { return "Recent_" + std::to_string(slot); }

}  // namespace

std::vector<std::string> readRecentSamples(const SettingsStore& store) {
  std::vector<std::string> samples;
  for (int slot = 1; slot <= MaxRecentSamples; ++slot) {
    auto path = store.value(slotKey(slot));
    // A path stored in two slots keeps its newer place, and the entries after a skipped slot move
    // up.
    if (path && !path->empty() && std::find(samples.begin(), samples.end(), *path) == samples.end())
      samples.push_back(*path);
  }
  return samples;
}

void writeRecentSamples(SettingsStore& store, const std::vector<std::string>& samples) {
  for (int slot = 1; slot <= MaxRecentSamples; ++slot) {
    const auto index = static_cast<size_t>(slot - 1);
    store.setValue(slotKey(slot), index < samples.size() ? samples[index] : std::string());
  }
}

void putFirst(std::vector<std::string>& samples, const std::string& path) {
  // Removing first lets a listed path move to the front of a full list without pushing out the
  // last entry: ten become nine, then ten again.
  remove(samples, path);
  samples.insert(samples.begin(), path);
  if (samples.size() > static_cast<size_t>(MaxRecentSamples)) samples.resize(MaxRecentSamples);
}

void remove(std::vector<std::string>& samples, const std::string& path) { std::erase(samples, path); }

}  // namespace app
