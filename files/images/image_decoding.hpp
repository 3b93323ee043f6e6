#pragma once
// What the TIFF and PNG readers share: the layout of a row of samples as the decoders
// hand it over, its widening into labels or classes in place, and the bounds that keep a
// file from claiming more memory than its bytes can fill.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/status.hpp"
#include "files/images/image_reader.hpp"

namespace files::images {

// The samples of one pixel: 1, 8, 16 or 32 bits, one channel (grey, palette) or three
// or four (red, green, blue and alpha, 8 bits each), in the machine's byte order.
struct SampleLayout {
  int bits = 8;
  int channels = 1;
  size_t rowBytes(int width) const { return (static_cast<size_t>(width) * bits * channels + 7) / 8; }
};

// The layout as the reader takes it; refused for what it does not read (bits, channels,
// colour without a grain colour). A colour image reads as classes.
core::Status checkLayout(const SampleLayout& layout, const std::string& name, const ImageReadOptions& options);

// Turns the row's decoded bytes, which start at the row itself, into one value a pixel,
// working from the end so that no byte is overwritten before it is read.
void widenRow(uint32_t* row, int width, const SampleLayout& layout, const ImageReadOptions& options);

// Refused before anything is allocated: no pixels, more than MaxImagePixels, or fewer
// compressed bytes than the pixels could be packed into at the codec's best.
core::Status checkClaim(uint64_t width, uint64_t height, const SampleLayout& layout, uint64_t dataBytes,
                        uint64_t bestRatio, const std::string& name);

// The grid of the image's size, every value 0; refused when the memory it needs is not
// free, before it is taken.
core::Checked<core::LabelGrid> allocateGrid(int width, int height, const std::string& name);

core::Checked<ImageFile> readTiff(std::string_view bytes, const std::string& name, const ImageReadOptions& options);
core::Checked<ImageFile> readPng(std::string_view bytes, const std::string& name, const ImageReadOptions& options);

}  // namespace files::images
