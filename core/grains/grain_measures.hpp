#pragma once
// Every grain of a label image measured as ImageJ's Analyze Particles measures a particle,
// in pixels: one grain per label that is not 0, its pixels joined by their sides (a label
// in several pieces is one grain, its pieces counted). Pixel (x, y) is the unit square
// [x, x + 1) x [y, y + 1); Y runs downwards; angles are in degrees, 0 <= angle < 180,
// counter-clockwise from +X as the image is shown.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/grains/label_grid.hpp"
#include "core/grains/pixel_runs.hpp"

namespace core {

struct GrainMeasures {
  uint32_t label = 0;
  int pieces = 1;
  int64_t area = 0;        // pixels
  int64_t filledArea = 0;  // pixels inside the outer outlines: the grain with its holes filled
  double x = 0, y = 0;     // the centroid
  // The ellipse with the grain's second moments (each pixel a square), scaled to the
  // grain's area: ImageJ's "Fit ellipse". Full axes.
  double major = 0, minor = 0, angle = 0;
  // On the convex hull of the pixels' corners.
  double feret = 0, feretAngle = 0, feretX = 0, feretY = 0;
  double minFeret = 0, minFeretAngle = 0;
  double boxLength = 0, boxWidth = 0, boxAngle = 0;  // the enclosing rectangle of smallest area
  double perimeter = 0;                              // of the outer outlines, as ImageJ counts a traced outline
  int left = 0, top = 0, right = 0, bottom = 0;      // the bounding box [left, right) x [top, bottom)
  bool touchesEdge = false;                          // a pixel in the image's first or last row or column
};

struct MeasuredGrains {
  int width = 0, height = 0;          // of the image
  std::vector<GrainMeasures> grains;  // in the order of their labels
  // The runs of every grain, grain after grain, each grain's in row order.
  std::vector<PixelRun> runs;
  std::vector<size_t> runStart;  // grain g has runs [runStart[g], runStart[g + 1])

  std::span<const PixelRun> runsOf(size_t grain) const {
    return std::span(runs).subspan(runStart[grain], runStart[grain + 1] - runStart[grain]);
  }
};

MeasuredGrains measureLabels(const LabelGrid& labels);

}  // namespace core
