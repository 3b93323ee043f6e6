#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "files/images/image_calibration.hpp"
#include "files/images/image_decoding.hpp"
#include "files/images/image_messages.hpp"

namespace files::images {

namespace {

constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Deflate packs at most 1032 bytes into one.
constexpr uint64_t DeflateBestRatio = 1100;

uint32_t bigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// What the chunks say before any is decoded: the header and the size of the pixel data.
struct Chunks {
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
  bool header = false;
  uint64_t dataBytes = 0;
};

Chunks scanChunks(std::string_view bytes) {
  Chunks c;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (size_t at = sizeof Signature; at + 12 <= bytes.size();) {
    const uint32_t length = bigEndian(p + at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (type == "IHDR" && length >= 13 && at + 8 + 13 <= bytes.size()) {
      c.header = true;
      c.width = bigEndian(p + at + 8);
      c.height = bigEndian(p + at + 12);
      c.bitDepth = p[at + 16];
      c.colourType = p[at + 17];
    } else if (type == "IDAT") {
      // A chunk that claims more than the file holds brings no more than it holds.
      c.dataBytes += std::min<uint64_t>(length, bytes.size() - at - 8);
    } else if (type == "IEND") {
      break;
    }
    at += uint64_t{length} + 12;
  }
  return c;
}

struct Stream {
  std::string_view bytes;
  size_t at = 0;
  char error[256] = {};
};

void readFromMemory(png_structp png, png_bytep out, size_t count) {
  auto& s = *static_cast<Stream*>(png_get_io_ptr(png));
  if (count > s.bytes.size() - s.at) png_error(png, "the file ends before its image data does");
  std::memcpy(out, s.bytes.data() + s.at, count);
  s.at += count;
}

[[noreturn]] void stopOnError(png_structp png, png_const_charp message) {
  auto& s = *static_cast<Stream*>(png_get_error_ptr(png));
  std::snprintf(s.error, sizeof s.error, "%s", message);
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// The header's depth is one PNG allows for its colour type.
bool validHeader(const Chunks& c) {
  const int d = c.bitDepth;
  switch (c.colourType) {
    case PNG_COLOR_TYPE_GRAY:
      return d == 1 || d == 2 || d == 4 || d == 8 || d == 16;
    case PNG_COLOR_TYPE_PALETTE:
      return d == 1 || d == 2 || d == 4 || d == 8;
    case PNG_COLOR_TYPE_RGB:
    case PNG_COLOR_TYPE_GRAY_ALPHA:
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return d == 8 || d == 16;
    default:
      return false;
  }
}

// The layout of a row once libpng has unpacked it: small depths to a byte a pixel, the
// alpha of grey images left out, 16 bits in the machine's order.
SampleLayout unpackedLayout(const Chunks& c) {
  SampleLayout layout;
  layout.bits = c.bitDepth == 16 ? 16 : 8;
  switch (c.colourType) {
    case PNG_COLOR_TYPE_RGB:
      layout.channels = 3;
      break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      layout.channels = 4;
      break;
    default:
      layout.channels = 1;
      break;
  }
  return layout;
}

// Decodes every row into the grid's own rows. Between setjmp and the end it holds nothing
// that needs destroying, as libpng leaves it by a long jump on an error.
bool decodeRows(png_structp png, png_infop info, png_bytep* rows, const Chunks& c) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  // The rows were laid out for the header scanned before: a file whose header libpng reads
  // otherwise is not the file that was checked.
  if (png_get_image_width(png, info) != c.width || png_get_image_height(png, info) != c.height ||
      png_get_bit_depth(png, info) != c.bitDepth || png_get_color_type(png, info) != c.colourType)
    png_error(png, "its image header is not the first chunk");
  if (c.bitDepth < 8) png_set_packing(png);
  if (c.bitDepth == 16) png_set_swap(png);
  if (c.colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_strip_alpha(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) > size_t{4} * c.width) png_error(png, "its rows are longer than its header says");
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

bool readPhysicalSize(png_structp png, png_infop info, png_uint_32& x, png_uint_32& y, int& unit) {
  if (setjmp(png_jmpbuf(png))) return false;
  return png_get_pHYs(png, info, &x, &y, &unit) != 0;
}

}  // namespace

core::Checked<ImageFile> readPng(std::string_view bytes, const std::string& name, const ImageReadOptions& options) {
  const Chunks chunks = scanChunks(bytes);
  if (!chunks.header || !validHeader(chunks))
    return core::Status::error(image_msg::damaged(name, "it has no valid image header"));
  const SampleLayout layout = unpackedLayout(chunks);
  if (chunks.bitDepth == 16 && layout.channels > 1) return core::Status::error(image_msg::colourDepth(name));
  if (core::Status checked = checkLayout(layout, name, options); !checked.ok()) return checked;
  SampleLayout packed = layout;
  packed.bits = chunks.bitDepth;
  packed.channels = chunks.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : layout.channels;
  if (core::Status claim = checkClaim(chunks.width, chunks.height, packed, chunks.dataBytes, DeflateBestRatio, name);
      !claim.ok())
    return claim;

  Stream stream{bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, stopOnError, ignoreWarning);
  if (!png) throw std::bad_alloc();
  png_infop info = png_create_info_struct(png);
  struct Release {
    png_structp& png;
    png_infop& info;
    ~Release() { png_destroy_read_struct(&png, &info, nullptr); }
  } release{png, info};
  if (!info) throw std::bad_alloc();
  png_set_read_fn(png, &stream, readFromMemory);

  ImageFile image;
  image.format = "PNG";
  image.bitsPerSample = chunks.bitDepth;
  image.colour = layout.channels > 1;
  image.palette = chunks.colourType == PNG_COLOR_TYPE_PALETTE;
  auto grid = allocateGrid(static_cast<int>(chunks.width), static_cast<int>(chunks.height), name);
  if (!grid.ok()) return grid.status();
  image.grid = std::move(grid).take();
  std::vector<png_bytep> rows(chunks.height);
  for (int y = 0; y < image.grid.height; ++y)
    rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(image.grid.row(y));
  if (!decodeRows(png, info, rows.data(), chunks)) return core::Status::error(image_msg::damaged(name, stream.error));
  for (int y = 0; y < image.grid.height; ++y) widenRow(image.grid.row(y), image.grid.width, layout, options);

  png_uint_32 x = 0, y = 0;
  int unit = 0;
  if (readPhysicalSize(png, info, x, y, unit) && unit == PNG_RESOLUTION_METER) {
    const ResolutionReading reading = resolutionPixelSize(x, y, 1e6);
    image.pixelSize = reading.size;
    if (reading.programDefault && x > 1) image.notes.push_back(image_msg::programDefaultResolution(name));
  }
  if (chunks.colourType == PNG_COLOR_TYPE_GRAY_ALPHA) image.notes.push_back(image_msg::alphaIgnored(name));
  return image;
}

}  // namespace files::images
