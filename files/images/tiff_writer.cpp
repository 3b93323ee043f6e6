/*
 * Encodes a label grid as a one-page TIFF and returns its bytes. encodeTiff refuses labels too
 * large for the chosen width, sets the tags and hands libtiff one buffer at a time from
 * packSamples, as tiles or strips. libtiff writes through the callbacks into a MemoryOutput. The
 * tags must be set before the first pixels, and the handle closed before the bytes are taken.
 */
#include "files/images/tiff_writer.hpp"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <vector>

namespace files {

namespace {

// A file that grows in memory as libtiff writes, seeks and reads it back.
struct MemoryOutput {
  std::string bytes;
  uint64_t at = 0;
};

tmsize_t readBack(thandle_t handle, void* buffer, tmsize_t size) {
  auto& f = *static_cast<MemoryOutput*>(handle);
  if (size <= 0 || f.at >= f.bytes.size()) return 0;
  const auto n = std::min<uint64_t>(static_cast<uint64_t>(size), f.bytes.size() - f.at);
  std::memcpy(buffer, f.bytes.data() + f.at, n);
  f.at += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t writeOut(thandle_t handle, void* buffer, tmsize_t size) {
  auto& f = *static_cast<MemoryOutput*>(handle);
  if (size <= 0) return 0;
  const auto n = static_cast<uint64_t>(size);
  // After a seek past the end the gap is filled with zeros: with 8 bytes held, 4 written at 16
  // make 20. The resize comes before data() is asked for, as it may move the buffer.
  if (f.at + n > f.bytes.size()) f.bytes.resize(f.at + n);
  std::memcpy(f.bytes.data() + f.at, buffer, n);
  f.at += n;
  return size;
}

toff_t seekIn(thandle_t handle, toff_t offset, int whence) {
  auto& f = *static_cast<MemoryOutput*>(handle);
  const uint64_t base = whence == SEEK_CUR ? f.at : whence == SEEK_END ? f.bytes.size() : 0;
  f.at = base + offset;
  return f.at;
}

int closeOutput(thandle_t) { return 0; }
toff_t outputSize(thandle_t handle) { return static_cast<MemoryOutput*>(handle)->bytes.size(); }
// 0 says that there is no map, so libtiff goes through readBack. A mapped address would go stale
// when the string grows.
int noMap(thandle_t, void**, toff_t*) { return 0; }
void noUnmap(thandle_t, void*, toff_t) {}
int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// The samples of rows [top, top + rows) and columns [left, left + columns), packed at the
// chosen width, the rest of a tile zero.
void packSamples(const core::LabelGrid& grid, int left, int top, int columns, int rows, int stride, int bits,
                 std::vector<unsigned char>& out) {
  // The buffer is reused, so an edge tile would otherwise carry the last tile's samples in its
  // padding.
  std::fill(out.begin(), out.end(), 0);
  const int bytes = bits / 8;
  for (int r = 0; r < rows; ++r) {
    const uint32_t* in = grid.row(top + r) + left;
    // Rows step by stride, in samples, not by columns: in a tile of 256 at 16 bits row 1 starts at
    // byte 512, even with 40 columns filled.
    unsigned char* o = out.data() + static_cast<size_t>(r) * static_cast<size_t>(stride) * bytes;
    for (int c = 0; c < columns; ++c) {
      const uint32_t v = in[c];
      if (bits == 8)
        o[c] = static_cast<unsigned char>(v);
      else if (bits == 16) {
        const auto s = static_cast<uint16_t>(v);
        std::memcpy(o + 2 * c, &s, 2);
      } else
        std::memcpy(o + 4 * c, &v, 4);
    }
  }
}

}  // namespace

core::Checked<std::string> encodeTiff(const core::LabelGrid& grid, const TiffWriteOptions& options) {
  if (options.bits != 8 && options.bits != 16 && options.bits != 32)
    return core::Status::error("A TIFF file is written with 8, 16 or 32 bits a sample");
  const uint32_t largest = grid.values.empty() ? 0 : *std::max_element(grid.values.begin(), grid.values.end());
  // 32 bits are ruled out first, as a shift by 32 is undefined. At 8 bits 255 passes and 256 is
  // refused.
  if (options.bits < 32 && largest >= (uint32_t{1} << options.bits))
    return core::Status::error("The label " + std::to_string(largest) + " does not fit in " +
                               std::to_string(options.bits) + " bits");
  // Must outlive the handle, whose closing still writes here, also on an early return.
  MemoryOutput output;
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> tiffOptions(TIFFOpenOptionsAlloc(),
                                                                           &TIFFOpenOptionsFree);
  TIFFOpenOptionsSetErrorHandlerExtR(tiffOptions.get(), quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(tiffOptions.get(), quiet, nullptr);
  // A file past 4 GB needs BigTIFF's offsets.
  const bool big = grid.values.size() * static_cast<size_t>(options.bits / 8) > (size_t{3} << 30);
  std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFClientOpenExt("memory", big ? "w8" : "w", &output, readBack, writeOut,
                                                               seekIn, closeOutput, outputSize, noMap, noUnmap,
                                                               tiffOptions.get()),
                                             &TIFFClose);
  if (!tif) return core::Status::error("The TIFF file could not be made");
  TIFF* t = tif.get();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(grid.width));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(grid.height));
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(options.bits));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t{1});
  TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, uint16_t{SAMPLEFORMAT_UINT});
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, uint16_t{PHOTOMETRIC_MINISBLACK});
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t{PLANARCONFIG_CONTIG});
  TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(options.deflate ? COMPRESSION_ADOBE_DEFLATE : COMPRESSION_NONE));
  // libtiff knows this tag once the deflate codec is set, so it follows the compression. The
  // predictor stores differences along a row: 7 7 7 9 becomes 7 0 0 2, which packs better.
  if (options.deflate) TIFFSetField(t, TIFFTAG_PREDICTOR, uint16_t{PREDICTOR_HORIZONTAL});
  if (options.pixelSize && *options.pixelSize > 0) {
    // A pixel of 0.5 micrometres gives 20,000 pixels a centimetre.
    const auto perCentimetre = static_cast<float>(1e4 / *options.pixelSize);
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, uint16_t{RESUNIT_CENTIMETER});
    TIFFSetField(t, TIFFTAG_XRESOLUTION, perCentimetre);
    TIFFSetField(t, TIFFTAG_YRESOLUTION, perCentimetre);
  }
  const int bytes = options.bits / 8;
  if (options.tileSide > 0) {
    const int side = options.tileSide;
    TIFFSetField(t, TIFFTAG_TILEWIDTH, static_cast<uint32_t>(side));
    TIFFSetField(t, TIFFTAG_TILELENGTH, static_cast<uint32_t>(side));
    std::vector<unsigned char> tile(static_cast<size_t>(side) * side * bytes);
    for (int y = 0; y < grid.height; y += side)
      for (int x = 0; x < grid.width; x += side) {
        packSamples(grid, x, y, std::min(side, grid.width - x), std::min(side, grid.height - y), side, options.bits,
                    tile);
        if (TIFFWriteTile(t, tile.data(), static_cast<uint32_t>(x), static_cast<uint32_t>(y), 0, 0) < 0)
          return core::Status::error("The TIFF file could not be made");
      }
  } else {
    // Strips of about 256 kB, as image programs write them.
    const int rows = std::max(
        1, static_cast<int>((size_t{256} << 10) / std::max<size_t>(1, static_cast<size_t>(grid.width) * bytes)));
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(rows));
    std::vector<unsigned char> strip(static_cast<size_t>(rows) * grid.width * bytes);
    for (int y = 0, s = 0; y < grid.height; y += rows, ++s) {
      const int n = std::min(rows, grid.height - y);
      packSamples(grid, 0, y, grid.width, n, grid.width, options.bits, strip);
      // The last strip may be shorter, and the byte count covers just its n rows: 300 rows in
      // strips of 131 leave 38.
      if (TIFFWriteEncodedStrip(t, static_cast<uint32_t>(s), strip.data(),
                                static_cast<tmsize_t>(static_cast<size_t>(n) * grid.width * bytes)) < 0)
        return core::Status::error("The TIFF file could not be made");
    }
  }
  // Must come before the move: closing writes through the callbacks into output.bytes, which would
  // otherwise be returned without its directory.
  tif.reset();  // writes the directory
  return std::move(output.bytes);
}

}  // namespace files
