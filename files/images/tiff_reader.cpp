/*
 * Decodes one page of a TIFF held in memory into a grid of 32-bit labels. readTiff opens the bytes
 * through callbacks over a MemoryFile, chooses the page and lets checkPage judge the header before
 * the grid is allocated. readStrips or readTiles then fills the grid, and readPixelSize adds the
 * scale last. keepError puts libtiff's first message into the same MemoryFile, from which damaged
 * words its refusal, so that object must outlive the handle.
 */
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "files/images/image_calibration.hpp"
#include "files/images/image_decoding.hpp"
#include "files/images/image_messages.hpp"

namespace files::images {

namespace {

// The file's bytes as libtiff reads them: from memory, mapped without a copy.
struct MemoryFile {
  // A view and no copy: the caller's buffer must stay in place until the handle is closed.
  std::string_view bytes;
  uint64_t at = 0;
  std::string firstError;
};

tmsize_t readBytes(thandle_t handle, void* buffer, tmsize_t size) {
  auto& f = *static_cast<MemoryFile*>(handle);
  // The position is tested first because the unsigned subtraction below would wrap past the end.
  // With 10 bytes and the position at 8, a request for 4 gets 2, the next 0.
  if (size <= 0 || f.at >= f.bytes.size()) return 0;
  const auto n = std::min<uint64_t>(static_cast<uint64_t>(size), f.bytes.size() - f.at);
  std::memcpy(buffer, f.bytes.data() + f.at, n);
  f.at += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t writeBytes(thandle_t, void*, tmsize_t) { return 0; }

// A backward step arrives as a huge unsigned offset and the sum wraps to the right place: from
// 100, SEEK_CUR with -4 gives 96.
toff_t seekTo(thandle_t handle, toff_t offset, int whence) {
  auto& f = *static_cast<MemoryFile*>(handle);
  uint64_t base = whence == SEEK_CUR ? f.at : whence == SEEK_END ? f.bytes.size() : 0;
  f.at = base + offset;
  return f.at;
}

int closeFile(thandle_t) { return 0; }
toff_t fileSize(thandle_t handle) { return static_cast<MemoryFile*>(handle)->bytes.size(); }

// Returning 1 tells libtiff the file is mapped, so it can take strips straight from these bytes.
int mapFile(thandle_t handle, void** base, toff_t* size) {
  auto& f = *static_cast<MemoryFile*>(handle);
  *base = const_cast<char*>(f.bytes.data());
  *size = f.bytes.size();
  return 1;
}

void unmapFile(thandle_t, void*, toff_t) {}

// libtiff's errors are kept, the first to be shown; its warnings are not the user's.
int keepError(TIFF*, void* handle, const char*, const char* format, va_list args) {
  auto& f = *static_cast<MemoryFile*>(handle);
  if (f.firstError.empty()) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    f.firstError = text;
  }
  // A result other than 0 tells libtiff that the message is dealt with, so its global handler is
  // not called as well.
  return 1;
}

int ignoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

using TiffHandle = std::unique_ptr<TIFF, void (*)(TIFF*)>;

// The most a codec can pack pixels: the bound that makes a header's claim credible. Label
// images and masks pack well, but not by more than this.
uint64_t bestRatio(uint16_t compression) {
  switch (compression) {
    case COMPRESSION_NONE:
      return 1;
    case COMPRESSION_PACKBITS:
      // Two packed bytes stand for at most 128 equal ones, and 128 / 2 is 64.
      return 64;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
      return 1100;
    default:
      return 4096;
  }
}

// Labels must come back bit for bit, since a sample off by one is another label. A codec not
// listed counts as lossy, and checkPage refuses it.
bool lossless(uint16_t compression) {
  switch (compression) {
    case COMPRESSION_NONE:
    case COMPRESSION_LZW:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
    case COMPRESSION_PACKBITS:
    case COMPRESSION_ZSTD:
    case COMPRESSION_LZMA:
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
      return true;
    default:
      return false;
  }
}

// T must be the type libtiff stores for the tag, since TIFFGetField writes through an untyped
// pointer: uint32_t for the width, uint16_t for the bits, float for a resolution. An absent tag
// gives the fallback.
template <class T>
T field(TIFF* tif, ttag_t tag, T fallback) {
  T value = fallback;
  if (TIFFGetField(tif, tag, &value) != 1) return fallback;
  return value;
}

struct Page {
  uint32_t width = 0, height = 0;
  SampleLayout layout;
  uint16_t compression = COMPRESSION_NONE;
  bool palette = false;
};

core::Status checkPage(TIFF* tif, uint64_t fileBytes, const std::string& name, const ImageReadOptions& options,
                       Page& page) {
  page.width = field<uint32_t>(tif, TIFFTAG_IMAGEWIDTH, 0);
  page.height = field<uint32_t>(tif, TIFFTAG_IMAGELENGTH, 0);
  page.layout.bits = field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1);
  page.layout.channels = field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
  page.compression = field<uint16_t>(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  const uint16_t format = field<uint16_t>(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
  const uint16_t planes = field<uint16_t>(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  const uint16_t photometric = field<uint16_t>(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);

  // JPEG is told first: its colour pages often carry YCbCr, and the photometric test below would
  // otherwise answer with a less useful message.
  if (page.compression == COMPRESSION_JPEG || page.compression == COMPRESSION_OJPEG)
    return core::Status::error(image_msg::jpeg(name));
  if (format == SAMPLEFORMAT_IEEEFP || format == SAMPLEFORMAT_COMPLEXIEEEFP)
    return core::Status::error(image_msg::floatSamples(name));
  if (format == SAMPLEFORMAT_INT || format == SAMPLEFORMAT_COMPLEXINT)
    return core::Status::error(image_msg::signedSamples(name));
  if (page.layout.channels == 1) {
    if (photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_MINISWHITE &&
        photometric != PHOTOMETRIC_PALETTE)
      return core::Status::error(image_msg::photometric(name, photometric));
    page.palette = photometric == PHOTOMETRIC_PALETTE;
  } else if (page.layout.channels == 3 || page.layout.channels == 4) {
    if (photometric != PHOTOMETRIC_RGB) return core::Status::error(image_msg::photometric(name, photometric));
    // Both readers ask libtiff for sample plane 0 and take a row as interleaved pixels, so
    // separate planes would yield one channel alone.
    if (planes != PLANARCONFIG_CONTIG) return core::Status::error(image_msg::colourLayout(name));
  }
  if (core::Status layout = checkLayout(page.layout, name, options); !layout.ok()) return layout;
  // A codec can be lossless and still be left out of the libtiff in use, as Zstandard and LZMA are
  // optional there.
  if (!lossless(page.compression) || !TIFFIsCODECConfigured(page.compression))
    return core::Status::error(image_msg::compression(name, page.compression));

  uint64_t dataBytes = 0;
  const uint32_t pieces = TIFFIsTiled(tif) ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
  for (uint32_t k = 0; k < pieces; ++k) dataBytes += TIFFGetStrileByteCount(tif, k);
  // libtiff cuts one large uncompressed strip into pieces whose counts it makes up from the
  // rows: no count says more than the file holds.
  dataBytes = std::min<uint64_t>(dataBytes, fileBytes);
  // The packed bytes times the ratio bound the pixels believed: 1,000 deflated bytes may stand for
  // up to 1,100,000 bytes of samples.
  return checkClaim(page.width, page.height, page.layout, dataBytes, bestRatio(page.compression), name);
}

// The decoder's own message, or libtiff's reason when it gave none.
core::Status damaged(const MemoryFile& file, const std::string& name) {
  return core::Status::error(
      image_msg::damaged(name, file.firstError.empty() ? "a strip or tile cannot be decoded" : file.firstError));
}

// Strips, row by row: each row is decoded into its own place in the grid and widened there.
core::Status readStrips(TIFF* tif, const Page& page, const MemoryFile& file, const std::string& name,
                        const ImageReadOptions& options, core::LabelGrid& grid) {
  // libtiff writes a full scanline into the grid's row, so its own figure is held against the
  // layout's before the first decode.
  const auto scanline = static_cast<size_t>(TIFFScanlineSize64(tif));
  if (scanline == 0 || scanline > page.layout.rowBytes(grid.width)) return damaged(file, name);
  for (int y = 0; y < grid.height; ++y) {
    uint32_t* row = grid.row(y);
    if (TIFFReadScanline(tif, row, static_cast<uint32_t>(y), 0) < 0) return damaged(file, name);
    widenRow(row, grid.width, page.layout, options);
  }
  return {};
}

// Tiles: each decoded whole, its part inside the image copied into the grid's rows.
core::Status readTiles(TIFF* tif, const Page& page, const MemoryFile& file, const std::string& name,
                       const ImageReadOptions& options, core::LabelGrid& grid) {
  const uint32_t tileWidth = field<uint32_t>(tif, TIFFTAG_TILEWIDTH, 0),
                 tileHeight = field<uint32_t>(tif, TIFFTAG_TILELENGTH, 0);
  const tmsize_t tileBytes = TIFFTileSize(tif);
  if (tileWidth == 0 || tileHeight == 0 || tileBytes <= 0) return damaged(file, name);
  const auto tileRowBytes = static_cast<size_t>(TIFFTileRowSize64(tif));
  if (tileRowBytes == 0 || tileRowBytes > page.layout.rowBytes(static_cast<int>(tileWidth))) return damaged(file, name);
  // This keeps the memcpy below inside the tile, whose last row ends at tileRowBytes * tileHeight.
  if (static_cast<uint64_t>(tileRowBytes) * tileHeight > static_cast<uint64_t>(tileBytes)) return damaged(file, name);
  std::vector<unsigned char> tile(static_cast<size_t>(tileBytes));
  std::vector<uint32_t> wide(tileWidth + 1);
  for (uint32_t ty = 0; ty < page.height; ty += tileHeight) {
    for (uint32_t tx = 0; tx < page.width; tx += tileWidth) {
      if (TIFFReadTile(tif, tile.data(), tx, ty, 0, 0) < 0) return damaged(file, name);
      // Tiles at the right and bottom edges are padded: in an image 1,000 wide with tiles of 256,
      // the one at 768 gives 232 columns.
      const uint32_t columns = std::min(tileWidth, page.width - tx), rows = std::min(tileHeight, page.height - ty);
      for (uint32_t r = 0; r < rows; ++r) {
        std::memcpy(wide.data(), tile.data() + r * tileRowBytes, tileRowBytes);
        widenRow(wide.data(), static_cast<int>(tileWidth), page.layout, options);
        std::copy_n(wide.data(), columns, grid.row(static_cast<int>(ty + r)) + tx);
      }
    }
  }
  return {};
}

// A size found in the description wins over the resolution tags. Nothing here fails the read:
// without a usable size the image still keeps its pixels.
void readPixelSize(TIFF* tif, const std::string& name, ImageFile& image) {
  const float x = field<float>(tif, TIFFTAG_XRESOLUTION, 0), y = field<float>(tif, TIFFTAG_YRESOLUTION, 0);
  const char* description = nullptr;
  if (TIFFGetField(tif, TIFFTAG_IMAGEDESCRIPTION, &description) == 1 && description) {
    if (auto size = describedPixelSize(description, x, y)) {
      image.pixelSize = size;
      return;
    }
  }
  const uint16_t unit = field<uint16_t>(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  // Without a unit of length the resolution is a bare ratio and gives no size.
  if (unit != RESUNIT_INCH && unit != RESUNIT_CENTIMETER) return;
  // Micrometres in an inch or a centimetre: 254 pixels an inch make 100 micrometres a pixel.
  const ResolutionReading reading = resolutionPixelSize(x, y, unit == RESUNIT_INCH ? 25400 : 10000);
  image.pixelSize = reading.size;
  if (reading.programDefault && x > 1) image.notes.push_back(image_msg::programDefaultResolution(name));
}

}  // namespace

core::Checked<ImageFile> readTiff(std::string_view bytes, const std::string& name, const ImageReadOptions& options) {
  // Declared before the handle, so it is destroyed after it and the callbacks still find it while
  // libtiff closes.
  MemoryFile file{bytes, 0, {}};
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> tiffOptions(TIFFOpenOptionsAlloc(),
                                                                           &TIFFOpenOptionsFree);
  // &file comes back as keepError's handle argument. The handler is set for this handle and not
  // globally, so messages of other open files do not mix in.
  TIFFOpenOptionsSetErrorHandlerExtR(tiffOptions.get(), keepError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(tiffOptions.get(), ignoreWarning, nullptr);
  // No single buffer of libtiff's own larger than a strip of a large image need be.
  TIFFOpenOptionsSetMaxSingleMemAlloc(tiffOptions.get(), tmsize_t{256} << 20);
  TiffHandle tif(TIFFClientOpenExt(name.c_str(), "r", &file, readBytes, writeBytes, seekTo, closeFile, fileSize,
                                   mapFile, unmapFile, tiffOptions.get()),
                 &TIFFClose);
  if (!tif) return damaged(file, name);

  ImageFile image;
  image.format = "TIFF";
  image.pages = static_cast<int>(std::max<tdir_t>(1, TIFFNumberOfDirectories(tif.get())));
  if (options.page) {
    if (*options.page < 1 || *options.page > image.pages)
      return core::Status::error(image_msg::noSuchPage(name, *options.page, image.pages));
    // Pages count from 1 here, directories from 0 in libtiff: page 3 is directory 2.
    if (!TIFFSetDirectory(tif.get(), static_cast<tdir_t>(*options.page - 1))) return damaged(file, name);
    image.page = *options.page;
    if (image.pages > 1) image.notes.push_back(image_msg::pageRead(name, image.page, image.pages));
  } else if (image.pages > 1) {
    image.notes.push_back(image_msg::firstPageRead(name, image.pages));
  }

  Page page;
  if (core::Status checked = checkPage(tif.get(), bytes.size(), name, options, page); !checked.ok()) return checked;
  image.bitsPerSample = page.layout.bits;
  image.colour = page.layout.channels > 1;
  image.palette = page.palette;
  // Only a claim that checkPage accepted gets here: 60,000 by 60,000 pixels at 4 bytes would take
  // 14.4 GB.
  auto grid = allocateGrid(static_cast<int>(page.width), static_cast<int>(page.height), name);
  if (!grid.ok()) return grid.status();
  image.grid = std::move(grid).take();
  const core::Status read = TIFFIsTiled(tif.get()) ? readTiles(tif.get(), page, file, name, options, image.grid)
                                                   : readStrips(tif.get(), page, file, name, options, image.grid);
  if (!read.ok()) return read;
  readPixelSize(tif.get(), name, image);
  return image;
}

}  // namespace files::images
