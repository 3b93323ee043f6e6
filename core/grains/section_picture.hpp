#pragma once
// A synthetic rock's section drawn as a segmenter would label it: every section its own
// label, a pixel the section's when its centre lies inside it. Crystals of the rock may
// overlap; grains in an image do not, so a section that would cover a pixel of one drawn
// before it is left out, and what is drawn is the truth to measure against. The sections
// are drawn on the rock's frame wrapped round on itself, so that every part of the picture
// looks like every other, and the picture is cut from inside it, clear of the seam: grains
// are cut by its edges as by a real image's.
#include <cstddef>
#include <vector>

#include "core/grains/label_grid.hpp"
#include "core/synthetic_rock.hpp"

namespace core {

struct SectionPicture {
  LabelGrid labels;              // section sections[k] drawn with label k + 1
  std::vector<size_t> sections;  // the rock's sections drawn, in order
  double pixelSize = 0;          // the rock's unit per pixel
  double margin = 0;             // where the picture starts in the frame, in pixels along X and Y
  double frameSide = 0;          // the frame's side in pixels
  // The sections drawn in the whole frame, per pixel of it: the truth of the sections' number
  // per area.
  double sectionsPerPixel() const { return double(sections.size()) / (frameSide * frameSide); }
};

// The picture at pixelSize (the rock's units per pixel) of the frame less a margin on every
// side as wide as the largest section reaches.
SectionPicture drawSections(const SyntheticRock& rock, double pixelSize);

// A label image as a mask of three classes: grainClass inside each grain, boundaryClass on
// its outermost pixels (beside another label or background), 0 elsewhere.
LabelGrid threeClassMask(const LabelGrid& labels, uint32_t grainClass, uint32_t boundaryClass);

}  // namespace core
