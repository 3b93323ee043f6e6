#pragma once
// The unit of the sample's lengths, as the window names it beside sizes. A sample file has
// no field for it: the table import writes it into the notes ("...; lengths in mm", or
// "lengths in px, converted to mm"), and a user may write such a line too.
#include <optional>
#include <string>
#include <vector>

namespace app {

// What stands in for the unit while the notes name none.
inline constexpr const char* UnknownLengthUnit = "length unit";

// The unit the notes name last, or nothing.
std::optional<std::string> lengthUnitInNotes(const std::vector<std::string>& notes);

// That unit, or "length unit".
std::string lengthUnitOf(const std::vector<std::string>& notes);

}  // namespace app
