/*
 * Reads a number in two stages: readNumber decides whether the text is a number, then the value is
 * held against the limits. A failure of an earlier stage passes through unchanged, so its own
 * message survives.
 */
#include "core/number_range.hpp"

#include <cmath>

#include "core/number_text.hpp"

namespace core {

bool withinRange(double v) { return std::isfinite(v) && std::fabs(v) <= LargestNumber; }

std::string tooLargeMessage(std::string_view text) {
  return "'" + std::string(trimmed(text)) + "' is larger than the program calculates with: numbers up to 1E15";
}

std::string tooSmallMessage(std::string_view text) {
  return "'" + std::string(trimmed(text)) +
         "' is smaller than the program calculates with: an area, a size interval or a dimension from 1E-15";
}

Checked<double> readNumberInRange(std::string_view text, char decimalSeparator) {
  auto value = readNumber(text, decimalSeparator);
  if (value.ok() && !withinRange(*value)) return Status::error(tooLargeMessage(text));
  return value;
}

Checked<double> readDivisor(std::string_view text, char decimalSeparator) {
  auto value = readNumberInRange(text, decimalSeparator);
  // Zero passes on purpose and the caller must check it before dividing; the sign is ignored, so
  // 1E-16 and -1E-16 are both refused.
  if (value.ok() && *value != 0 && std::fabs(*value) < SmallestDivisor) return Status::error(tooSmallMessage(text));
  return value;
}

}  // namespace core
