/*
 * Decides for each measured grain whether it counts and, if not, why. selectGrains first settles
 * the region: the caller's rectangle clipped to the image, else the default counting frame or the
 * whole image. It then judges each grain by the edge rule, by size and by the choices made by
 * hand, in that order. frameReason serves both this judgement and the search for the default
 * frame, so the two agree on which grains a frame counts.
 */
#include "core/grains/grain_selection.hpp"

#include <algorithm>

namespace core {

namespace {

bool within(const GrainMeasures& g, const PixelRect& r) {
  return g.left >= r.left && g.right <= r.right && g.top >= r.top && g.bottom <= r.bottom;
}

// Whether a pixel of the grain lies in the rectangle.
bool meets(const MeasuredGrains& grains, size_t grain, const PixelRect& r) {
  const GrainMeasures& g = grains.grains[grain];
  if (g.right <= r.left || g.left >= r.right || g.bottom <= r.top || g.top >= r.bottom) return false;
  if (within(g, r)) return true;
  // The boxes overlap, but a bent or hollow grain may still pass around the rectangle, so its runs
  // decide.
  for (const PixelRun& run : grains.runsOf(grain))
    if (run.y >= r.top && run.y < r.bottom && run.x1 > r.left && run.x0 < r.right) return true;
  return false;
}

DropReason frameReason(const MeasuredGrains& grains, size_t grain, const PixelRect& frame) {
  const GrainMeasures& g = grains.grains[grain];
  if (!meets(grains, grain, frame)) return DropReason::OutsideFrame;
  // The bounding box is enough here: one pixel left of the frame or below it moves left or bottom
  // past that side. The top and right sides are not tested, since a counted grain may reach over
  // them.
  if (g.left < frame.left || g.bottom > frame.bottom) return DropReason::ExclusionLine;
  return DropReason::None;
}

int extent(const GrainMeasures& g) { return std::max(g.right - g.left, g.bottom - g.top); }

// The frame of guard margin `guard` above and right, one pixel left and below.
PixelRect frameWithGuard(const MeasuredGrains& grains, int guard) {
  // With guard 10 in a 100 x 80 image this gives {1, 10, 90, 79}.
  return {1, guard, grains.width - guard, grains.height - 1};
}

}  // namespace

std::optional<PixelRect> defaultCountingFrame(const MeasuredGrains& grains) {
  int guard = 1;
  for (const GrainMeasures& g : grains.grains)
    if (!g.touchesEdge) guard = std::max(guard, extent(g));
  for (;;) {
    const PixelRect frame = frameWithGuard(grains, guard);
    if (frame.right <= frame.left || frame.bottom <= frame.top) return std::nullopt;
    // A grain cut by the image's edge may be larger than any whole one: the margin grows
    // until no grain it counts is cut.
    int wider = guard;
    for (size_t k = 0; k < grains.grains.size(); ++k) {
      const GrainMeasures& g = grains.grains[k];
      if (g.touchesEdge && frameReason(grains, k, frame) == DropReason::None) wider = std::max(wider, extent(g));
    }
    // Otherwise the next guard is strictly larger, so the loop ends, with a frame that counts no
    // cut grain or with no frame left.
    if (wider == guard) return frame;
    guard = wider;
  }
}

Checked<GrainSelection> selectGrains(const MeasuredGrains& grains, const SelectionChoices& choices) {
  const PixelRect image{0, 0, grains.width, grains.height};
  GrainSelection s;
  if (choices.region) {
    const PixelRect& r = *choices.region;
    // A region {-5, 10, 50, 200} in a 100 x 100 image becomes {0, 10, 50, 100}; the test below
    // refuses one left empty.
    s.measuredRegion = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, image.right),
                        std::min(r.bottom, image.bottom)};
    if (s.measuredRegion.right <= s.measuredRegion.left || s.measuredRegion.bottom <= s.measuredRegion.top)
      return Status::error("The measured region lies outside the image");
  } else if (choices.edge == EdgeRule::CountingFrame) {
    const std::optional<PixelRect> frame = defaultCountingFrame(grains);
    if (!frame)
      return Status::error(
          "The grains are too large for a counting frame in this image: a guard margin as wide as the largest grain "
          "leaves no frame. Draw the frame, or choose to drop the grains cut by the edge or to keep all");
    s.measuredRegion = *frame;
  } else {
    s.measuredRegion = image;
  }

  const PixelRect& r = s.measuredRegion;
  // Inside the region and clear of its outermost pixels: whole as far as the region shows.
  const PixelRect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  s.reasons.resize(grains.grains.size());
  for (size_t k = 0; k < grains.grains.size(); ++k) {
    const GrainMeasures& g = grains.grains[k];
    DropReason reason = DropReason::None;
    switch (choices.edge) {
      case EdgeRule::CountingFrame:
        reason = frameReason(grains, k, r);
        break;
      case EdgeRule::DropEdgeGrains:
        reason = within(g, inner) ? DropReason::None : DropReason::CutByEdge;
        break;
      case EdgeRule::KeepAll:
        reason = meets(grains, k, r) ? DropReason::None : DropReason::OutsideRegion;
        break;
    }
    // Only a grain still kept is tested for size, so a reason given by the edge rule stands.
    if (reason == DropReason::None && g.area < choices.minimumPixels) reason = DropReason::TooSmall;
    // Last, so that a hand choice wins over both the edge rule and the size; true restores even a
    // grain outside the region.
    if (const auto hand = choices.byHand.find(g.label); hand != choices.byHand.end())
      reason = hand->second ? DropReason::None : DropReason::ByHand;
    s.reasons[k] = reason;
    if (reason == DropReason::None) {
      ++s.counted;
      s.countedCutByEdge += g.touchesEdge;
    } else {
      ++s.dropped[static_cast<size_t>(reason)];
    }
  }
  return s;
}

}  // namespace core
