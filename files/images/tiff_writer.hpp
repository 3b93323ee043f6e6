#pragma once
// A label image or mask written as a TIFF file, as segmenters write them: single-channel
// unsigned samples, in strips or tiles, uncompressed or deflated, with the pixel size as
// its resolution. The examples and benchmarks are made with it.
#include <optional>
#include <string>

#include "core/grains/label_grid.hpp"
#include "core/status.hpp"

namespace files {

struct TiffWriteOptions {
  int bits = 16;                    // 8, 16 or 32
  bool deflate = true;              // otherwise uncompressed
  int tileSide = 0;                 // a multiple of 16; 0 writes strips
  std::optional<double> pixelSize;  // micrometres, written as pixels per centimetre
};

// The bytes of the file; refused when a value does not fit the bits chosen.
core::Checked<std::string> encodeTiff(const core::LabelGrid& grid, const TiffWriteOptions& options);

}  // namespace files
