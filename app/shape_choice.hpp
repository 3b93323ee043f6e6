#pragma once
// "Estimate shape" on the Shape page: the crystal shape whose model sections best match the
// outlines of the last Calculate, shown with its uncertainty and offered for the correction.
#include <cstdint>
#include <optional>

#include "app/window_session.hpp"
#include "core/shape_estimation.hpp"

namespace app {

// The estimate's options from the sample as calculated: its fabric, section orientation
// and measurement type.
core::ShapeEstimationOptions shapeEstimationOptions(const core::Sample& sample, uint32_t seed);

class ShapeChoice {
 public:
  explicit ShapeChoice(WindowSession& session) : s_(session) {}

  // From the outlines of the last Calculate inside the size window and longer than the
  // minimum; refused before a Calculate. The seed is the fixed one, else 1: the same
  // outlines always give the same estimate. The models run on this many threads (0: every
  // core).
  core::Checked<core::ShapeEstimate> estimate(double minimumLength = 0, int threads = 0) const;

  // Estimates, shows the result on the Shape page and asks whether to use the shape; when
  // the user agrees, it goes into Short, Inter, Long and the roundness.
  void estimateAndOffer();

  // Writes the shape into the input page's dimensions (S = 1) and roundness.
  void useShape(const core::ShapeCandidate& shape);

 private:
  WindowSession& s_;
};

}  // namespace app
