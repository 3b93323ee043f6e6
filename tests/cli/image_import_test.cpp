// "granostereo import IMAGE" and "calc IMAGE": from a segmented image to a calculated CSD,
// the edge rules' counts and areas, each image its own pixel size, the grain table with
// ImageJ's columns, and the refusals that write nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "command_output.hpp"
#include "core/grains/grain_fixtures.hpp"
#include "core/grains/section_picture.hpp"
#include "files/images/image_fixtures.hpp"
#include "files/images/tiff_writer.hpp"
#include "files/result_table.hpp"
#include "files/sample_fixtures.hpp"
#include "files/xml_sample_reader.hpp"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A synthetic rock of blocks 1 : 2 : 3 drawn at 2 micrometres a pixel: about 800 x 800 px.
core::SectionPicture rockPicture() {
  // The proportions 1 : 2 : 3 are the ones the first test passes as --shape, so recipe and option
  // must change together. The smallest size, 0.004 mm, is 2 pixels of 0.002 mm, so some sections
  // come out only a few pixels wide.
  core::SyntheticRockSpec recipe;
  recipe.S = 1;
  recipe.I = 2;
  recipe.L = 3;
  recipe.characteristicLength = 0.04;
  recipe.minimumSize = 0.004;
  recipe.numberPerVolume = 2e4;
  recipe.side = 1.8;
  // Started from the same number on each call, so that every test that draws the rock works on the
  // same picture.
  core::RandomSource random(3);
  // The pixel is given in millimetres here and in micrometres where the tests call tiffOf: 0.002
  // and 2.0 are the same size.
  return core::drawSections(core::generateSyntheticRock(recipe, random), 0.002);
}

// With std::nullopt the file carries no pixel size, and the command has to get it from
// --pixel-size. Labels take the default 16 bits; a mask of the values 255 and 128 fits in 8.
std::string tiffOf(const core::LabelGrid& grid, std::optional<double> pixelSize, int bits = 16) {
  return *files::encodeTiff(grid, {bits, true, 0, pixelSize});
}

class ImageImportCommand : public ::testing::Test {
 protected:
  fixtures::TempFolder folder;

  // Returns the full path, so a call can stand inside an argument list. A name used twice in one
  // test means the same file.
  std::string write(const std::string& name, const std::string& bytes) {
    fixtures::writeBytes(folder.file(name), bytes);
    return folder.file(name);
  }
  files::SampleDocument readSample(const std::string& path) {
    files::SampleDocument sample;
    files::readSampleXml(path, sample, false);
    return sample;
  }
};

TEST_F(ImageImportCommand, FromALabelImageToACalculatedCsdWithItsGrainTable) {
  const core::SectionPicture picture = rockPicture();
  // The TIFF itself carries the 2 µm, which is why the import below needs no --pixel-size.
  const std::string image = write("thin section.tif", tiffOf(picture.labels, 2.0));
  const std::string sample = folder.file("rock.csd"), table = folder.file("grains.csv");
  const CommandOutput imported =
      runGranostereo({"import", image, "-o", sample, "--measurements", table, "--shape", "1:2:3"});
  ASSERT_EQ(imported.code, 0) << imported.err;
  EXPECT_THAT(imported.out, HasSubstr("grains of 1 image imported into data set 1 (Ellipse Major axis); left out: "));
  EXPECT_THAT(imported.out, HasSubstr("outside the counting frame"));

  const files::SampleDocument s = readSample(sample);
  EXPECT_EQ(s.measurement, core::MeasurementType::EllipseMajor);
  // The third row takes the last number of --shape 1:2:3.
  EXPECT_EQ(s.dimensions.cell(3, 1), "3");
  ASSERT_FALSE(s.notes.empty());
  EXPECT_THAT(s.notes.front(), HasSubstr("Imported from thin section.tif (label image, 16-bit TIFF, "));
  EXPECT_THAT(s.notes.front(), HasSubstr("1 px = 2 \u00B5m; lengths in mm"));
  // Below 6 px of equivalent diameter a section is drawn too coarsely: the floor of the sample.
  EXPECT_EQ(s.resolutionFloor, "0.012");

  // The grain table holds ImageJ's columns and one row a grain imported; read as a results
  // table in micrometres it gives the same outlines.
  files::ResultTable grains;
  ASSERT_TRUE(files::readResultTableFile(table, grains).ok());
  for (const char* column : {"Area", "X", "Y", "Perim.", "Major", "Minor", "Angle", "Feret", "FeretAngle", "MinFeret"})
    EXPECT_NE(std::find(grains.columns.begin(), grains.columns.end(), column), grains.columns.end()) << column;
  const std::string again = folder.file("again.csd");
  // The grain table is in micrometres and the sample in millimetres, so --unit um is what brings
  // both samples to the same lengths.
  ASSERT_EQ(runGranostereo({"import", table, "-o", again, "--unit", "um"}).code, 0);
  const files::SampleDocument t = readSample(again);
  int rows = 0;
  // Rows count from 1 and end at the first empty length. One tolerance serves mm, mm² and degrees;
  // for a length, 2e-4 mm is 0.2 µm, a tenth of a pixel.
  for (int r = 1; !s.outlines1.empty(r, files::LengthColumn); ++r, ++rows)
    for (int c : {files::LengthColumn, files::WidthColumn, files::AreaColumn, files::AngleColumn, files::XColumn})
      EXPECT_NEAR(std::stod(std::string(s.outlines1.cell(r, c))), std::stod(std::string(t.outlines1.cell(r, c))), 2e-4)
          << r << ", " << c;
  // The loop stops at the first gap, so this is what shows that no outline was missed and that the
  // table has no rows beyond them.
  EXPECT_EQ(static_cast<size_t>(rows), grains.rowCount());

  // Calculates straight from the image, with no sample file between; the shape has to be given
  // again because nothing is taken over from the import above.
  const CommandOutput calculated = runGranostereo({"calc", image, "--shape", "1:2:3", "--json", "--seed", "1"});
  EXPECT_EQ(calculated.code, 0) << calculated.err;
  ASSERT_EQ(calculated.objects().size(), 1u);
  EXPECT_EQ(calculated.objects()[0]["outcome"], "completed");
}

TEST_F(ImageImportCommand, EachEdgeRuleCountsOverItsOwnArea) {
  const core::SectionPicture picture = rockPicture();
  const std::string image = write("rock.tif", tiffOf(picture.labels, 2.0));
  // A pixel of 0.002 mm covers 4e-6 mm², so 800 x 800 pixels would make 2.56 mm².
  const double imageArea = picture.labels.width * picture.labels.height * 4e-6;  // mm²
  std::map<std::string, double> areas;
  std::map<std::string, int> counts;
  for (const char* rule : {"frame", "drop", "keep"}) {
    const std::string sample = folder.file(std::string(rule) + ".csd");
    // A smallest area of 0 px keeps small grains from being left out for their size, so the counts
    // differ by the edge rule alone.
    ASSERT_EQ(runGranostereo({"import", image, "-o", sample, "--edge", rule, "--min-area-px", "0"}).code, 0);
    const files::SampleDocument s = readSample(sample);
    areas[rule] = std::stod(s.measuredArea1);
    for (int r = 1; !s.outlines1.empty(r, files::LengthColumn); ++r) ++counts[rule];
  }
  EXPECT_NEAR(areas["keep"], imageArea, 1e-9);
  EXPECT_NEAR(areas["drop"], imageArea, 1e-9);
  // The frame rule counts over a smaller area, here by more than a tenth, while the two other
  // rules keep the whole image. A density is a count over an area, so both have to follow the
  // rule.
  EXPECT_LT(areas["frame"], 0.9 * imageArea);
  // Dropping must lose at least one grain, which needs a picture with sections cut by its edge. No
  // order is asked between "drop" and "frame".
  EXPECT_LT(counts["drop"], counts["keep"]);
  EXPECT_LT(counts["frame"], counts["keep"]);
}

TEST_F(ImageImportCommand, EachImageItsOwnPixelSizeAndMasksOfThreeClasses) {
  const core::SectionPicture picture = rockPicture();
  // Neither file carries a pixel size, so the list 2,4 gives them out in the order of the images.
  const std::string labels = write("labels.tif", tiffOf(picture.labels, std::nullopt));
  const std::string mask = write("mask.tif", tiffOf(core::threeClassMask(picture.labels, 255, 128), std::nullopt, 8));
  const std::string sample = folder.file("two.csd");
  const CommandOutput o = runGranostereo({"import", labels, mask, "-o", sample, "--pixel-size", "2,4", "--grain-value",
                                          "255", "--boundary-value", "128", "--edge", "keep"});
  // A label image read as a mask of 255 has no grain of that value.
  EXPECT_EQ(o.code, 2);
  // This holds as long as the rock has no section labelled 255; a recipe that draws more sections
  // could give one that label and change the outcome.
  EXPECT_THAT(o.err, HasSubstr("The mask \"labels.tif\" has no pixel of the grain value 255"));

  // The same mask under a second name: both images have the same pixel counts, so area and floor
  // differ by the pixel size alone.
  const std::string mask2 = write("mask2.tif", tiffOf(core::threeClassMask(picture.labels, 255, 128), std::nullopt, 8));
  ASSERT_EQ(runGranostereo({"import", mask, mask2, "-o", sample, "--pixel-size", "2,4", "--grain-value", "255",
                            "--boundary-value", "128", "--edge", "keep"})
                .code,
            0);
  const files::SampleDocument s = readSample(sample);
  // The areas of the two images add up: each pixel position counts 4e-6 mm² at 2 µm and 16e-6 mm²
  // at 4 µm, 20e-6 mm² together.
  const double area = picture.labels.width * picture.labels.height * (4e-6 + 16e-6);
  EXPECT_NEAR(std::stod(s.measuredArea1), area, 1e-6 * area);
  EXPECT_EQ(s.resolutionFloor, "0.024");  // the coarser image's 6 px of 4 µm
  // The first two notes belong to the images, in the order they were given; the check on the size
  // keeps the indexing below within the list.
  ASSERT_GE(s.notes.size(), 3u);
  EXPECT_THAT(s.notes[0], HasSubstr("mask of value 255, boundary 128"));
  EXPECT_THAT(s.notes[0], HasSubstr("1 px = 2 \u00B5m"));
  EXPECT_THAT(s.notes[1], HasSubstr("1 px = 4 \u00B5m"));
  EXPECT_THAT(s.notes[1], HasSubstr("beside the section before"));
}

// The equivalent circle diameter is the crystal's: the circle of the grain with its holes
// (inclusions) filled; Length and Width stay the ellipse's for the shape analysis.
TEST_F(ImageImportCommand, TheEquivalentDiameterIsTheCircleOfTheFilledArea) {
  core::LabelGrid grid = fixtures::emptyGrid(30, 16);
  fixtures::fill(grid, 2, 2, 12, 12, 1);  // 100 px, 84 with its hole
  // Must follow the fill with 1, which would otherwise close the hole again. The 4 x 4 pixels lie
  // wholly inside the grain, so they are a hole and not a notch in its outline.
  fixtures::fill(grid, 5, 5, 9, 9, 0);
  fixtures::fill(grid, 16, 4, 28, 10, 2);  // 72 px
  const std::string image = write("holes.tif", tiffOf(grid, 10.0));
  std::map<std::string, files::SampleDocument> samples;
  for (const char* measure : {"ellipse", "equivalent-diameter"}) {
    const std::string sample = folder.file(std::string(measure) + ".csd");
    const CommandOutput o =
        runGranostereo({"import", image, "-o", sample, "--measure", measure, "--edge", "keep", "--min-area-px", "0"});
    ASSERT_EQ(o.code, 0) << o.err;
    samples[measure] = readSample(sample);
  }
  // Both keys were filled in the loop, and references into a std::map stay valid when other
  // entries are added.
  const files::SampleDocument &ellipse = samples["ellipse"], &ecd = samples["equivalent-diameter"];
  EXPECT_EQ(ecd.measurement, core::MeasurementType::EquivalentDiameter);
  EXPECT_THAT(fixtures::bytesOf(folder.file("equivalent-diameter.csd")), HasSubstr("<col1>Eq_Diam</col1>"));
  // 10 um pixels: 100 px are 0.01 mm², 84 px 0.0084 mm².
  EXPECT_EQ(ellipse.outlines1.cell(1, files::AreaColumn), "0.0084");
  EXPECT_EQ(ecd.outlines1.cell(1, files::AreaColumn), "0.01");
  // The second grain has no hole, so filling changes nothing: 72 px of 0.0001 mm² are 0.0072 mm².
  EXPECT_EQ(ecd.outlines1.cell(2, files::AreaColumn), "0.0072");
  for (int r : {1, 2})
    for (int c : {files::LengthColumn, files::WidthColumn, files::AngleColumn})
      EXPECT_EQ(ecd.outlines1.cell(r, c), ellipse.outlines1.cell(r, c)) << r << ", " << c;
  EXPECT_THAT(ecd.notes, Contains(HasSubstr("equivalent circle diameter of the grain's area with its holes filled")));
}

TEST_F(ImageImportCommand, RefusesBadImagesWithExitTwoAndWritesNothing) {
  core::LabelGrid background = fixtures::emptyGrid(40, 30);
  core::LabelGrid filled = background;
  // One label on every pixel: there is a grain, unlike in the background image, but it reaches all
  // four edges and none is left to count.
  std::fill(filled.values.begin(), filled.values.end(), 7u);
  core::LabelGrid twoValues = background;
  std::fill(twoValues.values.begin(), twoValues.values.end(), 3u);
  // With 3 and 9 and no 0, nothing in the image tells grain from background, so the command has to
  // ask for the grain value.
  twoValues.values[5] = 9;
  const std::string good = tiffOf(rockPicture().labels, 2.0);
  fixtures::TiffPage floats;
  floats.width = floats.height = 4;
  floats.bits = 32;
  floats.format = SAMPLEFORMAT_IEEEFP;
  // 4 x 4 pixels of 32 bits are 64 bytes; the buffer must match the size, bits and channels set
  // above.
  floats.bytes.assign(64, 0);
  fixtures::TiffPage colour;
  colour.width = colour.height = 2;
  colour.channels = 3;
  colour.photometric = PHOTOMETRIC_RGB;
  // 2 x 2 pixels of three channels are 12 bytes.
  colour.bytes.assign(12, 200);

  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> options;
    std::string message;
  };
  // The JPEG bytes are given with their length, 11, because a plain C string would end at the
  // first zero byte, after 4. The last two cases use the good image, so that the option alone is
  // the reason for the refusal.
  const std::vector<Case> cases = {
      {"cut short", good.substr(0, good.size() / 3), {}, "is damaged or cut short"},
      {"JPEG", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11), {}, "is compressed as JPEG"},
      {"a header of 10^6 x 10^6",
       fixtures::claimingTiff(1000000, 1000000, 8, 16),
       {},
       "claims 1000000 x 1000000 pixels"},
      {"floating point", fixtures::writeTiff({floats}), {}, "holds floating-point samples"},
      {"colour without a grain colour",
       fixtures::writeTiff({colour}),
       {},
       "is in colour: its grains are read by their colour"},
      {"only background", tiffOf(background, 2.0), {}, "holds no grains: every pixel is 0"},
      {"one grain filling the image", tiffOf(filled, 2.0), {}, "No grain of \"bad.tif\" is counted"},
      {"two values, neither 0", tiffOf(twoValues, 2.0), {}, "Name the grain value of the mask \"bad.tif\""},
      {"a table's option", good, {"--length", "Major"}, "--length is an option of results tables"},
      {"a grain value that is no number", good, {"--grain-value", "white"}, "--grain-value is a whole number from 0"},
  };
  // All cases share these two paths, so a file written by one case would also fail the cases after
  // it.
  const std::string sample = folder.file("out.csd"), measurements = folder.file("m.csv");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case writes over the same bad.tif; the expected messages quote that name.
    std::vector<std::string> arguments = {"import", write("bad.tif", c.bytes), "-o",
                                          sample,   "--measurements",          measurements};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CommandOutput o = runGranostereo(arguments);
    EXPECT_EQ(o.code, 2);
    EXPECT_THAT(o.err, HasSubstr(c.message));
    EXPECT_FALSE(std::filesystem::exists(sample));
    EXPECT_FALSE(std::filesystem::exists(measurements));
  }
  // Images and tables are not imported together.
  const std::string table = write("t.csv", " ,Area,Major,Minor\n1,10,4,3\n");
  // Image and table can each be read by themselves, so the refusal comes from the mixture.
  const CommandOutput mixed = runGranostereo({"import", write("good.tif", good), table, "-o", sample});
  EXPECT_EQ(mixed.code, 2);
  EXPECT_THAT(mixed.err, HasSubstr("Import images or results tables, not both at once"));
  EXPECT_FALSE(std::filesystem::exists(sample));
}

}  // namespace
