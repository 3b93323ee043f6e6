/*
 * Paints the sections of a synthetic rock into a square label frame that wraps at its sides, then
 * copies out the part inside the margin. drawSections turns each section into row spans through
 * the shape rasteriser, tests them all against what is already painted, and paints only if every
 * pixel is free, so the rock's order decides which of two overlapping sections stays.
 * threeClassMask works separately, on any label image, and derives grain and boundary classes from
 * it.
 */
#include "core/grains/section_picture.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/grains/shape_raster.hpp"

namespace core {

namespace {

struct Span {
  int y, x0, x1;
};

// The rows of the section's pixels at its place in the frame, in pixels.
void sectionSpans(const SyntheticSection& s, double pixelSize, std::vector<Span>& spans) {
  spans.clear();
  const PlanePoint centre{s.outline.x / pixelSize, s.outline.y / pixelSize};
  // The spans are collected, not painted at once, because the whole section must be found free
  // before its first pixel is written. They may lie outside the frame; wrapping comes later.
  const RowSpan keep = [&](int y, int x0, int x1) { spans.push_back({y, x0, x1}); };
  if (s.shape.cornerCount == 0) {
    rasterEllipse(centre, s.shape.semiMajor / pixelSize, s.shape.semiMinor / pixelSize, s.shape.majorDirection, keep);
    return;
  }
  std::array<PlanePoint, 6> corners{};
  for (int k = 0; k < s.shape.cornerCount; ++k) {
    const PlanePoint c = s.shape.corners[static_cast<size_t>(k)];
    corners[static_cast<size_t>(k)] = {centre.x + c.x / pixelSize, centre.y + c.y / pixelSize};
  }
  rasterConvexPolygon(std::span(corners.data(), static_cast<size_t>(s.shape.cornerCount)), keep);
}

// The farthest the section extends from its centre, in the rock's units; it sets the margin.
double reach(const SyntheticSection& s) {
  if (s.shape.cornerCount == 0) return s.shape.semiMajor;
  double r = 0;
  for (int k = 0; k < s.shape.cornerCount; ++k)
    r = std::max(r, std::hypot(s.shape.corners[static_cast<size_t>(k)].x, s.shape.corners[static_cast<size_t>(k)].y));
  return r;
}

}  // namespace

SectionPicture drawSections(const SyntheticRock& rock, double pixelSize) {
  // Written as a negation so that NaN is refused too.
  if (!(pixelSize > 0)) throw std::invalid_argument("The pixel size must be a positive number");
  const double side = std::round(rock.side / pixelSize);
  if (side > 65536) throw std::invalid_argument("The picture would have more than 65536 pixels a side");
  double largest = 0;
  for (const SyntheticSection& s : rock.sections) largest = std::max(largest, reach(s));
  // For a side of 1000, a pixel size of 2 and a largest reach of 21, n is 500, the margin is 11 +
  // 1 = 12 and the picture is 476 pixels a side.
  const int n = static_cast<int>(side), margin = static_cast<int>(std::ceil(largest / pixelSize)) + 1;
  if (n - 2 * margin < 1)
    throw std::invalid_argument("The sections are too large for a picture of the rock at this pixel size");

  LabelGrid frame;
  frame.width = frame.height = n;
  frame.values.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0);
  // The remainder of a negative number is negative or zero in C++, so n is added before the second
  // one: with n = 100, -3 gives 97.
  auto wrap = [n](int v) { return ((v % n) + n) % n; };
  SectionPicture picture;
  picture.pixelSize = pixelSize;
  picture.margin = margin;
  picture.frameSide = n;
  std::vector<Span> spans;
  for (size_t k = 0; k < rock.sections.size(); ++k) {
    sectionSpans(rock.sections[k], pixelSize, spans);
    const bool free = std::all_of(spans.begin(), spans.end(), [&](const Span& s) {
      const uint32_t* row = frame.row(wrap(s.y));
      for (int x = s.x0; x < s.x1; ++x)
        if (row[wrap(x)] != 0) return false;
      return true;
    });
    // A section so small that it covers no pixel centre has no spans; all_of accepts it, so it is
    // left out here and uses up no label.
    if (!free || spans.empty()) continue;
    picture.sections.push_back(k);
    // Taken after the push, so the first section drawn gets 1 and 0 stays free for background.
    const auto label = static_cast<uint32_t>(picture.sections.size());
    for (const Span& s : spans) {
      uint32_t* row = frame.row(wrap(s.y));
      for (int x = s.x0; x < s.x1; ++x) row[wrap(x)] = label;
    }
  }
  const int inner = n - 2 * margin;
  picture.labels.width = picture.labels.height = inner;
  picture.labels.values.resize(static_cast<size_t>(inner) * static_cast<size_t>(inner));
  // A section lying wholly in the margin keeps its label and its place in picture.sections, so the
  // labels seen in the picture may have gaps.
  for (int y = 0; y < inner; ++y) std::copy_n(frame.row(y + margin) + margin, inner, picture.labels.row(y));
  return picture;
}

LabelGrid threeClassMask(const LabelGrid& labels, uint32_t grainClass, uint32_t boundaryClass) {
  LabelGrid mask;
  mask.width = labels.width;
  mask.height = labels.height;
  mask.values.assign(labels.values.size(), 0);
  for (int y = 0; y < labels.height; ++y)
    for (int x = 0; x < labels.width; ++x) {
      const uint32_t v = labels.at(x, y);
      if (v == 0) continue;
      // Beyond the picture's edge the grain goes on: no boundary there.
      auto differs = [&](int nx, int ny) {
        return nx >= 0 && ny >= 0 && nx < labels.width && ny < labels.height && labels.at(nx, ny) != v;
      };
      // A grain one or two pixels wide, away from the picture's edge, becomes boundary throughout
      // and leaves no grainClass pixel.
      const bool outer = differs(x - 1, y) || differs(x + 1, y) || differs(x, y - 1) || differs(x, y + 1);
      mask.row(y)[x] = outer ? boundaryClass : grainClass;
    }
  return mask;
}

}  // namespace core
