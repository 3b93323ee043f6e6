#pragma once
// The numbers the calculations take: finite, and at most 1E15 in magnitude, far beyond
// any measurement in any unit (a kilometre is 1E12 nanometres) and near enough to 1 that
// sizes to the fourth power, areas squared, their sums over a million outlines and their
// quotients stay finite in double precision. A number the calculations divide by (a
// measured area, a size interval, a crystal dimension) is at least 1E-15 when it is not 0.
#include <string>
#include <string_view>

#include "core/status.hpp"

namespace core {

inline constexpr double LargestNumber = 1e15;
inline constexpr double SmallestDivisor = 1e-15;

bool withinRange(double v);

// The message for a typed or read text whose number lies outside the range.
std::string tooLargeMessage(std::string_view text);
std::string tooSmallMessage(std::string_view text);

// The number in a typed text, or an error quoting the text: it is no number, or one
// outside the range.
Checked<double> readNumberInRange(std::string_view text, char decimalSeparator);

// The same for a number the calculations divide by: also refused between 0 and
// SmallestDivisor (0 itself is left to the caller's own check).
Checked<double> readDivisor(std::string_view text, char decimalSeparator);

}  // namespace core
