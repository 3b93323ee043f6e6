/*
 * Turns the input page's controls into picture details: a hint text chosen by measurement type,
 * and a corner size scaled by roundness.
 */
#include "app/sample_pictures.hpp"

#include <iterator>

#include "core/number_text.hpp"

namespace app {

std::optional<std::string> measurementPictureHint(std::optional<core::MeasurementType> measurement) {
  static const char* const hints[] = {"Length of smallest rectanglar box around crystal outline",
                                      "Width of smallest rectanglar box around crystal outline",
                                      "Major axis of ellipse equivalent to crystal outline",
                                      "Minor axis of ellipse equivalent to crystal outline",
                                      "Length of greatest line within crystal outline",
                                      "Diameter of circle with the area of crystal outline"};
  // The enum value is the index into hints, so the texts must follow the enum's order; this check
  // notices a missing text but not two swapped ones.
  static_assert(std::size(hints) == static_cast<size_t>(core::LastMeasurement) + 1);
  if (!measurement) return std::nullopt;
  return hints[static_cast<int>(*measurement)];
}

CornerSize roundnessCorner(int width, int height, int roundness) {
  // Dividing by 10.0 keeps the fraction for the rounding: width 25 at roundness 5 gives 12.5,
  // which becomes 12.
  return {static_cast<int>(core::roundHalfEven(width * roundness / 10.0)),
          static_cast<int>(core::roundHalfEven(height * roundness / 10.0))};
}

}  // namespace app
