#pragma once
// The length unit of a sample, as its notes name it: an imported table writes "lengths in
// mm", or "lengths in µm, converted to mm" when its numbers were converted on the way in.
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a figure calls the unit when the sample names none.
inline constexpr const char* UnnamedLengthUnit = "length unit";

// The unit the sample's lengths are in: the last note that names one decides (a later
// import speaks for the sample as it now is). Nothing when no note names a unit.
std::optional<std::string> namedLengthUnit(const std::vector<std::string>& notes);

// The named unit, or UnnamedLengthUnit.
std::string lengthUnitOf(const std::vector<std::string>& notes);

}  // namespace app
