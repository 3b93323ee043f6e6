#pragma once
// The length unit of a sample, as far as the sample names it: an imported table writes
// its unit into the notes ("lengths in mm", "lengths in µm, converted to mm").
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a figure calls the unit when the sample names none.
inline constexpr const char* UnnamedLengthUnit = "length unit";

// The unit the sample's lengths are in: the last note that names one decides (a later
// import speaks for the sample as it now is). Nothing when no note names a unit.
std::optional<std::string> lengthUnitOf(const std::vector<std::string>& notes);

}  // namespace app
