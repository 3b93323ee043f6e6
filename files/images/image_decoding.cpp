/*
 * Guards and finishes the decoding that the image readers share. A reader has the layout and the
 * claimed size checked first, then allocates the grid, decodes each row into the grid's own memory
 * and has it widened there to one 32-bit value a pixel. The order matters: widening relies on the
 * layout having been accepted, and allocation on dimensions already bounded.
 */
#include "files/images/image_decoding.hpp"

#include <cstring>

#include "files/images/image_messages.hpp"
#include "files/memory_budget.hpp"

namespace files::images {

core::Status checkLayout(const SampleLayout& layout, const std::string& name, const ImageReadOptions& options) {
  if (layout.channels == 1) {
    if (layout.bits != 1 && layout.bits != 8 && layout.bits != 16 && layout.bits != 32)
      return core::Status::error(image_msg::bitsPerSample(name, layout.bits));
    return {};
  }
  if (layout.channels != 3 && layout.channels != 4)
    return core::Status::error(image_msg::channels(name, layout.channels));
  if (layout.bits != 8) return core::Status::error(image_msg::colourDepth(name));
  if (!options.grainColour) return core::Status::error(image_msg::colourWithoutGrainColour(name));
  return {};
}

// Needs a layout that checkLayout accepted: a colour row dereferences the grain colour without
// testing it. A packed pixel takes at most the four bytes of its label, so writing pixel i leaves
// the bytes of the pixels before it untouched.
void widenRow(uint32_t* row, int width, const SampleLayout& layout, const ImageReadOptions& options) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(row);
  const auto n = static_cast<size_t>(width);
  if (layout.channels > 1) {
    const RgbColour grain = *options.grainColour;
    const std::optional<RgbColour> boundary = options.boundaryColour;
    const auto step = static_cast<size_t>(layout.channels);
    for (size_t i = n; i-- > 0;) {
      const RgbColour c{bytes[i * step], bytes[i * step + 1], bytes[i * step + 2]};
      // Alpha is not compared, and the grain colour wins if both colours are the same.
      row[i] = c == grain ? GrainClass : boundary && c == *boundary ? BoundaryClass : BackgroundClass;
    }
    return;
  }
  switch (layout.bits) {
    case 1:
      // The leftmost pixel is the highest bit: pixel 10 is in byte 1, shifted down by 5.
      for (size_t i = n; i-- > 0;) row[i] = (bytes[i / 8] >> (7 - i % 8)) & 1u;
      break;
    case 8:
      for (size_t i = n; i-- > 0;) row[i] = bytes[i];
      break;
    case 16:
      for (size_t i = n; i-- > 0;) {
        uint16_t v;
        std::memcpy(&v, bytes + 2 * i, sizeof v);
        row[i] = v;
      }
      break;
    default:  // 32 bits: already in place
      break;
  }
}

core::Status checkClaim(uint64_t width, uint64_t height, const SampleLayout& layout, uint64_t dataBytes,
                        uint64_t bestRatio, const std::string& name) {
  if (width == 0 || height == 0) return core::Status::error(image_msg::empty(name));
  // Each side is bounded before the product is formed, so the product stays within 2^60 and the
  // later casts to int fit.
  if (width > MaxImagePixels || height > MaxImagePixels || width * height > MaxImagePixels)
    return core::Status::error(image_msg::tooLarge(name, width, height, MaxImagePixels));
  // For 1000 x 1000 pixels of 8 bits, 1,000,000 bytes are needed; at a best ratio of 1100, fewer
  // than 909 bytes of data are refused.
  const uint64_t needed = static_cast<uint64_t>(layout.rowBytes(static_cast<int>(width))) * height;
  // Divided rather than multiplied, so that no product overflows.
  if (dataBytes < needed / bestRatio) return core::Status::error(image_msg::shorterThanClaimed(name));
  return {};
}

core::Checked<core::LabelGrid> allocateGrid(int width, int height, const std::string& name) {
  // Widened to 64 bits before multiplying, as four bytes for each of 2^30 pixels would overflow an
  // int.
  const uint64_t bytes = uint64_t{4} * static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  if (auto room = checkMemoryFor(name, bytes); !room.ok()) return room;
  core::LabelGrid grid;
  grid.width = width;
  grid.height = height;
  grid.values.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return grid;
}

}  // namespace files::images
