#pragma once
// One fuzz input of the image readers: any bytes are read or refused with a message, never
// a crash, and an image that is read has a value for each of its pixels. The colours are
// named so that colour images are read too.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/images/image_reader.hpp"

namespace fuzz {

inline bool imageReadsWholeOrRefuses(std::string_view bytes) {
  files::ImageReadOptions options;
  options.grainColour = files::RgbColour{255, 0, 0};
  options.boundaryColour = files::RgbColour{0, 0, 255};
  const auto image = files::readImageBytes(bytes, "fuzz.img", options);
  if (!image.ok()) return !image.status().message().empty();
  const core::LabelGrid& grid = image->grid;
  return grid.width > 0 && grid.height > 0 &&
         grid.values.size() == static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height);
}

// The check of one input; a failure aborts, for libFuzzer to keep the input.
inline void expectImageReadsWholeOrRefuses(std::string_view bytes) {
  if (!imageReadsWholeOrRefuses(bytes)) std::abort();
}

}  // namespace fuzz
