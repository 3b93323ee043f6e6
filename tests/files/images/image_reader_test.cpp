/*
 * Builds TIFF and PNG images in memory, reads them through files::readImageBytes and compares the
 * labels, pixel size, notes or refusal with what went in. sampleGrid supplies the labels and page
 * wraps them as one TIFF page, which a test may alter field by field before fixtures::writeTiff
 * turns it into bytes. The bytes come either from files::encodeTiff, so that writer and reader are
 * held to each other, or from the fixture writers, for other compressions, byte orders and damage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "files/images/image_reader.hpp"
#include "files/images/tiff_writer.hpp"
#include "files/images/image_fixtures.hpp"

namespace {

using files::ImageReadOptions;
using testing::HasSubstr;

// A 7 x 5 grid whose values fill the bits: every pixel its own, so that a row or column
// out of place shows.
core::LabelGrid sampleGrid(int bits) {
  core::LabelGrid grid;
  grid.width = 7;
  grid.height = 5;
  // The modulus is 64 bits wide because 2^32, wanted for 32-bit labels, does not fit in 32. At 8
  // bits the multiplier plus one leaves 178 modulo 256, so pixels 0, 1 and 2 get 0, 178 and 100.
  const uint64_t modulus = uint64_t{1} << std::min(bits, 32);
  for (uint64_t i = 0; i < 35; ++i) grid.values.push_back(static_cast<uint32_t>((i * 2654435761u + i) % modulus));
  return grid;
}

// The packing and the page's bits take the same depth, which must hold the labels the grid was
// made with, or they would not come back equal. Tests that need a contradictory page change its
// fields afterwards.
fixtures::TiffPage page(const core::LabelGrid& grid, uint16_t bits) {
  fixtures::TiffPage p;
  p.width = static_cast<uint32_t>(grid.width);
  p.height = static_cast<uint32_t>(grid.height);
  p.bits = bits;
  p.bytes = fixtures::packed(grid.values, p.width, bits);
  return p;
}

// Reads under a fixed name, which the expected messages quote; tests that expect "grains.png" call
// readImageBytes themselves.
core::Checked<files::ImageFile> read(const std::string& bytes, const ImageReadOptions& options = {}) {
  return files::readImageBytes(bytes, "grains.tif", options);
}

TEST(ImageReader, ReadsTheWrittenLabelsOfEveryDepthInStripsAndTiles) {
  for (int bits : {8, 16, 32})
    for (int tile : {0, 16})
      for (bool deflate : {false, true}) {
        SCOPED_TRACE(testing::Message() << bits << " bits, tile " << tile << ", deflate " << deflate);
        const core::LabelGrid grid = sampleGrid(bits);
        // A 16 x 16 tile is larger than the 7 x 5 image, so the reader has to leave out the
        // padding to the right and below. A tile of 0 gives strips, and 2.5 is the pixel size
        // checked further down.
        auto bytes = files::encodeTiff(grid, {bits, deflate, tile, 2.5});
        // ASSERT leaves the whole test when it fails, so the value is dereferenced only when there
        // is one, and the remaining combinations are not run.
        ASSERT_TRUE(bytes.ok()) << bytes.status().message();
        auto image = read(*bytes);
        ASSERT_TRUE(image.ok()) << image.status().message();
        EXPECT_EQ(image->grid.width, 7);
        EXPECT_EQ(image->grid.height, 5);
        EXPECT_EQ(image->grid.values, grid.values);
        EXPECT_EQ(image->bitsPerSample, bits);
        ASSERT_TRUE(image->pixelSize);
        EXPECT_NEAR(image->pixelSize->width, 2.5, 1e-5);
        EXPECT_TRUE(image->notes.empty());
      }
}

TEST(ImageReader, ReadsOtherWritersLayouts) {
  struct Case {
    const char* what;
    uint16_t bits, compression;
    uint32_t tile;
    const char* mode;
  };
  // A b in the mode asks libtiff for big-endian samples, which must come back in the machine's own
  // order. Pixel 1 at 16 bits is 31154 (0x79B2); with its bytes swapped it would read as 45689
  // (0xB279).
  for (const Case& c :
       {Case{"LZW", 16, COMPRESSION_LZW, 0, "w"}, Case{"PackBits", 8, COMPRESSION_PACKBITS, 0, "w"},
        Case{"big-endian 32-bit", 32, COMPRESSION_NONE, 0, "wb"},
        Case{"big-endian 16-bit tiles", 16, COMPRESSION_ADOBE_DEFLATE, 16, "wb"},
        Case{"bilevel", 1, COMPRESSION_NONE, 0, "w"}, Case{"bilevel, fax G4", 1, COMPRESSION_CCITTFAX4, 0, "w"},
        Case{"bilevel tiles", 1, COMPRESSION_NONE, 16, "w"}}) {
    SCOPED_TRACE(c.what);
    const core::LabelGrid grid = sampleGrid(c.bits);
    fixtures::TiffPage p = page(grid, c.bits);
    p.compression = c.compression;
    p.tileSide = c.tile;
    auto image = read(fixtures::writeTiff({p}, c.mode));
    ASSERT_TRUE(image.ok()) << image.status().message();
    EXPECT_EQ(image->grid.values, grid.values);
  }
}

TEST(ImageReader, ReadsPaletteIndicesAsTheyAre) {
  const core::LabelGrid grid = sampleGrid(8);
  fixtures::TiffPage p = page(grid, 8);
  p.photometric = PHOTOMETRIC_PALETTE;
  auto image = read(fixtures::writeTiff({p}));
  ASSERT_TRUE(image.ok()) << image.status().message();
  // The sample of a palette image is an index into a colour table. The labels are these indices,
  // not the colours they point to, and the flag tells the caller so.
  EXPECT_TRUE(image->palette);
  EXPECT_EQ(image->grid.values, grid.values);
}

TEST(ImageReader, ReadsTheFirstPageWithANoteOrThePageAskedFor) {
  const core::LabelGrid first = sampleGrid(8), second = sampleGrid(16);
  // The pages differ in depth as well as in values, so reading one page with the other's layout
  // would show.
  const std::string bytes = fixtures::writeTiff({page(first, 8), page(second, 16)});
  auto image = read(bytes);
  ASSERT_TRUE(image.ok()) << image.status().message();
  EXPECT_EQ(image->grid.values, first.values);
  EXPECT_EQ(image->pages, 2);
  EXPECT_THAT(image->notes, testing::ElementsAre(
                                "\"grains.tif\" holds 2 pages; the first was read (another is chosen by its number)"));

  ImageReadOptions options;
  // Pages are numbered from 1, so 2 is the second of the two. A number past the last page is
  // refused rather than replaced by a page that exists.
  options.page = 2;
  image = read(bytes, options);
  ASSERT_TRUE(image.ok()) << image.status().message();
  EXPECT_EQ(image->grid.values, second.values);
  EXPECT_EQ(image->page, 2);

  options.page = 3;
  EXPECT_EQ(read(bytes, options).status().message(), "The image \"grains.tif\" has 2 pages: there is no page 3");
}

TEST(ImageReader, TakesThePixelSizeFromTheResolutionOrTheCalibration) {
  struct Case {
    const char* what;
    float resolution;
    uint16_t unit;
    std::string description;
    double micrometres;  // 0: none
  };
  // The expected size is the unit's length in micrometres divided by the resolution: 10000 / 5000
  // = 2 for centimetres, 25400 / 2540 = 10 for inches, 1000 / 100 = 10 for ImageJ's mm. ImageJ
  // names its unit in the description while the TIFF unit stays none; OME gives the size itself. A
  // resolution without any unit gives no size.
  const std::vector<Case> cases = {
      {"pixels per centimetre", 5000, RESUNIT_CENTIMETER, "", 2},
      {"pixels per inch", 2540, RESUNIT_INCH, "", 10},
      {"ImageJ, micron", 0.5f, RESUNIT_NONE, "ImageJ=1.54f\nunit=micron\n", 2},
      {"ImageJ, escaped micro sign", 4, RESUNIT_NONE, "ImageJ=1.54f\nunit=\\u00B5m\n", 0.25},
      {"ImageJ, mm", 100, RESUNIT_NONE, "ImageJ=1.54f\nunit=mm\n", 10},
      {"ImageJ, uncalibrated", 1, RESUNIT_NONE, "ImageJ=1.54f\nunit=pixel\n", 0},
      {"OME", 0, RESUNIT_NONE,
       "<?xml version=\"1.0\"?><OME><Image><Pixels PhysicalSizeX=\"0.65\" PhysicalSizeY=\"0.65\" "
       "PhysicalSizeXUnit=\"\xc2\xb5m\"/></Image></OME>",
       0.65},
      {"no unit", 300, RESUNIT_NONE, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::TiffPage p = page(sampleGrid(8), 8);
    p.xResolution = p.yResolution = c.resolution;
    p.resolutionUnit = c.unit;
    p.description = c.description;
    auto image = read(fixtures::writeTiff({p}));
    ASSERT_TRUE(image.ok()) << image.status().message();
    if (c.micrometres == 0) {
      EXPECT_FALSE(image->pixelSize);
    } else {
      ASSERT_TRUE(image->pixelSize);
      // The tolerance is relative, one millionth of the size, so that 0.25 and 10 are held to the
      // same precision.
      EXPECT_NEAR(image->pixelSize->width, c.micrometres, 1e-6 * c.micrometres);
      EXPECT_NEAR(image->pixelSize->height, c.micrometres, 1e-6 * c.micrometres);
    }
  }
}

TEST(ImageReader, LeavesAnImageProgramsDefaultResolutionOutWithANote) {
  fixtures::TiffPage p = page(sampleGrid(8), 8);
  // Taken at its word, 72 per inch would make a pixel 25400 / 72, about 353 micrometres wide. The
  // size is dropped and the note says why, while the 2540 per inch of the test above counts as a
  // scale.
  p.xResolution = p.yResolution = 72;
  p.resolutionUnit = RESUNIT_INCH;
  auto image = read(fixtures::writeTiff({p}));
  ASSERT_TRUE(image.ok()) << image.status().message();
  EXPECT_FALSE(image->pixelSize);
  EXPECT_THAT(image->notes, testing::ElementsAre(HasSubstr("an image program's default, not a measured scale")));
}

fixtures::TiffPage colourPage() {
  fixtures::TiffPage p;
  p.width = 3;
  p.height = 2;
  p.channels = 3;
  p.photometric = PHOTOMETRIC_RGB;
  // The rows are red, black, blue and red, almost red, blue. The fifth pixel, 255, 0, 1, is one
  // step away from the grain colour and shows that colours must match exactly.
  p.bytes = {255, 0, 0, 0, 0, 0, 0, 0, 255, /**/ 255, 0, 0, 255, 0, 1, 0, 0, 255};
  return p;
}

TEST(ImageReader, ReadsAColourImageAsTheClassesOfItsNamedColours) {
  ImageReadOptions options;
  // The grain colour becomes label 1, the boundary colour 2 and any other colour 0.
  options.grainColour = files::RgbColour{255, 0, 0};
  options.boundaryColour = files::RgbColour{0, 0, 255};
  auto image = read(fixtures::writeTiff({colourPage()}), options);
  ASSERT_TRUE(image.ok()) << image.status().message();
  EXPECT_TRUE(image->colour);
  EXPECT_EQ(image->grid.values, (std::vector<uint32_t>{1, 0, 2, 1, 0, 2}));

  fixtures::PngImage png;
  png.width = 3;
  png.height = 2;
  png.colourType = PNG_COLOR_TYPE_RGB_ALPHA;
  // The same six pixels with an alpha byte each. The classes must not depend on it: the red pixel
  // with alpha 0, wholly transparent, is still a grain.
  png.bytes = {255, 0, 0, 9, 0, 0, 0, 9, 0, 0, 255, 9, /**/ 255, 0, 0, 0, 255, 0, 1, 255, 0, 0, 255, 255};
  image = files::readImageBytes(fixtures::writePng(png), "grains.png", options);
  ASSERT_TRUE(image.ok()) << image.status().message();
  EXPECT_EQ(image->grid.values, (std::vector<uint32_t>{1, 0, 2, 1, 0, 2}));
}

TEST(ImageReader, RefusesWhatItCannotReadWithTheReason) {
  auto withFormat = [](uint16_t format, uint16_t bits) {
    fixtures::TiffPage p = page(sampleGrid(bits), bits);
    p.format = format;
    return fixtures::writeTiff({p});
  };
  fixtures::TiffPage jpeg = page(sampleGrid(8), 8);
  jpeg.compression = COMPRESSION_JPEG;
  // JPEG codes blocks of 8 x 8, so the page is enlarged to 16 x 16 in a single strip, with 16 * 16
  // = 256 bytes to match.
  jpeg.width = jpeg.height = jpeg.rowsPerStrip = 16;
  jpeg.bytes.assign(256, 128);
  fixtures::TiffPage twelveBits = page(sampleGrid(8), 8);
  twelveBits.bits = 12;
  // Rows end on whole bytes: 7 samples of 12 bits are 84 bits, rounded up to 11 bytes, and five
  // rows make 55.
  twelveBits.bytes.assign((7 * 12 + 7) / 8 * 5, 0);
  fixtures::TiffPage twoChannels = page(sampleGrid(8), 8);
  twoChannels.channels = 2;
  // Two channels of 7 x 5 samples need 70 bytes; resize fills the second half with zeros.
  twoChannels.bytes.resize(70);
  const std::string good = fixtures::writeTiff({page(sampleGrid(16), 16)});
  fixtures::PngImage wideColour;
  wideColour.width = wideColour.height = 1;
  wideColour.bitDepth = 16;
  wideColour.colourType = PNG_COLOR_TYPE_RGB;
  // One pixel of three 16-bit channels takes 6 bytes.
  wideColour.bytes.assign(6, 0);

  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  };
  // The JPEG signature gives its length, 10, because it holds a zero byte at which a plain C
  // string would end. The PNG and the JPEG file are read under a .tif name too, so their refusals
  // rest on the content, not on the extension.
  const std::vector<Case> cases = {
      {"floating point", withFormat(SAMPLEFORMAT_IEEEFP, 32), "holds floating-point samples"},
      {"signed", withFormat(SAMPLEFORMAT_INT, 16), "holds signed samples"},
      {"JPEG in TIFF", fixtures::writeTiff({jpeg}),
       "is compressed as JPEG, which changes the values along every grain boundary"},
      {"JPEG file", std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10), "is compressed as JPEG"},
      {"12 bits", fixtures::writeTiff({twelveBits}), "has 12 bits per sample; 1, 8, 16 and 32-bit samples are read"},
      {"two channels", fixtures::writeTiff({twoChannels}), "has 2 channels"},
      {"colour without a grain colour", fixtures::writeTiff({colourPage()}),
       "is in colour: its grains are read by their colour"},
      {"16-bit colour", fixtures::writePng(wideColour), "more than 8 bits a channel"},
      {"a header of 10^6 x 10^6", fixtures::claimingTiff(1000000, 1000000, 8, 16), "claims 1000000 x 1000000 pixels"},
      {"a strip shorter than its rows", fixtures::claimingTiff(1000, 1000, 8, 999),
       "holds too few bytes for the pixels"},
      {"cut short", good.substr(0, good.size() / 2), "is damaged or cut short"},
      {"text", "Area,Major\n1,2\n", "is not a TIFF or PNG image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto image = read(c.bytes);
    ASSERT_FALSE(image.ok());
    EXPECT_THAT(image.status().message(), HasSubstr(c.message));
    // Whatever the reason, the message has to name the file.
    EXPECT_THAT(image.status().message(), HasSubstr("\"grains.tif\""));
  }
}

TEST(ImageReader, ReadsPngGreyPaletteAndInterlacedImagesWithTheirPixelSize) {
  struct Case {
    const char* what;
    int depth, colourType;
    bool interlaced;
  };
  for (const Case& c :
       {Case{"8-bit grey", 8, PNG_COLOR_TYPE_GRAY, false}, Case{"16-bit grey", 16, PNG_COLOR_TYPE_GRAY, false},
        Case{"1-bit grey", 1, PNG_COLOR_TYPE_GRAY, false}, Case{"4-bit palette", 4, PNG_COLOR_TYPE_PALETTE, false},
        Case{"16-bit interlaced", 16, PNG_COLOR_TYPE_GRAY, true}}) {
    SCOPED_TRACE(c.what);
    const core::LabelGrid grid = sampleGrid(c.depth);
    fixtures::PngImage png;
    png.width = 7;
    png.height = 5;
    png.bitDepth = c.depth;
    png.colourType = c.colourType;
    png.interlaced = c.interlaced;
    png.bytes = fixtures::pngPacked(grid.values, 7, c.depth);
    png.pixelsPerMetre = 400000;  // 2.5 micrometres
    auto image = files::readImageBytes(fixtures::writePng(png), "grains.png", {});
    ASSERT_TRUE(image.ok()) << image.status().message();
    EXPECT_EQ(image->grid.values, grid.values);
    EXPECT_EQ(image->format, "PNG");
    ASSERT_TRUE(image->pixelSize);
    // PNG stores whole pixels per metre, and 1000000 / 400000 is exactly 2.5, so no wider
    // tolerance is needed as it is for TIFF.
    EXPECT_DOUBLE_EQ(image->pixelSize->width, 2.5);
  }
}

TEST(ImageReader, RefusesADamagedOrOverclaimingPng) {
  fixtures::PngImage png;
  png.width = 64;
  png.height = 64;
  png.bytes.resize(64 * 64);
  // The values run through a cycle of 251 so that the data does not compress to almost nothing.
  // The cut below takes 300 bytes off, and its unsigned subtraction needs a file longer than that.
  for (size_t i = 0; i < png.bytes.size(); ++i) png.bytes[i] = static_cast<unsigned char>(i * 7919 % 251);
  const std::string good = fixtures::writePng(png);
  EXPECT_THAT(files::readImageBytes(good.substr(0, good.size() - 300), "grains.png", {}).status().message(),
              HasSubstr("The image \"grains.png\" is damaged or cut short"));

  // The header's width and height say 10^6 x 10^6; the data is the 64 x 64 image's.
  std::string huge = good;
  // The big-endian bytes of 1000000 (0x000F4240). A PNG has 8 bytes of signature, then 4 of chunk
  // length and 4 of chunk type, which puts the width at offset 16 and the height at 20.
  const char million[4] = {0x00, 0x0f, 0x42, 0x40};
  huge.replace(16, 4, million, 4);
  huge.replace(20, 4, million, 4);
  EXPECT_THAT(files::readImageBytes(huge, "grains.png", {}).status().message(),
              HasSubstr("claims 1000000 x 1000000 pixels"));
}

}  // namespace
