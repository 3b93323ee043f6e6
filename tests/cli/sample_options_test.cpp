// The sample parameters as options of import, calc, shape and plot: the same sample as
// --settings makes, options beside --settings winning, the scale forms, the refusals, a
// shape estimate that needs neither a crystal shape nor an area, and tables of unknown
// pixel size kept in pixels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>

#include "command_output.hpp"
#include "files/sample_fixtures.hpp"
#include "files/sample_writer.hpp"
#include "files/table_fixtures.hpp"
#include "files/xml_sample_reader.hpp"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// An ImageJ table of n ellipses in pixels, with areas and positions in 2000 x 1500 px.
std::string ellipses(int n, uint32_t seed) {
  // The fixed seed gives the same table on each call, which lets a test import it twice and
  // compare the results.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::ostringstream table;
  table.precision(8);
  table << " ,Area,X,Y,Major,Minor,Angle\n";
  for (int r = 1; r <= n; ++r) {
    // The semi-axis a is 3 plus an exponential value of mean 10, and b is 0.3 to 0.9 of a. unit
    // stays below 1, so the logarithm is not taken of zero. The table gets the full axes 2a and
    // 2b, so the shortest major axis is 6 px.
    const double a = 3 + 10 * -std::log(1 - unit(random)), b = a * (0.3 + 0.6 * unit(random));
    table << r << ',' << 3.14159265 * a * b << ',' << 50 + 1900 * unit(random) << ',' << 50 + 1400 * unit(random) << ','
          << 2 * a << ',' << 2 * b << ',' << 180 * unit(random) << '\n';
  }
  return table.str();
}

// Every parameter away from its default, as options and as the sample file that holds them.
const std::vector<std::string> Parameters = {"--shape",           "1:1.5:4",  "--roundness",      "6",
                                             "--fabric",          "foliated", "--fabric-quality", "4",
                                             "--section",         "normal",   "--measurement",    "ellipse-minor",
                                             "--scale",           "log2:2",   "--vesicles",       "3.5",
                                             "--phase-abundance", "20",       "--method",         "full-kernel"};

// The counterpart of Parameters: "--scale log2:2" there is Log2 with a step of 2 here, and
// "--phase-abundance 20" is both the flag and the text "20". A value changed in one must be
// changed in the other, or the comparison of the two ways fails.
files::SampleDocument settingsSample() {
  files::SampleDocument s;
  s.dimensions.set(1, 1, "1");
  s.dimensions.set(2, 1, "1.5");
  s.dimensions.set(3, 1, "4");
  s.roundness = 6;
  s.fabric = core::FabricType::Foliated;
  s.fabricQuality = 4;
  s.sectionOrientation = core::SectionOrientation::Normal;
  s.measurement = core::MeasurementType::EllipseMinor;
  s.scale = core::SizeScaleKind::Log2;
  s.log2Step = 2;
  s.vesiclePercent = "3.5";
  s.correctToPhaseAbundance = true;
  s.phaseAbundance = "20";
  s.correctionMethod = core::CorrectionKind::FullKernel;
  // An area and an outline that no option in Parameters names. The import with --settings has to
  // leave them behind, or its file would differ from the one made by options.
  s.measuredArea1 = "1";
  s.outlines1.setRow(1, {"1", "0.5"}, 1);
  return s;
}

class SampleOptions : public ::testing::Test {
 protected:
  fixtures::TempFolder folder;

  // Creates the parent folders too, so that a name such as "plain/s.csd" can be written directly.
  std::string write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(folder.file(name)).parent_path());
    fixtures::writeBytes(folder.file(name), bytes);
    return folder.file(name);
  }
  std::string settings() {
    return write("settings.csd", *files::sampleFileText(settingsSample(), "settings.csd", "1.61"));
  }
  // Appends more after the arguments, so that one constant command can be run again with different
  // endings.
  CommandOutput run(std::vector<std::string> arguments, const std::vector<std::string>& more = {}) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return runGranostereo(arguments);
  }
  files::SampleDocument read(const std::string& path) {
    files::SampleDocument s;
    EXPECT_FALSE(files::readSampleXml(path, s, false).failed()) << path;
    return s;
  }
};

}  // namespace

TEST_F(SampleOptions, OptionsMakeTheSampleThatSettingsMake) {
  const std::string table = write("Results.csv", ellipses(300, 1));
  const std::vector<std::string> import = {"import", table, "--image-size", "2000x1500", "--pixel-size", "2"};
  // Both imports write a file called s.csd, each in its own folder, so that the file name cannot
  // make the bytes differ.
  std::filesystem::create_directories(folder.file("a"));
  std::filesystem::create_directories(folder.file("b"));
  const CommandOutput bySettings = run(import, {"-o", folder.file("a/s.csd"), "--settings", settings()});
  ASSERT_EQ(bySettings.code, 0) << bySettings.err;
  std::vector<std::string> byOptions = Parameters;
  byOptions.insert(byOptions.end(), {"-o", folder.file("b/s.csd")});
  ASSERT_EQ(run(import, byOptions).code, 0);
  EXPECT_EQ(fixtures::bytesOf(folder.file("b/s.csd")), fixtures::bytesOf(folder.file("a/s.csd")));

  // calc takes them in place of a file's own, as it takes --settings, and so do tables.
  const std::string plain = write("plain/s.csd", *files::sampleFileText(
                                                     [&] {
                                                       // Starts from the imported sample, which has
                                                       // outlines and an area, and moves five parameters
                                                       // away from those of settingsSample. Without this
                                                       // the calc runs below would agree even if calc
                                                       // ignored both --settings and the options.
                                                       files::SampleDocument s = read(folder.file("a/s.csd"));
                                                       s.dimensions.clear(1, 1);
                                                       s.roundness = 0;
                                                       s.fabric = core::FabricType::Massive;
                                                       s.scale = core::SizeScaleKind::Log10;
                                                       s.correctionMethod = core::CorrectionKind::Standard;
                                                       return s;
                                                     }(),
                                                     "s.csd", "1.61"));
  // Both runs share one seed, because their whole JSON objects are compared.
  const std::vector<std::string> calc = {"calc", plain, "--json", "--seed", "3"};
  const CommandOutput withSettings = run(calc, {"--settings", settings()});
  const CommandOutput withOptions = run(calc, Parameters);
  ASSERT_EQ(withSettings.code, 0) << withSettings.out;
  ASSERT_EQ(withOptions.code, 0) << withOptions.out;
  EXPECT_EQ(withOptions.objects()[0], withSettings.objects()[0]);
  const nlohmann::json input = withOptions.objects()[0]["input"];
  EXPECT_EQ(input["shape"], nlohmann::json::parse(R"({"short":1,"intermediate":1.5,"long":4,"roundness":6})"));
  EXPECT_EQ(input["scale"]["kind"], "log2");
  EXPECT_EQ(input["measurement"], "ellipse_minor");
  EXPECT_EQ(run({"calc", plain, "--json", "--seed", "3", "--decimal-separator", ","}, Parameters).code, 0)
      << "the numbers typed with a point are stored with the sample's separator";
}

TEST_F(SampleOptions, OptionsBesideSettingsReplaceWhatTheyName) {
  const std::string table = write("Results.csv", fixtures::ImageJTable);
  // The settings hold roundness 6, foliated fabric, phase abundance 20 and a log2 scale; each of
  // the four options contradicts one of them.
  const CommandOutput o = run({"import", table, "-o", folder.file("s.csd"), "--settings", settings(), "--roundness",
                               "2", "--fabric", "massive", "--phase-abundance", "0", "--scale", "log10:8"});
  ASSERT_EQ(o.code, 0) << o.err;
  const files::SampleDocument s = read(folder.file("s.csd"));
  EXPECT_EQ(s.roundness, 2);
  EXPECT_EQ(s.fabric, core::FabricType::Massive);
  // An abundance of 0 switches the correction off instead of correcting to zero percent.
  EXPECT_FALSE(s.correctToPhaseAbundance);
  EXPECT_EQ(s.scale, core::SizeScaleKind::Log10);
  // What no option names comes from the settings.
  EXPECT_EQ(s.dimensions.cell(3, 1), "4");
  // The quality stays at 4 although the fabric it was set with has been replaced: an option
  // changes only what it names.
  EXPECT_EQ(s.fabricQuality, 4);
  EXPECT_EQ(s.vesiclePercent, "3.5");
  EXPECT_EQ(s.correctionMethod, core::CorrectionKind::FullKernel);
  EXPECT_THAT(fixtures::bytesOf(folder.file("s.csd")), HasSubstr("<scale_val>6</scale_val>"));  // 8 bins per decade
}

TEST_F(SampleOptions, TheScaleForms) {
  const std::string table = write("Results.csv", fixtures::ImageJTable);
  struct Case {
    const char* option;
    const char* written;  // the scale element's lines
  };
  // The number in scale_val is not the one typed: 10 bins per decade are stored as 8, and a log2
  // step of 0.5 as 0. A linear scale writes its step to an interval element instead. Custom limits
  // are stored from largest to smallest whatever their order on the command line, so 10,40,20.5
  // becomes 40, 20.5, 10. The expected line ends are CR LF.
  const Case cases[] = {
      {"log10", "<scale_type>log10</scale_type>\r\n<scale_val>3</scale_val>"},
      {"log10:10", "<scale_type>log10</scale_type>\r\n<scale_val>8</scale_val>"},
      {"log2", "<scale_type>log2</scale_type>\r\n<scale_val>1</scale_val>"},
      {"log2:0.5", "<scale_type>log2</scale_type>\r\n<scale_val>0</scale_val>"},
      {"linear:2.5", "<scale_type>lin</scale_type>\r\n<interval>2.5</interval>"},
      {"custom:10,40,20.5", "<scale_type>custom</scale_type>\r\n<bin_list> \"40\",\"20.5\",\"10\"</bin_list>"},
  };
  for (const Case& c : cases) {
    // Each case imports over the same file, so the text read below is that of the latest case.
    const CommandOutput o = run({"import", table, "-o", folder.file("s.csd"), "--scale", c.option});
    ASSERT_EQ(o.code, 0) << c.option << ": " << o.err;
    EXPECT_THAT(fixtures::bytesOf(folder.file("s.csd")), HasSubstr(c.written)) << c.option;
  }
}

TEST_F(SampleOptions, AValueAnOptionDoesNotTakeIsAUsageErrorThatNamesIt) {
  const std::string table = write("Results.csv", fixtures::ImageJTable);
  // Stands for a user's earlier file at the output path; a refused import must leave its bytes as
  // they are.
  const std::string sample = write("kept.csd", "precious");
  // Several cases sit just past a limit: log10:11 is refused where log10:10 is accepted in
  // TheScaleForms, and 100 percent vesicles is refused because the range ends below 100. A linear
  // scale has no default step, unlike log10 and log2, so its bare name is refused too.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--shape", "1:2"}, "--shape is short:intermediate:long"},
      {{"--shape", "1:0:3"}, "--shape is short:intermediate:long"},
      {{"--shape", "1:a:3"}, "--shape is short:intermediate:long"},
      {{"--scale", "log10:11"}, "--scale is log10"},
      {{"--scale", "log2:3"}, "--scale is log10"},
      {{"--scale", "linear"}, "--scale is log10"},
      {{"--scale", "linear:0"}, "--scale is log10"},
      {{"--scale", "custom:"}, "--scale is log10"},
      {{"--scale", "cubic"}, "--scale is log10"},
      {{"--vesicles", "100"}, "--vesicles is a percentage from 0 up to below 100"},
      {{"--phase-abundance", "-1"}, "--phase-abundance is a percentage"},
      {{"--roundness", "11"}, "--roundness"},
      {{"--fabric", "banded"}, "--fabric"},
      {{"--measurement", "area"}, "--measurement"},
  };
  for (const auto& [options, message] : cases) {
    for (const char* command : {"import", "calc"}) {
      std::vector<std::string> arguments = {command, table};
      // command is a C string, so it is compared as a std::string; == on two pointers would
      // compare addresses. Only import takes the output path.
      if (command == std::string("import")) arguments.insert(arguments.end(), {"-o", sample});
      const CommandOutput o = run(arguments, options);
      EXPECT_EQ(o.code, 2) << command << " " << options[1];
      // The message is looked for in both streams together, so the test does not depend on which
      // one a command uses.
      EXPECT_THAT(o.err + o.out, HasSubstr(message)) << command << " " << options[1];
    }
    EXPECT_EQ(fixtures::bytesOf(sample), "precious") << options[1];
  }
}

TEST_F(SampleOptions, ShapeNeedsNeitherACrystalShapeNorAnArea) {
  const std::string table = write("Results.csv", ellipses(400, 2));
  const std::string sample = folder.file("s.csd");
  ASSERT_EQ(run({"import", table, "-o", sample}).code, 0);
  // Exit code 1 means the sample cannot be calculated as it is, unlike the 2 of a usage error.
  EXPECT_EQ(run({"calc", sample}).code, 1) << "Calculate needs both";
  const CommandOutput fromSample = run({"shape", sample, "--json"});
  ASSERT_EQ(fromSample.code, 0) << fromSample.err;
  const CommandOutput fromTable = run({"shape", table, "--json"});
  ASSERT_EQ(fromTable.code, 0) << fromTable.err;
  // The estimate must not depend on whether the outlines come straight from the table or through
  // an imported sample.
  EXPECT_EQ(fromTable.objects()[0]["best"], fromSample.objects()[0]["best"]);
  EXPECT_EQ(fromTable.objects()[0]["outlines"], 400);

  // --min-size compares the equivalent circle diameter, as the import's does.
  const std::string larger = folder.file("larger.csd");
  // The diameter of the equal-area circle is 2 * sqrt(a * b). An ellipse with a = 8 and b = 4 has
  // a major axis of 16 but a diameter of about 11.3, so a limit of 14 leaves it out; a comparison
  // by the major axis would keep it.
  ASSERT_EQ(run({"import", table, "-o", larger, "--min-size", "14"}).code, 0);
  const files::SampleDocument kept = read(larger);
  // Rows count from 1 and are filled without gaps, so the first row with no length ends the count.
  int keptOutlines = 0;
  while (!kept.outlines1.empty(keptOutlines + 1, files::LengthColumn)) ++keptOutlines;
  // The limit has to remove a good part of the 400 outlines but not nearly all. If it removed
  // none, the comparison below would hold even if shape ignored --min-size.
  ASSERT_GT(keptOutlines, 50);
  ASSERT_LT(keptOutlines, 350);
  EXPECT_EQ(run({"shape", sample, "--json", "--min-size", "14"}).objects()[0]["outlines"], keptOutlines);

  // The fabric and section options reach the estimate.
  const nlohmann::json foliated =
      run({"shape", sample, "--json", "--fabric", "foliated", "--section", "normal"}).objects()[0];
  EXPECT_EQ(foliated["fabric"], "F");
  EXPECT_EQ(foliated["orientation"], "N");
}

TEST_F(SampleOptions, ATableInPixelsOfUnknownSizeStaysInPixels) {
  const std::string table = write("Results.csv", ellipses(300, 3));
  const std::string sample = folder.file("s.csd");
  // No --pixel-size is given, so nothing can turn the lengths into mm. The smallest circle
  // diameters from ellipses() lie near 3 px, so a limit of 8 px has outlines to leave out.
  const CommandOutput o = run({"import", table, "-o", sample, "--unit", "px", "--image-size", "2000x1500", "--shape",
                               "1:1.5:2", "--min-size", "8"});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr(" outlines below 8 px left out."));
  const std::string text = fixtures::bytesOf(sample);
  // 2000 x 1500 px, kept in square pixels.
  EXPECT_THAT(text, HasSubstr("<area>3000000</area>"));
  EXPECT_THAT(text, HasSubstr("lengths in px, of unknown size</li>"));
  EXPECT_THAT(text, Not(HasSubstr("\u00B5m")));
  const nlohmann::json result = run({"calc", sample, "--json", "--seed", "1"}).objects()[0];
  EXPECT_EQ(result["exitCode"], 0);
  EXPECT_EQ(result["input"]["lengthUnit"], "px");
  // The same table with a known pixel size is converted, and its numbers say so.
  ASSERT_EQ(run({"import", table, "-o", sample, "--pixel-size", "2", "--image-size", "2000x1500"}).code, 0);
  EXPECT_THAT(fixtures::bytesOf(sample), HasSubstr("1 px = 2 \u00B5m; lengths in mm"));
}

// Sizes as the diameters of the circles of the outlines' areas, as other programs report them.
TEST_F(SampleOptions, TheEquivalentCircleDiameterComesFromTheAreas) {
  // Ellipses 40 x 10, 30 x 30 and 12 x 3 across: circles of 20, 30 and 6.
  const std::string table = write("Results.csv",
                                  "Area,X,Y,Major,Minor\n314.159265,10,10,40,10\n706.858347,60,10,30,30\n"
                                  "28.2743339,10,60,12,3\n");
  // The limits make three intervals: 25 to 50, 10 to 25, and below 10. The major axes 40, 30 and
  // 12 fall 2, 1, 0 into them, the circles of 20, 30 and 6 fall 1, 1, 1, so the counts tell which
  // size was used.
  const std::vector<std::string> import = {"import", table, "-o", folder.file("s.csd"), "--shape", "1:1.5:2",
                                           "--scale", "custom:50,25,10", "--measured-area", "1e4"};
  const std::vector<std::string> calc = {"calc", folder.file("s.csd"), "--json", "--seed", "1"};
  // Collects the counts in the order of the JSON's intervals, which here runs from the largest
  // sizes to the smallest.
  auto counts = [&](const nlohmann::json& result) {
    std::vector<double> c;
    for (const nlohmann::json& i : result["intervals"]) c.push_back(i["countDataSet1"]);
    return c;
  };
  ASSERT_EQ(run(import).code, 0);
  EXPECT_EQ(counts(runGranostereo(calc).objects().at(0)), (std::vector<double>{2, 1, 0})) << "by the major axes";

  // Imports over s.csd, the file that calc names, so each calculation sees the latest import and
  // the order of these steps matters.
  ASSERT_EQ(run(import, {"--measurement", "equivalent-diameter"}).code, 0);
  EXPECT_THAT(fixtures::bytesOf(folder.file("s.csd")), HasSubstr("<data_type><col1>Eq_Diam</col1></data_type>"));
  const nlohmann::json byCircles = runGranostereo(calc).objects().at(0);
  EXPECT_EQ(byCircles["input"]["measurement"], "equivalent_diameter");
  EXPECT_EQ(counts(byCircles), (std::vector<double>{1, 1, 1}));

  // Without areas there is nothing to take the circles from.
  ASSERT_EQ(run(import, {"--measurement", "equivalent-diameter", "--area", "none"}).code, 0);
  // The import itself succeeds without areas; the lack of them shows only when the sizes are
  // needed.
  const CommandOutput without = runGranostereo({"calc", folder.file("s.csd")});
  EXPECT_EQ(without.code, 1);
  EXPECT_THAT(without.err, HasSubstr("No area data available: the equivalent circle diameter"));
}
