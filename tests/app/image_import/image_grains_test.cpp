/*
 * Turns small images made in memory into grains and checks the reading chosen, the refusals, the
 * pixel size and the way back from a label to its grain. squares and imageOf build the input, and
 * grainsOfImage decides from the pixel values and the GrainReading whether it sees labels or a
 * mask. A refusal comes back as a status, whose message is matched by a characteristic part.
 * LabelIndex is built from measured grains and answers with a position among them.
 */
#include "app/image_import/image_grains.hpp"
#include "app/image_import/image_import.hpp"
#include "app/image_import/label_index.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/grains/grain_fixtures.hpp"

namespace {

using app::GrainReading;
using app::ImageKind;
using ::testing::HasSubstr;

files::ImageFile imageOf(core::LabelGrid grid, bool colour = false) {
  files::ImageFile file;
  file.grid = std::move(grid);
  file.format = "TIFF";
  file.bitsPerSample = 16;
  file.colour = colour;
  return file;
}

// Two squares of value a, one of value b, the rest background.
core::LabelGrid squares(uint32_t a, uint32_t b) {
  // The squares do not touch, so a mask reading finds three pieces, while a label reading finds
  // one grain for each distinct value.
  core::LabelGrid grid = fixtures::emptyGrid(20, 10);
  fixtures::fill(grid, 1, 1, 5, 5, a);
  fixtures::fill(grid, 8, 1, 12, 5, a);
  fixtures::fill(grid, 14, 2, 18, 6, b);
  return grid;
}

TEST(ImageGrains, AnImageIsALabelImageOrAMaskAsItsValuesOrTheChoiceSay) {
  struct Case {
    const char* what;
    core::LabelGrid grid;
    GrainReading reading;
    bool labelImage;
    size_t grains;
  };
  // With a default reading the values decide: 0, 5 and 6 are labels and give two grains, while 0
  // and 255 are a mask and give three. Naming the value 7 makes a mask even of three values and
  // keeps the two squares that have it. Choosing labels turns the three squares of 255 into one
  // grain.
  GrainReading asLabels;
  asLabels.kind = ImageKind::Labels;
  GrainReading maskOf7;
  maskOf7.grainValue = 7;
  const Case cases[] = {
      {"three values: labels", squares(5, 6), {}, true, 2},  // label 5 in two pieces
      {"two values, one 0: a mask", squares(255, 255), {}, false, 3},
      {"the mask's value named", squares(7, 3), maskOf7, false, 2},
      {"labels chosen for two values", squares(255, 255), asLabels, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto image = app::grainsOfImage(imageOf(c.grid), "grains.tif", c.reading);
    ASSERT_TRUE(image.ok()) << image.status().message();
    EXPECT_EQ(image->labelImage, c.labelImage);
    EXPECT_EQ(image->grains.grains.size(), c.grains);
  }
  // Exactly one note is expected: label 5 lies in two squares and is reported, label 6 is in one
  // piece and is not.
  auto pieces = app::grainsOfImage(imageOf(squares(5, 6)), "grains.tif", {});
  EXPECT_THAT(pieces->notes, testing::ElementsAre(HasSubstr("1 label of \"grains.tif\" in several pieces, each "
                                                            "measured as one grain (label 5 in 2)")));
}

TEST(ImageGrains, RefusesWhatCannotBeGrains) {
  core::LabelGrid speckled = fixtures::emptyGrid(40, 40);
  // Each row gets one pixel, 7 columns further on than in the row above and wrapping at 40, so no
  // two touch, even at a corner. The values 1 and 2 take turns, which gives each of them 20
  // separate pieces.
  for (int k = 0; k < 40; ++k) speckled.row(k)[(k * 7) % 40] = 1 + (k % 2);  // two classes in many pieces
  // A grain colour needs an image in colour, and labels need one that is not. The last two cases
  // pair each choice with the wrong kind of image.
  GrainReading colourNamed;
  colourNamed.grainColour = files::RgbColour{255, 0, 0};
  GrainReading labels;
  labels.kind = ImageKind::Labels;
  GrainReading value;
  value.grainValue = 9;
  struct Case {
    const char* what;
    files::ImageFile image;
    GrainReading reading;
    std::string message;
  };
  const Case cases[] = {
      {"only background", imageOf(fixtures::emptyGrid(5, 5)), {}, "holds no grains: every pixel is 0, the background"},
      {"two values, neither 0", imageOf(squares(3, 4)), value, "has no pixel of the grain value 9"},
      {"classes in pieces", imageOf(speckled), {}, "it looks like a mask of classes"},
      {"a colour for a grey image", imageOf(squares(1, 2)), colourNamed, "is not in colour"},
      {"labels of a colour image", imageOf(squares(1, 2), true), labels, "is in colour: it is read as a mask"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto image = app::grainsOfImage(c.image, "grains.tif", c.reading);
    ASSERT_FALSE(image.ok());
    EXPECT_THAT(image.status().message(), HasSubstr(c.message));
  }
}

TEST(ImageGrains, APixelSizeIsTheOneGivenOrTheFilesWhenItsPixelsAreSquare) {
  app::ImageGrains image;
  image.name = "grains.tif";
  // With no size given and none in the file the result is 0 and not an error, so callers have to
  // treat 0 as unknown.
  EXPECT_EQ(*app::pixelSizeOf(image, std::nullopt), 0);
  // A difference of 2.5 to 2.51 still passes as square, and the width is taken. With 2.5 to 3 the
  // file's size is refused, but a size given by the caller wins in both cases.
  image.filePixelSize = files::FilePixelSize{2.5, 2.51};
  EXPECT_EQ(*app::pixelSizeOf(image, std::nullopt), 2.5);
  EXPECT_EQ(*app::pixelSizeOf(image, 3.0), 3.0);
  image.filePixelSize = files::FilePixelSize{2.5, 3};
  EXPECT_THAT(app::pixelSizeOf(image, std::nullopt).status().message(),
              HasSubstr("The pixels of \"grains.tif\" are 2.5 \u00B5m wide and 3 \u00B5m high"));
  EXPECT_EQ(*app::pixelSizeOf(image, 2.0), 2.0);
}

TEST(LabelIndex, FindsTheGrainOfDenseAndOfScatteredLabels) {
  // The label 9 keeps the range of labels short; 4000000000 makes it far too long for a table with
  // a slot per label and does not fit a signed 32-bit integer. The answers must be the same.
  for (uint32_t far : {9u, 4000000000u}) {
    core::LabelGrid grid = squares(5, 6);
    fixtures::fill(grid, 0, 8, 2, 10, far);
    const core::MeasuredGrains grains = core::measureLabels(grid);
    const app::LabelIndex index(grains);
    EXPECT_EQ(index.grainOf(5), 0u);
    EXPECT_EQ(index.grainOf(6), 1u);
    EXPECT_EQ(index.grainOf(far), 2u);
    // Position 0 is a real grain, so "not found" is an empty optional and not a 0. The three
    // probes are the background, a gap between labels and a value past the largest one.
    EXPECT_FALSE(index.grainOf(0));
    EXPECT_FALSE(index.grainOf(7));
    EXPECT_FALSE(index.grainOf(far + 1));
  }
}

}  // namespace
