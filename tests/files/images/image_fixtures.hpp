/*
 * Builds the bytes of TIFF and PNG files for tests to hand to a reader. A test fills a TiffPage or
 * PngImage, for grey images with rows from packed() or pngPacked(), and writeTiff() or writePng()
 * returns the finished file as a string. TIFF goes through a temporary file that is read back and
 * removed, while PNG is gathered in memory by a callback. claimingTiff() lays out its bytes by
 * hand, so that its claims need not match its data. The writers don't compare the bytes with the
 * stated size and layout: the caller must make them agree.
 */
#pragma once
// Image files as other programs write them, made with libtiff and libpng themselves, for
// the tests of the image readers: any sample layout, compression, page count and
// calibration, including the ones the readers refuse.
#include <png.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fixtures {

// bytes must hold height rows of (width * bits * channels + 7) / 8 bytes, the channels of a pixel
// side by side. Ten pixels take 2 bytes a row at 1 bit and 30 at 8 bits in three channels.
struct TiffPage {
  uint32_t width = 0, height = 0;
  uint16_t bits = 8, channels = 1;
  uint16_t format = SAMPLEFORMAT_UINT;
  uint16_t photometric = PHOTOMETRIC_MINISBLACK;
  uint16_t compression = COMPRESSION_NONE;
  uint32_t tileSide = 0;  // 0: strips
  // Used only without tiles, and must be at least 1, as writeTiff() steps down the image by it.
  uint32_t rowsPerStrip = 3;
  std::vector<unsigned char> bytes;  // the rows packed as the file stores them, the machine's byte order
  std::string description;
  // Nothing of the resolution is written unless xResolution is above 0; yResolution then goes in
  // as it stands, so set both.
  float xResolution = 0, yResolution = 0;
  uint16_t resolutionUnit = RESUNIT_NONE;
};

// The samples of a grey image, one value a pixel, packed at the page's bits.
inline std::vector<unsigned char> packed(const std::vector<uint32_t>& values, uint32_t width, uint16_t bits) {
  std::vector<unsigned char> out;
  const size_t rows = values.size() / width;
  if (bits == 1) {
    // Each row starts on a new byte. At width 10 a row takes 2 bytes, and pixel 9 is bit 0x80 >> 1
    // = 0x40 of the second. Any value but 0 sets the bit.
    const size_t rowBytes = (width + 7) / 8;
    out.assign(rowBytes * rows, 0);
    for (size_t i = 0; i < values.size(); ++i)
      if (values[i])
        out[(i / width) * rowBytes + (i % width) / 8] |= static_cast<unsigned char>(0x80 >> (i % width % 8));
    return out;
  }
  // At 8 and 16 bits only the low part of a value is kept. Other depths take all four bytes, so a
  // 32-bit float can be given as its bit pattern.
  for (uint32_t v : values) {
    unsigned char b[4];
    std::memcpy(b, &v, 4);
    if (bits == 8)
      out.push_back(static_cast<unsigned char>(v));
    else if (bits == 16) {
      // Narrowed as a number first, because on a big-endian machine the first two bytes of b are
      // the high half.
      const auto s = static_cast<uint16_t>(v);
      std::memcpy(b, &s, 2);
      out.insert(out.end(), b, b + 2);
    } else
      out.insert(out.end(), b, b + 4);
  }
  return out;
}

inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The process id keeps test programs running side by side apart. Within one process the same name
// gives the same path. Needs gtest included before this header.
inline std::string temporaryPath(const std::string& name) {
  return ::testing::TempDir() + "/" + std::to_string(::getpid()) + "-" + name;
}

// The pages as one TIFF file; "wb" writes it big-endian.
inline std::string writeTiff(const std::vector<TiffPage>& pages, const char* mode = "w") {
  const std::string path = temporaryPath("fixture.tif");
  TIFF* t = TIFFOpen(path.c_str(), mode);
  if (!t) throw std::runtime_error("cannot write " + path);
  for (const TiffPage& p : pages) {
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, p.width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, p.height);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, p.bits);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, p.channels);
    TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, p.format);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, p.photometric);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t{PLANARCONFIG_CONTIG});
    TIFFSetField(t, TIFFTAG_COMPRESSION, p.compression);
    // RGB accounts for three channels, so the fourth has to be declared as an extra sample, here
    // alpha that is not multiplied into the colours.
    if (p.channels == 4) {
      const uint16_t alpha = EXTRASAMPLE_UNASSALPHA;
      TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &alpha);
    }
    if (p.photometric == PHOTOMETRIC_PALETTE) {
      std::vector<uint16_t> map(size_t{1} << p.bits);
      // One map serves red, green and blue, so the palette is grey. At 8 bits the factor 257
      // spreads the index over the whole 16-bit range: 255 * 257 = 65535.
      for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<uint16_t>(i * 257);
      TIFFSetField(t, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    }
    if (!p.description.empty()) TIFFSetField(t, TIFFTAG_IMAGEDESCRIPTION, p.description.c_str());
    if (p.xResolution > 0) {
      TIFFSetField(t, TIFFTAG_XRESOLUTION, p.xResolution);
      TIFFSetField(t, TIFFTAG_YRESOLUTION, p.yResolution);
      TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, p.resolutionUnit);
    }
    const size_t rowBytes = (size_t{p.width} * p.bits * p.channels + 7) / 8;
    if (p.tileSide) {
      TIFFSetField(t, TIFFTAG_TILEWIDTH, p.tileSide);
      TIFFSetField(t, TIFFTAG_TILELENGTH, p.tileSide);
      const size_t tileRow = (size_t{p.tileSide} * p.bits * p.channels + 7) / 8;
      std::vector<unsigned char> tile(tileRow * p.tileSide);
      for (uint32_t y = 0; y < p.height; y += p.tileSide)
        for (uint32_t x = 0; x < p.width; x += p.tileSide) {
          // Tiles at the right and bottom edges are filled only in part and would otherwise keep
          // pixels of the tile before.
          std::fill(tile.begin(), tile.end(), 0);
          // Exact because a TIFF tile's side is a multiple of 16, so a tile starts on a whole byte
          // even at 1 bit.
          const size_t bytesIn = (size_t{x} * p.bits * p.channels) / 8;
          // Stops at the image's edge both ways. For 8-bit grey of width 20 in tiles of 16, the
          // second tile starts at byte 16 and takes min(16, 20 - 16) = 4 bytes a row.
          for (uint32_t r = 0; r < p.tileSide && y + r < p.height; ++r)
            std::memcpy(tile.data() + r * tileRow, p.bytes.data() + (y + r) * rowBytes + bytesIn,
                        std::min(tileRow, rowBytes - bytesIn));
          TIFFWriteTile(t, tile.data(), x, y, 0, 0);
        }
    } else {
      TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, p.rowsPerStrip);
      for (uint32_t y = 0, s = 0; y < p.height; y += p.rowsPerStrip, ++s) {
        // The last strip may be shorter: 8 rows at 3 a strip give strips of 3, 3 and 2.
        const uint32_t n = std::min<uint32_t>(p.rowsPerStrip, p.height - y);
        TIFFWriteEncodedStrip(t, s, const_cast<unsigned char*>(p.bytes.data()) + y * rowBytes,
                              static_cast<tmsize_t>(n * rowBytes));
      }
    }
    // Ends this page; the fields set next belong to a new one.
    TIFFWriteDirectory(t);
  }
  // Closing writes out what libtiff still holds, so it must come before the file is read back.
  TIFFClose(t);
  std::string bytes = fileBytes(path);
  std::remove(path.c_str());
  return bytes;
}

// A little-endian TIFF header and one directory that claims the size and layout given,
// followed by dataBytes zero bytes as its one strip: a file no writer would make.
inline std::string claimingTiff(uint32_t width, uint32_t height, uint16_t bits, uint32_t dataBytes) {
  // The length is given because the text holds a zero byte, at which the string would otherwise
  // end.
  std::string out("II*\0", 4);
  // Both helpers append in the machine's byte order, which must be little-endian to agree with the
  // II in the header.
  auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
  auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  u32(8);
  const uint16_t entries = 8;
  // Header 8, entry count 2, eight entries of 12 and the next directory's offset 4: the data start
  // at byte 110. Adding an entry below means raising entries too.
  const uint32_t dataAt = 8 + 2 + entries * 12 + 4;
  u16(entries);
  // An entry is tag, type, a count of 1 and a four-byte value field. A short value stands first in
  // that field, with two zero bytes after it. TIFF wants the entries in rising order of tag.
  auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
    u16(tag);
    u16(type);
    u32(1);
    if (type == TIFF_SHORT) {
      u16(static_cast<uint16_t>(value));
      u16(0);
    } else
      u32(value);
  };
  entry(TIFFTAG_IMAGEWIDTH, TIFF_LONG, width);
  entry(TIFFTAG_IMAGELENGTH, TIFF_LONG, height);
  entry(TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, bits);
  entry(TIFFTAG_COMPRESSION, TIFF_SHORT, COMPRESSION_NONE);
  entry(TIFFTAG_PHOTOMETRIC, TIFF_SHORT, PHOTOMETRIC_MINISBLACK);
  entry(TIFFTAG_STRIPOFFSETS, TIFF_LONG, dataAt);
  entry(TIFFTAG_ROWSPERSTRIP, TIFF_LONG, height);
  entry(TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, dataBytes);
  // An offset of 0 says that no directory follows.
  u32(0);
  out.append(dataBytes, '\0');
  return out;
}

// height must not be 0 and bytes must divide evenly into rows, since writePng() takes the row
// length from bytes.size() / height.
struct PngImage {
  uint32_t width = 0, height = 0;
  int bitDepth = 8;
  int colourType = PNG_COLOR_TYPE_GRAY;
  std::vector<unsigned char> bytes;  // rows as PNG stores them, 16 bits big-endian
  bool interlaced = false;
  uint32_t pixelsPerMetre = 0;
};

// The samples of a grey image packed as PNG stores them.
inline std::vector<unsigned char> pngPacked(const std::vector<uint32_t>& values, uint32_t width, int bitDepth) {
  if (bitDepth == 16) {
    std::vector<unsigned char> out;
    for (uint32_t v : values) {
      out.push_back(static_cast<unsigned char>(v >> 8));
      out.push_back(static_cast<unsigned char>(v));
    }
    return out;
  }
  const size_t rowBytes = (size_t{width} * bitDepth + 7) / 8, rows = values.size() / width;
  std::vector<unsigned char> out(rowBytes * rows, 0);
  for (size_t i = 0; i < values.size(); ++i) {
    const size_t x = i % width, bit = x * bitDepth;
    // Pixels fill a byte from its high end. At 4 bits, pixel 2 starts at bit 8 and is shifted by
    // 4, pixel 3 at bit 12 and by 0, both in byte 1. A value too large for the depth would spill
    // into its neighbour.
    out[(i / width) * rowBytes + bit / 8] |= static_cast<unsigned char>(values[i] << (8 - bitDepth - bit % 8));
  }
  return out;
}

// libpng calls this with each piece of the file; the io pointer is the string that writePng() gave
// to png_set_write_fn.
inline void appendPng(png_structp png, png_bytep data, size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}

inline std::string writePng(const PngImage& image) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendPng, nullptr);
  png_set_IHDR(png, info, image.width, image.height, image.bitDepth, image.colourType,
               image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (image.colourType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette(size_t{1} << image.bitDepth);
    for (size_t i = 0; i < palette.size(); ++i)
      palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i / 2)};
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  if (image.pixelsPerMetre) png_set_pHYs(png, info, image.pixelsPerMetre, image.pixelsPerMetre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  const size_t rowBytes = image.bytes.size() / image.height;
  std::vector<png_bytep> rows(image.height);
  // libpng gets pointers to all rows at once, as an interlaced image is gone over in several
  // passes.
  for (uint32_t y = 0; y < image.height; ++y) rows[y] = const_cast<png_bytep>(image.bytes.data()) + y * rowBytes;
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace fixtures
