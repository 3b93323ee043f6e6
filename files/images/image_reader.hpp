#pragma once
// Segmented images of a thin section, read into a plain grid of labels or classes: TIFF
// (libtiff: 1, 8, 16 and 32-bit unsigned single-channel samples, strips or tiles, the usual
// compressions, the resolution tags and ImageJ's and OME's calibration) and PNG (libpng: 1
// to 16-bit grey and palette images, the pHYs pixel size). A colour image is read only as
// the classes of the colours named for it. JPEG is refused: its compression changes the
// values along every boundary. The pixel data stays here; the grid holds the numbers only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/grains/label_grid.hpp"
#include "core/status.hpp"

namespace files {

struct RgbColour {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const RgbColour&) const = default;
};

// The classes a colour image is read as.
inline constexpr uint32_t BackgroundClass = 0;
inline constexpr uint32_t GrainClass = 1;
inline constexpr uint32_t BoundaryClass = 2;

struct ImageReadOptions {
  std::optional<int> page;  // of a multi-page TIFF, from 1; the first when not given
  // A colour image: the pixels of this colour are GrainClass, of the boundary colour
  // BoundaryClass, all others BackgroundClass. Without a grain colour it is refused.
  std::optional<RgbColour> grainColour;
  std::optional<RgbColour> boundaryColour;
};

// The side of a pixel as the file gives it, in micrometres.
struct FilePixelSize {
  double width = 0;
  double height = 0;
};

struct ImageFile {
  core::LabelGrid grid;
  std::string format;     // "TIFF" or "PNG"
  int bitsPerSample = 0;  // of the file's samples
  bool colour = false;    // a colour image, read as classes
  bool palette = false;   // palette indices
  std::optional<FilePixelSize> pixelSize;
  int pages = 1;                   // pages in the file
  int page = 1;                    // the page read
  std::vector<std::string> notes;  // what the user should know of the reading
};

// The most pixels an image may have: 32768 x 32768, 4 GB of labels.
inline constexpr uint64_t MaxImagePixels = uint64_t{1} << 30;

// The image in the file at path; the name in messages is the path.
core::Checked<ImageFile> readImageFile(const std::string& path, const ImageReadOptions& options);

// The image in the bytes of a file; name is how messages call it.
core::Checked<ImageFile> readImageBytes(std::string_view bytes, const std::string& name,
                                        const ImageReadOptions& options);

// Whether the first bytes of a file are those of an image this reader knows of (TIFF,
// PNG or JPEG, the last to be refused with its reason).
bool looksLikeImage(std::string_view firstBytes);

// Whether the file at path starts as such an image.
bool isImageFile(const std::string& path);

}  // namespace files
