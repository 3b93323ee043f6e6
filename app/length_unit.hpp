#pragma once
// The length unit of a sample, as far as the sample names it: an imported table writes
// its unit into the notes ("lengths in mm", "lengths in µm, converted to mm"), and a user
// may write such a line too.
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the window and its figures call the unit when the sample names none.
inline constexpr const char* UnnamedLengthUnit = "length unit";
// What the printed report calls it, with a line that says what it is.
inline constexpr const char* ReportLengthUnit = "L";

// The unit the sample's lengths are in: the last note that names one decides (a later
// import speaks for the sample as it now is). Nothing when no note names a unit.
std::optional<std::string> lengthUnitOf(const std::vector<std::string>& notes);

// The unit as the window names it beside sizes: that unit, or "length unit".
std::string lengthUnitText(const std::vector<std::string>& notes);

}  // namespace app
