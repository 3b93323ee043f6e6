#pragma once
// The intervals that calc and plot show: --select MIN:MAX, a range of mid sizes in the
// sample's unit, and --toggle, clicks on the "Select" boxes of rows.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "app/file_calculation.hpp"
#include "core/status.hpp"

namespace cli {

struct IntervalOptions {
  std::optional<std::string> select;  // "MIN:MAX"; either may be left out
  std::vector<int> toggles;
};

void addIntervalOptions(CLI::App& command, IntervalOptions& options);

// The options as the calculation takes them; a usage error says what --select takes.
core::Checked<app::IntervalChoices> intervalChoices(const IntervalOptions& options);

}  // namespace cli
