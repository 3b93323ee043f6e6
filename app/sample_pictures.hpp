#pragma once
// What the two explanatory pictures of the input page show for the current controls.
#include <optional>
#include <string>

namespace app {

// The hint of inter_pic for a Measurement item; nothing when no item is chosen.
std::optional<std::string> measurementPictureHint(int measurement);

// The corner ellipse of the shape picture for roundness p (0..10) in a W x H picture.
struct CornerSize {
  int width = 0, height = 0;
  bool operator==(const CornerSize&) const = default;
};
CornerSize roundnessCorner(int width, int height, int roundness);

}  // namespace app
