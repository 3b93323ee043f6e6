#pragma once
// The samples opened or saved last, newest first, as "Open recent" offers them and the
// settings keep them.
#include <string>
#include <vector>

#include "app/settings.hpp"

namespace app {

inline constexpr int MaxRecentSamples = 10;

// The list as stored under "Recent_1" (newest) to "Recent_10"; empty values are skipped.
std::vector<std::string> readRecentSamples(const SettingsStore& store);
// Writes every slot, empty ones too, so that a shorter list leaves no older names behind.
void writeRecentSamples(SettingsStore& store, const std::vector<std::string>& samples);

// The list with path first and only once, cut to the newest ten.
void putFirst(std::vector<std::string>& samples, const std::string& path);
void remove(std::vector<std::string>& samples, const std::string& path);

}  // namespace app
