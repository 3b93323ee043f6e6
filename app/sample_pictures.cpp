#include "app/sample_pictures.hpp"

#include "core/number_text.hpp"

namespace app {

std::optional<std::string> measurementPictureHint(int measurement) {
  static const char* const hints[] = {"Length of smallest rectanglar box around crystal outline",
                                      "Width of smallest rectanglar box around crystal outline",
                                      "Major axis of ellipse equivalent to crystal outline",
                                      "Minor axis of ellipse equivalent to crystal outline",
                                      "Length of greatest line within crystal outline"};
  if (measurement < 0 || measurement > 4) return std::nullopt;
  return hints[measurement];
}

CornerSize roundnessCorner(int width, int height, int roundness) {
  return {static_cast<int>(core::roundHalfEven(width * roundness / 10.0)),
          static_cast<int>(core::roundHalfEven(height * roundness / 10.0))};
}

}  // namespace app
