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
// The same from the input page, before any Calculate (Box Length when no type is chosen).
core::ShapeEstimationOptions shapeEstimationOptions(const files::SampleDocument& typed, uint32_t seed);

// The shape as it reads back from the dimensions useShape types: I and L to two decimals.
core::ShapeCandidate asTyped(const core::ShapeCandidate& shape);

class ShapeChoice {
 public:
  explicit ShapeChoice(WindowSession& session) : s_(session) {}

  // From the outlines of the last Calculate inside the size window whose equivalent circle
  // diameter is not below the minimum; refused before a Calculate. The seed is the fixed
  // one, else 1: the same outlines always give the same estimate. The models run on this
  // many threads (0: every processor the process may use).
  core::Checked<core::ShapeEstimate> estimate(double minimumDiameter = 0, int threads = 0) const;

  // From the outlines on the input page, without a Calculate: only their widths and
  // lengths, the measurement type, the fabric and the section count, so neither the
  // crystal shape nor the measured area is needed. Refused, with Calculate's message, when
  // the outlines cannot be read.
  core::Checked<core::ShapeEstimate> estimateFromInput(double minimumDiameter, uint32_t seed, int threads = 0) const;

  // Estimates, shows the result on the Shape page and asks whether to use the shape; when
  // the user agrees, it goes into Short, Inter, Long and the roundness.
  void estimateAndOffer();

  // The steps of estimateAndOffer for a view that asks on its own time (the web page):
  // the estimate shown on the Shape page and the question that offers it, or nothing when
  // there is none (its message shown); then the shape offered last put to use.
  std::optional<Question> estimateForOffer();
  void useOfferedShape();

  // Writes the shape into the input page's dimensions (S = 1) and roundness.
  void useShape(const core::ShapeCandidate& shape);

  // A search smaller than the program's own for estimate() and estimateAndOffer(): fewer
  // candidate shapes and fewer planes cut through each, for the tests that estimate many
  // times. Nothing: the program's search.
  struct SearchSize {
    int maximumCandidates = 0;
    int sections = 0;
  };
  std::optional<SearchSize> search;

 private:
  WindowSession& s_;
  std::optional<core::ShapeCandidate> offered_;
};

}  // namespace app
