#pragma once
// What the two explanatory pictures of the input page show for the current controls.
#include <optional>
#include <string>

#include "core/sample.hpp"

namespace app {

// The hint of the measurement picture; nothing when no measurement type is chosen.
std::optional<std::string> measurementPictureHint(std::optional<core::MeasurementType> measurement);

// The corner ellipse of the shape picture for roundness p (0..10) in a W x H picture.
struct CornerSize {
  int width = 0, height = 0;
  bool operator==(const CornerSize&) const = default;
};
CornerSize roundnessCorner(int width, int height, int roundness);

}  // namespace app
