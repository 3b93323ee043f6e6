/*
 * Reads the choice of shown intervals from the command line: a size range as one text, and row
 * numbers to click. The parser checks the row numbers, while intervalChoices takes the range apart
 * and refuses a bad one as a usage error.
 */
#include "cli/interval_options.hpp"

#include <limits>

#include "core/number_text.hpp"

namespace cli {

void addIntervalOptions(CLI::App& command, IntervalOptions& o) {
  command
      .add_option("--select", o.select,
                  "Show the intervals whose mid size (as the results show it, in the sample's unit) lies from MIN to "
                  "MAX; either may be left out, as 0.1: (default: the correction's selection)")
      ->type_name("MIN:MAX");
  command.add_option("--toggle", o.toggles, "Click the \"Select\" box of these interval-table rows in turn")
      ->delimiter(',')
      ->check(CLI::Range(1, 50));
}

core::Checked<app::IntervalChoices> intervalChoices(const IntervalOptions& o) {
  app::IntervalChoices choices;
  choices.toggles = o.toggles;
  if (!o.select) return choices;
  const std::string& text = *o.select;
  const size_t colon = text.find(':');
  // A blank end means no limit on that side, so "0.1:" runs from 0.1 to infinity. The decimal mark
  // is a point, whatever the sample uses.
  auto end = [](std::string_view part, double open) -> std::optional<double> {
    if (core::isBlank(part)) return open;
    return core::parseNumber(part, '.');
  };
  std::optional<double> lowest, highest;
  if (colon != std::string::npos) {
    lowest = end(std::string_view(text).substr(0, colon), 0);
    highest = end(std::string_view(text).substr(colon + 1), std::numeric_limits<double>::infinity());
  }
  // Text without a colon leaves both ends empty and is refused, as is "2:1"; ":" alone takes every
  // size from 0 up.
  if (!lowest || !highest || *lowest > *highest || *lowest < 0)
    return core::Status::error("--select is the smallest and the largest mid size, as 0.1:2.5 (either may be left "
                               "out), not '" + text + "'");
  choices.sizes = std::pair{*lowest, *highest};
  return choices;
}

}  // namespace cli
