#pragma once
// The counted grains of the images as a results table with ImageJ's column names (Analyze
// Particles with Fit ellipse, Feret's diameter, Perimeter, Bounding rectangle and Shape
// descriptors), so that other programs read it as they read ImageJ's, and the measures
// ImageJ lacks in columns of their own after them: the minimum caliper width's angle, the
// smallest enclosing rectangle, the equivalent circle diameter, the area with holes filled,
// the pieces of a label and whether the grain touches the image's edge. Lengths in
// micrometres where the pixel size is known, else in pixels; comma-separated, decimal points.
#include <string>
#include <vector>

#include "app/image_import/image_import.hpp"

namespace app {

std::string grainTableCsv(const std::vector<LoadedImage>& images);

}  // namespace app
