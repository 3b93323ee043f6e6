#pragma once
// The length unit of a sample, as far as the sample names it: an imported table writes
// its unit into the notes ("lengths in mm", "lengths in µm, converted to mm").
#include <optional>
#include <string>
#include <vector>

namespace app {

std::optional<std::string> lengthUnitOf(const std::vector<std::string>& notes);

}  // namespace app
