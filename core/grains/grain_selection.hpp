#pragma once
// Which grains of an image are counted, and over what area. Grains cut by the image's edge
// are the question: dropping them counts large grains less often than small ones (a grain
// is whole in the image less often the larger it is), keeping them counts grains partly
// outside the area and measures them cut short. The unbiased counting frame answers it: an
// inner frame with a guard margin around it; a grain is counted when it has a pixel in the
// frame and none left of the frame's left side nor below its bottom side (as the image is
// shown), those two sides extended to the image's edges being the exclusion lines. Frames
// laid side by side count every grain exactly once, so the count over the frame's area is
// unbiased for every size. The guard margin, above and right of the frame, is as wide as the
// largest grain, so that every grain counted is whole in the image; beyond the exclusion
// lines one column and one row suffice to see a grain cross them.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/grains/grain_measures.hpp"
#include "core/status.hpp"

namespace core {

enum class EdgeRule { CountingFrame, DropEdgeGrains, KeepAll };

// Pixels [left, right) x [top, bottom).
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int64_t area() const { return int64_t{right - left} * (bottom - top); }
  bool operator==(const PixelRect&) const = default;
};

// Why a grain is not counted; None for a grain that is.
enum class DropReason : uint8_t {
  None,
  OutsideFrame,   // no pixel in the counting frame
  ExclusionLine,  // on or beyond the frame's exclusion lines
  CutByEdge,      // touches the edge of the image or of the measured region (drop edge grains)
  OutsideRegion,  // no pixel in the measured region (keep all)
  TooSmall,       // fewer pixels than the minimum
  ByHand,
};
inline constexpr int DropReasonCount = 7;

struct SelectionChoices {
  EdgeRule edge = EdgeRule::CountingFrame;
  // The counting frame, or the measured region of the other rules; nothing: the image less
  // the guard margin for the frame, the whole image for the others.
  std::optional<PixelRect> region;
  int64_t minimumPixels = 0;  // grains of fewer pixels are specks
  // Grains dropped (false) or restored (true) by hand, by label; they override the rules.
  std::unordered_map<uint32_t, bool> byHand;
};

struct GrainSelection {
  std::vector<DropReason> reasons;  // one a grain, in the grains' order
  PixelRect measuredRegion;         // the frame, or the measured region
  int counted = 0;
  std::array<int, DropReasonCount> dropped{};  // by reason
  int countedCutByEdge = 0;                    // counted grains that touch the image's edge: measured cut short
  bool counts(size_t grain) const { return reasons[grain] == DropReason::None; }
};

// The grains chosen; refused when the grains are too large for a counting frame in the
// image, or the region lies outside it.
Checked<GrainSelection> selectGrains(const MeasuredGrains& grains, const SelectionChoices& choices);

// The default counting frame: the image with a guard margin above and right as wide as the
// largest grain that the image holds whole, widened until no counted grain touches the
// image's edge; nothing when no frame is left.
std::optional<PixelRect> defaultCountingFrame(const MeasuredGrains& grains);

}  // namespace core
