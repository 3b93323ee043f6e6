#pragma once
// The pixel size a TIFF or PNG file gives: its resolution in pixels per inch, centimetre or
// metre, ImageJ's calibration in its image description, or OME-XML's physical sizes.
#include <optional>
#include <string_view>

#include "files/images/image_reader.hpp"

namespace files::images {

// The pixel size an image description gives: ImageJ's ("ImageJ=..." with "unit=") over the
// resolution in pixels per that unit, or OME-XML's PhysicalSizeX and PhysicalSizeY.
std::optional<FilePixelSize> describedPixelSize(std::string_view description, double xPerUnit, double yPerUnit);

struct ResolutionReading {
  std::optional<FilePixelSize> size;
  // The resolution is one that image programs write when nothing was measured (72 or 96
  // pixels per inch, or one pixel per unit): not taken as the pixel size.
  bool programDefault = false;
};

// The pixel size of a resolution in pixels per unit, the unit micrometresPerUnit long.
ResolutionReading resolutionPixelSize(double xPerUnit, double yPerUnit, double micrometresPerUnit);

}  // namespace files::images
