// Several sections of one sample, each with its own pixel size and measured area, and the
// forms a measured area takes: typed in a unit, in pixels, an image's size, or estimated
// from the outlines' positions on purpose.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "command_output.hpp"
#include "core/number_text.hpp"
#include "files/sample_fixtures.hpp"
#include "files/table_fixtures.hpp"
#include "files/xml_sample_reader.hpp"

namespace {

using ::testing::HasSubstr;

// The members a and b are written into folder while the fixture is being built, so folder has to
// stay declared before them.
class Sections : public ::testing::Test {
 protected:
  fixtures::TempFolder folder;
  std::string a = write("a.csv", fixtures::SectionA), b = write("b.csv", fixtures::SectionB);
  std::string sample = folder.file("s.csd");

  std::string write(const std::string& name, const std::string& bytes) {
    fixtures::writeBytes(folder.file(name), bytes);
    return folder.file(name);
  }
  // Puts the tables first and the options last, and writes to the same sample file each time, so
  // read() and area() see the latest import.
  CommandOutput import(std::vector<std::string> tables, const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"import"};
    arguments.insert(arguments.end(), tables.begin(), tables.end());
    arguments.insert(arguments.end(), {"-o", sample});
    arguments.insert(arguments.end(), options.begin(), options.end());
    return runGranostereo(arguments);
  }
  files::SampleDocument read() {
    files::SampleDocument s;
    EXPECT_FALSE(files::readSampleXml(sample, s, false).failed());
    return s;
  }
  // Reads the file anew at each call. Text that is not a number gives -1, which matches no
  // expected area.
  double area() { return core::parseNumber(read().measuredArea1).value_or(-1); }
};

}  // namespace

TEST_F(Sections, EachTableItsOwnPixelSizeAndArea) {
  const std::string c = write("c.csv", fixtures::SectionA);
  // Values split by commas and values from a repeated option join into one list, so the pixel
  // sizes are 0.5, 1 and 2 for a, b and c in turn. The first area is 1000000 px of 0.25 square µm
  // each, which is 0.25 square mm.
  const CommandOutput o =
      import({a, b, c}, {"--pixel-size", "0.5,1", "--pixel-size", "2", "--measured-area", "1000000px,2mm2,3e6um2"});
  ASSERT_EQ(o.code, 0) << o.err;
  // 10^6 px of 0.5 um, 2 mm^2 and 3 mm^2.
  EXPECT_DOUBLE_EQ(area(), 0.25 + 2 + 3);
  const files::SampleDocument s = read();
  // Row 1 of each table is 20 px long: 0.01, 0.02 and 0.04 mm. Section a spans 0.045 to
  // 0.4575 mm, b starts at 0.04 mm: b moves right by 0.4575 + 0.4125 / 20 - 0.04.
  EXPECT_EQ(s.outlines1.cell(1, files::LengthColumn), "0.01");
  EXPECT_EQ(s.outlines1.cell(3, files::LengthColumn), "0.02");
  EXPECT_EQ(s.outlines1.cell(6, files::LengthColumn), "0.04");
  EXPECT_EQ(s.outlines1.cell(6, files::AreaColumn), "0.001256636");  // 314.159 px of 4 um^2
  const std::vector<std::string> notes(s.notes.begin(), s.notes.end());
  // The gap between the sections is a twentieth of the width of a: 0.4125 / 20 = 0.020625, and
  // 0.4575 + 0.020625 - 0.04 = 0.438125.
  EXPECT_THAT(notes, testing::Contains("Imported from b.csv (3 outlines): 1 px = 1 \u00B5m; lengths in mm; X-centre + "
                                       "0.438125 mm, beside the section before"));
  EXPECT_THAT(notes, testing::Contains("Measured area of a.csv: 0.25 mm\u00B2, typed as 1000000 px"));
  EXPECT_THAT(notes, testing::Contains("Measured area of b.csv: 2 mm\u00B2, as typed"));
  EXPECT_THAT(notes, testing::Contains("Measured area of c.csv: 3 mm\u00B2, typed as 3000000 \u00B5m\u00B2"));
  EXPECT_THAT(notes, testing::Contains("Measured area: 5.25 mm\u00B2, the sum of the sections'"));

  // Each image its own size.
  ASSERT_EQ(import({a, b}, {"--pixel-size", "1,2", "--image-size", "1000x800", "--image-size", "500x400"}).code, 0);
  // At 1 µm, 1000 x 800 px are 1 x 0.8 mm; at 2 µm, 500 x 400 px are the same size. Swapped pixel
  // sizes would give 3.2 + 0.2 instead.
  EXPECT_DOUBLE_EQ(area(), 0.8 + 0.8);
}

TEST_F(Sections, TheFormsOfAMeasuredArea) {
  // A number without a unit is in square mm, except for a table kept in pixels, where it is in
  // square pixels. 1e7 px at 0.5 µm are 1e7 * 0.25 = 2.5e6 square µm, or 2.5 square mm. The
  // estimate is the box around the squares: 0.915 - 0.09 = 0.825 by 0.715 - 0.09 = 0.625.
  struct Case {
    std::vector<std::string> options;
    double area;  // mm^2, or px^2 for a sample in pixels
  };
  // The outlines of a.csv at 1 um a pixel span x from 0.09 to 0.915 mm and y from 0.09 to
  // 0.715 mm (squares of side Length around their centres).
  const Case cases[] = {
      {{"--unit", "um", "--measured-area", "2.5"}, 2.5},
      {{"--unit", "um", "--measured-area", "2.5mm2"}, 2.5},
      {{"--unit", "um", "--measured-area", "2500000um2"}, 2.5},
      {{"--pixel-size", "0.5", "--measured-area", "1e7px"}, 2.5},
      {{"--unit", "px", "--measured-area", "1e7px"}, 1e7},
      {{"--unit", "px", "--measured-area", "1e7"}, 1e7},
      {{"--pixel-size", "1", "--measured-area", "estimate"}, 0.825 * 0.625},
      {{"--unit", "px", "--measured-area", "estimate"}, 825.0 * 625.0},
  };
  for (const Case& c : cases) {
    const CommandOutput o = import({a}, c.options);
    ASSERT_EQ(o.code, 0) << c.options.back() << ": " << o.err;
    // The tolerance grows with the area, since the cases run from about 0.5 to 1e7.
    EXPECT_NEAR(area(), c.area, c.area * 1e-6) << c.options.back();
  }
  // One area for several tables is theirs together; estimates add up.
  ASSERT_EQ(import({a, b}, {"--unit", "um", "--measured-area", "2.5"}).code, 0);
  // The single area is not counted once for each table, which would give 5.
  EXPECT_DOUBLE_EQ(area(), 2.5);
  // The same table given twice counts as two sections, so its box is added twice.
  const CommandOutput both = import({a, a}, {"--pixel-size", "1", "--measured-area", "estimate"});
  ASSERT_EQ(both.code, 0);
  EXPECT_NEAR(area(), 2 * 0.825 * 0.625, 1e-9);
  EXPECT_THAT(both.err, HasSubstr("is estimated from the outlines' positions (the box around them), not measured"));
}

TEST_F(Sections, AnEstimatedAreaIsNamedInTheCalculation) {
  const std::string table = write("Results.csv", fixtures::ImageJTable);
  const CommandOutput o = runGranostereo({"calc", table, "--json", "--measured-area", "estimate", "--shape", "1:1:2"});
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  const nlohmann::json result = o.objects()[0];
  // Stops the test here if there is no message, since the next lines read the first one.
  ASSERT_FALSE(result["messages"].empty());
  EXPECT_EQ(result["messages"][0]["kind"], "warning");
  EXPECT_THAT(result["messages"][0]["text"].get<std::string>(), HasSubstr("estimated from the outlines' positions"));
}

TEST_F(Sections, RefusedWithTheReasonAndNothingWritten) {
  // The sample path already holds a file, so a refused import that wrote anything would show.
  fixtures::writeBytes(sample, "precious");
  const std::string noPositions = write("n.csv", "Major,Minor\n20,10\n30,20\n");
  // Each case holds the tables and options together, so the command is put together below without
  // import(). One value for two tables is accepted elsewhere in these tests, but three for two are
  // not. An area of 100px is refused with --unit um because no pixel size is known to convert it.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{a, b, "--pixel-size", "1,2,3"}, "--pixel-size is given 3 times for 2 tables"},
      {{a, b, "--unit", "um", "--measured-area", "1,2,3"}, "--measured-area is given 3 times for 2 tables"},
      {{a, "--unit", "um", "--measured-area", "2.5cm2"}, "--measured-area: A measured area is a number above 0"},
      {{a, "--unit", "um", "--measured-area", "0"}, "--measured-area: A measured area is a number above 0"},
      {{a, "--unit", "um", "--measured-area", "100px"}, "A measured area in pixels goes with a table in pixels"},
      {{a, "--unit", "px", "--measured-area", "2mm2"}, "takes its measured area in px\u00B2"},
      {{noPositions, "--measured-area", "estimate"}, "can be estimated only from the outlines' positions"},
      {{a, "--measured-area", "2", "--image-size", "4x5"}, "either --measured-area or --image-size"},
  };
  for (const auto& [arguments, message] : cases) {
    std::vector<std::string> command = {"import"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.insert(command.end(), {"-o", sample});
    const CommandOutput o = runGranostereo(command);
    EXPECT_EQ(o.code, 2) << message;
    EXPECT_THAT(o.err, HasSubstr(message));
    EXPECT_EQ(fixtures::bytesOf(sample), "precious") << message;
  }
}
