/*
 * Runs the command line inside the test process and checks its exit code, its standard output and
 * its error text against fixed expectations. Most tests build a small sample in memory, save it to
 * a temporary folder and hand its path to the program, then read the output back as text or as one
 * JSON object a line. The commands calc, validate, convert, synthesize and shape are run this way,
 * while the host that answers questions and the grid writer are called directly. A seed is passed
 * where runs are compared or numbers are pinned to it.
 */
#include "cli/command_line.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <sstream>

#include "cli/cli_host.hpp"
#include "cli/window_grids_json.hpp"
#include "core/messages.hpp"
#include "core/number_text.hpp"
#include "files/sample_fixtures.hpp"
#include "files/sample_writer.hpp"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

// What one run left behind. objects() parses each line of out by itself, so it suits runs with
// --json or --json-grids; a line of the readable report would make json::parse throw. Empty output
// gives an empty vector.
struct Output {
  int code;
  std::string out, err;
  std::vector<json> objects() const {
    std::vector<json> result;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) result.push_back(json::parse(line));
    return result;
  }
};

// Puts the program name in front, since argument parsing starts after argv[0], and catches both
// streams. The pointers in argv point into the strings of arguments, so that vector must not
// change between filling argv and the call. An empty list is a run with the program name alone.
Output granostereo(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "granostereo");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  std::ostringstream out, err;
  int code = cli::run(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// GoogleTest makes a new fixture object for each test, so every test starts with its own folder
// and file names can be used again from test to test.
class CommandLine : public ::testing::Test {
 protected:
  fixtures::TempFolder folder;

  // A sample of 60 outlines with sizes spread over two decades.
  files::SampleDocument sample() const {
    // The tests lean on these values: the count of 60, the long axis 3, the area 1000 and the
    // first length 0.108 are looked for again in output or in saved text. Change them here and
    // those expectations must follow.
    files::SampleDocument c;
    c.dimensions.set(2, 1, "2");
    c.dimensions.set(3, 1, "3");
    c.measuredArea1 = "1000";
    // Lengths grow by 8 % a row: row 1 is 0.1 * 1.08 = 0.108 and row 60 is 0.1 * 1.08^60, about
    // 10.126. The width stays 0.1 throughout.
    for (int r = 1; r <= 60; ++r) c.outlines1.setRow(r, {core::formatFixed(0.1 * std::pow(1.08, r), 3), "0.1"}, 1);
    return c;
  }
  // Writes the sample in the program's own format and returns the full path, ready to be an
  // argument. The name may include a subfolder, as in "again/a.csd".
  std::string save(const files::SampleDocument& c, const std::string& name) {
    fixtures::writeBytes(folder.file(name), *files::sampleFileText(c, name, "1.61"));
    return folder.file(name);
  }
};

TEST_F(CommandLine, CalcPrintsTypedResultsAsJson) {
  Output o = granostereo({"calc", save(sample(), "s.csd"), "--json", "--seed", "7"});
  EXPECT_EQ(o.code, 0) << o.out;
  // Asserted, not just expected, because indexing an empty vector on the next line would be
  // undefined behaviour.
  ASSERT_EQ(o.objects().size(), 1u);
  // A copy, because objects() returns a temporary; the references input and intervals below point
  // into r and live as long as it does.
  const json r = o.objects()[0];
  EXPECT_EQ(r["schema"], "granostereo.result/1");
  EXPECT_EQ(r["outcome"], "completed");
  const json& input = r["input"];
  EXPECT_EQ(input["sampleName"], "s");
  EXPECT_EQ(input["seed"], 7);
  EXPECT_EQ(input["measurement"], "box_length");
  EXPECT_EQ(input["correctionMethod"], "standard");
  EXPECT_EQ(input["dataSets"][0]["outlines"], 60);
  EXPECT_TRUE(input["shape"]["long"].is_number());
  // Every interval as numbers, its limits at full precision and joined without gaps.
  const json& intervals = r["intervals"];
  ASSERT_GT(intervals.size(), 2u);
  double counted = 0;
  for (size_t k = 0; k < intervals.size(); ++k) {
    // Summed over all intervals to show that no outline is lost or counted twice. The counts are
    // small whole numbers, so the exact comparison with 60 below holds in floating point.
    counted += intervals[k]["countDataSet1"].get<double>();
    EXPECT_TRUE(intervals[k]["selected"].is_boolean());
    if (k > 0) {
      // Intervals run from large to small, so the upper limit of one is the lower limit of the one
      // before. The comparison is exact: rounding the two differently would break it.
      EXPECT_EQ(intervals[k]["upper"], intervals[k - 1]["lower"]);
    }
  }
  EXPECT_EQ(counted, 60);
  EXPECT_TRUE(r["summary"]["volumePercent"].is_number());
  EXPECT_TRUE(r["regression"].is_null() || r["regression"]["characteristicLength"].is_number());
  EXPECT_EQ(r["shape"]["widthLengthBins"].size(), 20u);
  EXPECT_TRUE(r["orientation"].is_null()) << "the outlines have no angles";
}

TEST_F(CommandLine, CalcJsonGridsKeepsTheWindowsTablesCellByCell) {
  Output o = granostereo({"calc", save(sample(), "s.csd"), "--json-grids", "--seed", "7"});
  EXPECT_EQ(o.code, 0) << o.out;
  ASSERT_EQ(o.objects().size(), 1u);
  const json r = o.objects()[0];
  EXPECT_EQ(r["messages"], json::array());
  EXPECT_EQ(r["labels"]["caption"], "Granostereo Lab -- s.csd");
  EXPECT_EQ(r["labels"]["Numpoint"], "60 points");
  for (const char* grid : {"CSDData", "ResultsGrid", "PD_Table", "paramgrid", "regress_table", "cdf_res", "fractal_res",
                           "orient_grid", "orient_table", "wid_len_table", "dist_grid"})
    EXPECT_TRUE(r["grids"][grid].is_array() && !r["grids"][grid].empty()) << grid;
  const json& intervals = r["grids"]["CSDData"];
  // One header row and 50 interval rows, so row i of the grid is interval i.
  EXPECT_EQ(intervals.size(), 51u);
  EXPECT_EQ(intervals[0], json::parse(R"(["N","Size Inter","DS 1","DS 2","Corr Fact","Select"])"));
  int counted = 0;
  // Starts at 1 to pass over the header. Cells here are text, unlike the numbers of --json, and a
  // cell without a count is empty; std::stoi would throw on it, hence the check.
  for (size_t i = 1; i < intervals.size(); ++i)
    if (!intervals[i][2].get<std::string>().empty()) counted += std::stoi(intervals[i][2].get<std::string>());
  EXPECT_EQ(counted, 60);
  EXPECT_GT(r["values"]["N"].get<int>(), 0);
  EXPECT_EQ(r["values"]["vesicleFactor"], 1.0);
  EXPECT_TRUE(r["series"]["semi_log_errors"].is_array());
}

TEST_F(CommandLine, ExitCodesSayHowEachFileWent) {
  const std::string good = save(sample(), "good.csd");
  files::SampleDocument noArea = sample();
  noArea.measuredArea1 = "";
  const std::string stopped = save(noArea, "stopped.csd");

  // The batch ends with the worst code among its files: 0 and 1 give 1 here, and 2 and 0 give 2
  // below. Objects come in the order of the arguments, each with its own exitCode.
  Output o = granostereo({"calc", good, stopped, "--json"});
  EXPECT_EQ(o.code, 1);
  auto objects = o.objects();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]["exitCode"], 0);
  EXPECT_EQ(objects[1]["messages"], json::parse(R"([{"kind":"error","text":"Please enter area measured"}])"));

  Output missing = granostereo({"calc", folder.file("none.csd"), good, "--json"});
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(
      missing.objects()[0]["messages"][0]["text"],
      "I can't open the file \"" + folder.file("none.csd") +
          "\" - This may be because there are non-ASCII letters in the folder or filename (No such file or directory)");
  EXPECT_EQ(missing.objects()[1]["exitCode"], 0) << "the batch goes on";

  // Usage errors: no file, an unknown mode, a toggle beyond the 50 intervals, an unsupported
  // separator, an unknown command and no command. The first entry spells out its type because the
  // loop's element type is deduced from it; the bare braces after it cannot supply one.
  for (std::vector<std::string> usage : {std::vector<std::string>{"calc"}, {"calc", good, "--mode", "any"},
                                          {"calc", good, "--toggle", "51"}, {"calc", good, "--decimal-separator", ";"},
                                          {"sum", good}, {}})
    EXPECT_EQ(granostereo(usage).code, 2) << usage.size();
  EXPECT_EQ(granostereo({"--help"}).code, 0);
}

// A file read only in part calculates, but never as completed: exit code 1, and the
// warnings say what was left out.
TEST_F(CommandLine, AResultFromPartOfAFileExitsWith1AndSaysSo) {
  std::string legacy = "Granostereolab 1.3\n1 2 3\nM\n0\nP\n10\n0 10 3 0\nL\n";
  for (int r = 1; r <= 60; ++r) legacy += core::formatFixed(0.1 * std::pow(1.08, r), 4) + "\n";
  fixtures::writeBytes(folder.file("cut.txt"), legacy + "0.53");
  // The name json hides the nlohmann alias inside this test, which is why the parsed object below
  // is declared with auto.
  const Output json = granostereo({"calc", folder.file("cut.txt"), "--json", "--seed", "1"});
  EXPECT_EQ(json.code, 1);
  const auto result = json.objects().at(0);
  EXPECT_EQ(result["outcome"], "partial");
  EXPECT_EQ(result["exitCode"], 1);
  EXPECT_EQ(result["warnings"][0]["kind"], "data_left_out");
  EXPECT_THAT(json.err, HasSubstr("cut.txt: Warning: The last line of the file, line 69 (\"0.53\"), has no line end"));
  const Output text = granostereo({"calc", folder.file("cut.txt"), "--seed", "1"});
  EXPECT_EQ(text.code, 1);
  EXPECT_THAT(text.out, ::testing::EndsWith("\nCalculate ran to its end on part of the data.\n\n"));
  // The same text without the cut line exits with 0, so the partial outcome comes from that line
  // alone and not from the old format.
  fixtures::writeBytes(folder.file("whole.txt"), legacy);
  EXPECT_EQ(granostereo({"calc", folder.file("whole.txt"), "--seed", "1"}).code, 0);
}

TEST_F(CommandLine, AFileThatIsNoSampleExitsWith2AndTheReadersMessage) {
  // A fixed seed gives the same bytes on every run and platform, so a failure can be repeated.
  std::mt19937 random(3);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::pair<std::string, std::string> files[] = {
      {"", "Unexpected data in data file at or near line 1"},
      {noise, "Unexpected data in data file at or near line 1"},
      {"This is a list of minerals, not a sample.\nPlagioclase\n", "Unexpected data in data file at or near line 1"},
      {"1 2 3\nM\n0.5\n", "Unexpected data in data file at or near line 4"},
  };
  for (const auto& [bytes, message] : files) {
    fixtures::writeBytes(folder.file("in.txt"), bytes);
    Output calc = granostereo({"calc", folder.file("in.txt")});
    EXPECT_EQ(calc.code, 2) << message;
    // calc puts the path and "Error:" before the message, as it may have many files to report on;
    // convert, with one input, prints the message bare.
    EXPECT_EQ(calc.err, folder.file("in.txt") + ": Error: " + message + "\n");
    EXPECT_THAT(calc.out, Not(HasSubstr("Error")));
    Output convert = granostereo({"convert", folder.file("in.txt"), folder.file("out.csd")});
    EXPECT_EQ(convert.code, 2) << message;
    EXPECT_EQ(convert.err, message + "\n");
    // A refused input must leave no output file, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.csd")));
  }
}

TEST_F(CommandLine, AFileTooLargeToHoldIsRefusedUnread) {
  const std::string path = save(sample(), "huge.csd");
  // The 1 is made a uintmax_t before the shift, as shifting a 32-bit int by 40 places is
  // undefined.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // a terabyte, sparse: the rest reads as zeros
  // A regular expression, because the megabytes needed and free depend on the machine. calc is
  // searched for it behind its prefix, while convert's whole error text must match.
  const std::string message =
      "The file \"" + path + "\" was not read: reading it needs about [0-9]+ MB of memory, and only [0-9]+ MB are free";
  Output calc = granostereo({"calc", path});
  EXPECT_EQ(calc.code, 2);
  EXPECT_THAT(calc.err, testing::ContainsRegex(": Error: " + message + "\n"));
  Output convert = granostereo({"convert", path, folder.file("out.csd")});
  EXPECT_EQ(convert.code, 2);
  EXPECT_THAT(convert.err, testing::MatchesRegex(message + "\n"));
  EXPECT_FALSE(std::filesystem::exists(folder.file("out.csd")));
}

// "NaN" in a file is a field left empty: an earlier version's sample with NaN where nothing
// was measured calculates, and a NaN where a value is needed asks for it as an empty field does.
TEST_F(CommandLine, NaNInAFileIsAnEmptyField) {
  const std::string earlier = (std::filesystem::path(GRANOSTEREO_TEST_DATA).parent_path().parent_path() /
                               "files" / "data" / "nan_cells.csd").string();
  Output completed = granostereo({"calc", earlier, "--json"});
  EXPECT_EQ(completed.code, 0) << completed.out;
  EXPECT_EQ(completed.objects()[0]["outcome"], "completed");

  const std::string saved = *files::sampleFileText(sample(), "s.csd", "1.61");
  // Each pair is an element as the saved sample holds it and the message its loss must bring.
  // "0.108 " is the length of row 1, so one missing length among 60 is enough to stop the
  // calculation.
  const std::pair<std::string, std::string> cases[] = {
      {"<area>1000</area>", core::msg::NoArea},
      {"<long>3</long>", core::msg::NoDimensions},
      {"<col1>0.108 </col1>", core::msg::NoLengthData},
  };
  for (const auto& [element, shown] : cases) {
    std::string text = saved;
    const size_t at = text.find(element);
    // Stops the test if the saved form has changed: npos plus an offset would wrap round to a
    // small number and the replacement would hit the wrong place.
    ASSERT_NE(at, std::string::npos) << element;
    const size_t value = element.find('>') + 1;
    // Replaces just the text between the tags. For "<area>1000</area>" value is 6 and "</" is at
    // 10, so 4 characters become NaN. Elements starting with c are the table cells, whose values
    // end in a space, so the space is kept.
    text.replace(at + value, element.find("</") - value, element[1] == 'c' ? "NaN " : "NaN");
    fixtures::writeBytes(folder.file("nan.csd"), text);
    Output o = granostereo({"calc", folder.file("nan.csd")});
    EXPECT_EQ(o.code, 1) << element;
    EXPECT_THAT(o.err, HasSubstr("Error: " + shown + "\n")) << element;
  }
}

TEST_F(CommandLine, AutoModeCalculatesFrequencyDataOnItsPage) {
  files::SampleDocument frequency = fixtures::frequencySample();
  const std::string path = save(frequency, "freq.csd");
  EXPECT_EQ(granostereo({"calc", path, "--json"}).objects()[0]["messages"], json::array());
  // The same file forced to raw data stops for want of widths, which shows that the run without
  // --mode chose the other page by itself.
  EXPECT_EQ(granostereo({"calc", path, "--json", "--mode", "raw"}).objects()[0]["messages"],
            json::parse(R"([{"kind":"error","text":"No width data available"}])"));
}

TEST_F(CommandLine, ReadsNumbersWithTheChosenSeparator) {
  Output o = granostereo({"calc", save(sample(), "s.csd"), "--json-grids", "--decimal-separator", ","});
  EXPECT_EQ(o.code, 0) << o.out;
  // Row 1, column 1 is the size of the first interval, so the chosen comma must appear in the
  // output too.
  EXPECT_THAT(o.objects()[0]["grids"]["CSDData"][1][1].get<std::string>(), HasSubstr(","));
}

TEST_F(CommandLine, ToggleClicksTheSelectBoxesInTurn) {
  const std::string path = save(sample(), "s.csd");
  // Both runs use the same seed, so that the clicks are the only difference between them.
  const json before = granostereo({"calc", path, "--json", "--seed", "3"}).objects()[0]["intervals"];
  const json after =
      granostereo({"calc", path, "--json", "--seed", "3", "--toggle", "2,3", "--toggle", "2"}).objects()[0]["intervals"];
  // Toggles count intervals from 1, the array from 0. Interval 2 (index 1) is clicked twice and
  // ends as it began, interval 3 (index 2) is clicked once and flips, and interval 4 (index 3) is
  // left alone.
  EXPECT_EQ(after[1]["selected"], before[1]["selected"]);
  EXPECT_NE(after[2]["selected"], before[2]["selected"]);
  EXPECT_EQ(after[3]["selected"], before[3]["selected"]);
}

TEST_F(CommandLine, TheReadableReportShowsTheTablesAndMessages) {
  Output o = granostereo({"calc", save(sample(), "s.csd"), "--seed", "3"});
  EXPECT_THAT(o.out, HasSubstr("Granostereo Lab -- s.csd\n"));
  // The spaces are part of the check, since they hold the columns in line. The first interval
  // counts 1 because just the longest outline, about 10.126, falls in it; the DS 2 cell is blank.
  EXPECT_THAT(o.out, HasSubstr("Intervals:\n  N  Size Inter DS 1 DS 2 Corr Fact Select\n  1  15.8       1         0.00      1\n"));
  EXPECT_THAT(o.out, HasSubstr("Results:\n  Mid Inter ln(pop den) ln(min PD) ln(max PD) Cry Num   Vol%\n"));
  EXPECT_THAT(o.out, HasSubstr("Regression:\n  Regression - intercept"));
  EXPECT_THAT(o.out, HasSubstr("Calculate ran to its end."));
  // Errors go to the error stream and not to the report, so both sides are checked, here and for
  // the missing file below.
  EXPECT_THAT(o.err, Not(HasSubstr("Error")));
  const Output missing = granostereo({"calc", folder.file("x.csd")});
  EXPECT_THAT(missing.err, HasSubstr(folder.file("x.csd") + ": Error: I can't open the file"));
  EXPECT_THAT(missing.out, Not(HasSubstr("Error")));
}

TEST_F(CommandLine, CsvWritesTheTablesOfEveryFileAsOneSet) {
  const std::string a = save(sample(), "a.csd"), c = save(sample(), "c.csd");
  // A second folder lets two different files share the name a.csd, and so the names of their
  // tables.
  std::filesystem::create_directory(folder.file("again"));
  const std::string sameName = save(sample(), "again/a.csd");
  const std::string out = folder.file("tables");
  Output o = granostereo({"calc", a, folder.file("none.csd"), c, sameName, "--csv", out, "--json"});
  EXPECT_EQ(o.code, 2);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out)) names.push_back(entry.path().filename().string());
  // directory_iterator gives entries in no set order, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  // Three files were read, but two share a name, so there are 2 * 3 = 6 tables. The missing file
  // adds none and does not stop the files after it.
  EXPECT_EQ(names, (std::vector<std::string>{"a-intervals.csv", "a-regression.csv", "a-summary.csv", "c-intervals.csv",
                                             "c-regression.csv", "c-summary.csv"}));
  EXPECT_THAT(o.err, HasSubstr(sameName + ": Warning: its table a-intervals.csv replaces that of " + a));
}

TEST_F(CommandLine, MethodOverridesTheCorrectionTheFileNames) {
  files::SampleDocument fullKernel = sample();
  fullKernel.correctionMethod = core::CorrectionKind::FullKernel;
  const std::string standardFile = save(sample(), "s.csd"), fullKernelFile = save(fullKernel, "k.csd");
  struct Case {
    std::string file;
    std::vector<std::string> method;
    const char* shown;
  };
  // Without --method the file's own correction holds; with it the option wins, tried in both
  // directions so that neither method can pass just by being the default.
  const Case cases[] = {{standardFile, {}, "standard"},
                        {fullKernelFile, {}, "full_kernel"},
                        {standardFile, {"--method", "full-kernel"}, "full_kernel"},
                        {fullKernelFile, {"--method", "standard"}, "standard"}};
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"calc", c.file, "--seed", "3", "--json"};
    arguments.insert(arguments.end(), c.method.begin(), c.method.end());
    Output o = granostereo(arguments);
    EXPECT_EQ(o.code, 0) << o.out;
    EXPECT_EQ(o.objects()[0]["input"]["correctionMethod"], c.shown) << c.file;
  }
  EXPECT_THAT(granostereo({"calc", fullKernelFile, "--seed", "3"}).out, HasSubstr("\nCorrection method: Full kernel\n"));
  EXPECT_EQ(granostereo({"calc", standardFile, "--method", "kernel"}).code, 2);
}

TEST_F(CommandLine, ValidatePrintsATableOfDeviationsFromTheTruth) {
  Output o = granostereo({"validate", "--shapes", "sphere,cube", "--draws", "1", "--outlines", "800", "--method", "full-kernel"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_THAT(o.out, ::testing::StartsWith("shape                  method       draws   slope %"));
  EXPECT_THAT(o.out, HasSubstr("\nsphere                 Full kernel      1   "));
  EXPECT_THAT(o.out, HasSubstr("\ncube 1:1:1             Full kernel      1   "));
  // --method limits the table to the method asked for, so no row of the other may appear.
  EXPECT_THAT(o.out, Not(HasSubstr("Standard")));

  Output unknown = granostereo({"validate", "--shapes", "brick"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_THAT(unknown.err, HasSubstr("Unknown shape \"brick\"; the shapes are: cube 1:1:1"));
}

TEST_F(CommandLine, ValidateDrawsRocksOfMoreSectionsThanADataSetHolds) {
  // A cube rock drawn for 20000 outlines holds more sections than DS 1 has rows.
  Output o =
      granostereo({"validate", "--shapes", "cube", "--draws", "1", "--outlines", "20000", "--method", "standard"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("\ncube 1:1:1             Standard         1   "));
}

TEST_F(CommandLine, ValidateChecksTheShapeEstimateAtTheOutlineCountsAsked) {
  Output o = granostereo({"validate", "--estimate-shape", "--shapes", "sphere", "--draws", "1", "--outlines", "300"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_THAT(o.out, ::testing::StartsWith("shape                  outlines  draws   truth among"));
  // With a single draw the share can be just 0 or 100 %, so this line says that the true shape was
  // among those accepted.
  EXPECT_THAT(o.out, HasSubstr("\nsphere                      300      1     100 %"));
  EXPECT_THAT(o.out, Not(HasSubstr("\nsphere                      250")));
}

TEST_F(CommandLine, ConvertSavesAnyReadableFileAsCsd) {
  fixtures::writeBytes(folder.file("old.txt"), "1 2 3\nF\n0\nP\n50\n0\nL\n2.5\n1.5\n");
  Output o = granostereo({"convert", folder.file("old.txt"), folder.file("new")});
  EXPECT_EQ(o.code, 0) << o.err;
  // The target was given as "new", so convert must have added the .csd extension, and the name
  // inside the file carries it too.
  const std::string text = fixtures::bytesOf(folder.file("new.csd"));
  EXPECT_THAT(text, HasSubstr("<name>new.csd</name>\r\n<short>1.00</short>\r\n<inter>2.00</inter>\r\n<long>3.00</long>\r\n<fabric>F</fabric>"));
  EXPECT_THAT(text, HasSubstr("<area>50</area>"));
  // Outlines keep the order of the old file, 2.5 before 1.5, and columns without data are still
  // written, holding a single space.
  EXPECT_THAT(text, HasSubstr("<col1>2.5000 </col1>\r\n<col2> </col2>\r\n<col3> </col3>\r\n</outline>\r\n<outline>\r\n<col1>1.5000 </col1>"));

  Output bad = granostereo({"convert", folder.file("none"), folder.file("out.csd")});
  EXPECT_EQ(bad.code, 2);
  EXPECT_THAT(bad.err, HasSubstr("I can't open the file"));
  EXPECT_FALSE(std::filesystem::exists(folder.file("out.csd")));
}

TEST(CliHost, AnswersTheAreaWarningAsAsked) {
  const app::Question warning{"Warning - Area", "Dataset 1: ...", {"Exit", "Continue"}, 1};
  const app::Question other{"", "Other?", {"Save", "Do not save"}, 1};
  cli::CliHost host;
  // ask returns the index of a button: 1 is "Continue" here. Once areaWarningAnswer is "Exit" the
  // same question gives 0, while the other question still gives 1.
  EXPECT_EQ(host.ask(warning), 1);
  host.areaWarningAnswer = "Exit";
  EXPECT_EQ(host.ask(warning), 0);
  EXPECT_EQ(host.ask(other), 1);
  // Three questions were asked, and each left an entry in messages.
  EXPECT_EQ(host.messages.size(), 3u);
}

TEST(JsonReport, WritesGapsAsNullAndErrorBarsWithTheirColour) {
  // The run is filled by hand and nothing is calculated, so the checks see the writer alone.
  cli::SampleRun run;
  run.window.results.charts.classicPoints.add(1.5, -2);
  run.window.results.charts.classicPoints.addGap();
  run.window.results.charts.classicErrorBars.bars.push_back({1.5, -3, -1, -2, -2, true});
  // JSON has no NaN, so this missing limit must come out as null. The flag at the end picks the
  // colour: true gives red, false black. The two values before it are not written to the series.
  run.window.results.charts.classicErrorBars.bars.push_back({2.5, -4, std::nan(""), -2, -2, false});
  run.host.showMessage(app::MessageKind::Warning, "w");
  const json r = cli::windowGridsJson(run);
  EXPECT_EQ(r["series"]["semi_log_data"], json::parse("[[1.5,-2.0],null]"));
  EXPECT_EQ(r["series"]["semi_log_errors"], json::parse(R"([[1.5,-3.0,-1.0,"red"],[2.5,-4.0,null,"black"]])"));
  EXPECT_EQ(r["messages"], json::parse(R"([{"kind":"warning","text":"w"}])"));
  EXPECT_EQ(r["grids"]["paramgrid"][1][0], "Total number from CSD");
  EXPECT_EQ(r["values"]["sizeFactor"], 0.0);
}

TEST_F(CommandLine, SynthesizeWritesASampleThatCalculates) {
  const std::string path = folder.file("synthetic.csd");
  Output made = granostereo({"synthesize", path, "--shape", "1:2:3", "--outlines", "300", "--seed", "4"});
  ASSERT_EQ(made.code, 0) << made.err;
  EXPECT_THAT(made.out, HasSubstr("blocks 1 : 2 : 3"));
  json result = granostereo({"calc", path, "--json", "--seed", "1"}).objects()[0];
  EXPECT_EQ(result["exitCode"], 0);
  // The number asked for is a target, not an exact count, so the check leaves room below 300.
  EXPECT_GT(result["input"]["dataSets"][0]["outlines"].get<int>(), 200);
  EXPECT_GT(result["summary"]["volumePercent"].get<double>(), 0);

  // Kept before the second run, which writes over the same path.
  const std::string first = fixtures::bytesOf(path);
  granostereo({"synthesize", path, "--shape", "1:2:3", "--outlines", "300", "--seed", "4"});
  EXPECT_EQ(fixtures::bytesOf(path), first);  // the same seed makes the same rock

  // An axis of zero length is refused as a usage error, and the message names the form expected.
  Output bad = granostereo({"synthesize", folder.file("bad.csd"), "--shape", "1:0:3"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_THAT(bad.err, HasSubstr("S:I:L"));
}

TEST_F(CommandLine, ShapeEstimatesTheCrystalShapeOfASample) {
  const std::string path = folder.file("prisms.csd");
  ASSERT_EQ(granostereo({"synthesize", path, "--shape", "1:2:3", "--outlines", "400", "--seed", "2"}).code, 0);
  Output text = granostereo({"shape", path});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("Best shape S : I : L = 1 : "));
  EXPECT_THAT(text.out, HasSubstr("As likely (95 %): I "));

  const json estimate = granostereo({"shape", path, "--json"}).objects().at(0);
  // The logarithm makes the tolerance the same factor up and down: the intermediate axis may lie
  // from 2 / 1.25 = 1.6 to 2 * 1.25 = 2.5, and the long one below from 2.4 to 3.75.
  EXPECT_NEAR(std::log(estimate["best"]["intermediate"].get<double>() / 2), 0, std::log(1.25));
  EXPECT_NEAR(std::log(estimate["best"]["long"].get<double>() / 3), 0, std::log(1.25));
  EXPECT_FALSE(estimate["notWorse"].empty());
  EXPECT_EQ(estimate["fabric"], "M");
  EXPECT_EQ(estimate, granostereo({"shape", path, "--json"}).objects().at(0)) << "the same every run";

  // A minimum size this large leaves too few outlines. The file itself was readable, so the code
  // is 1, against 2 for the missing file below.
  Output tooLarge = granostereo({"shape", path, "--min-size", "1000"});
  EXPECT_EQ(tooLarge.code, 1);
  EXPECT_THAT(tooLarge.err, HasSubstr("The shape needs the widths and lengths of at least 10 outlines"));
  EXPECT_EQ(granostereo({"shape", folder.file("missing.csd")}).code, 2);
}

}  // namespace

TEST(CommandLineWarnings, ResultWarningsInTheReportAndTheJson) {
  const std::string basalt = std::string(GRANOSTEREO_EXAMPLES) + "/basalt-plagioclase.csd";
  std::ostringstream out, err;
  // The pointer from basalt.c_str() stays valid because basalt outlives both runs. The counts 5
  // and 6 passed to run must match the lengths of these arrays.
  const char* text[] = {"granostereo", "calc", basalt.c_str(), "--seed", "1"};
  ASSERT_EQ(cli::run(5, text, out, err), 0);
  EXPECT_THAT(out.str(), HasSubstr("Warnings:\n  Interval 12 (0.0158 to 0.0251) is overcorrected"));
  // The warning stands in the report and again on the error stream, there with the path in front,
  // so it is seen even when the report goes to a file.
  EXPECT_THAT(err.str(), HasSubstr(basalt + ": Warning: Interval 12 (0.0158 to 0.0251) is overcorrected"));
  // A stream of its own, so that the text parsed below holds the JSON object and nothing of the
  // first report.
  std::ostringstream jsonOut;
  const char* asJson[] = {"granostereo", "calc", basalt.c_str(), "--seed", "1", "--json"};
  ASSERT_EQ(cli::run(6, asJson, jsonOut, err), 0);
  const json warnings = json::parse(jsonOut.str())["warnings"];
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0]["kind"], "overcorrected");
  // The interval is given as a number as well, so a script need not pick it out of the text.
  EXPECT_EQ(warnings[0]["interval"], 12);
  EXPECT_EQ(warnings[1]["kind"], "volume_differs_from_area_fraction");
  EXPECT_EQ(warnings[2]["kind"], "few_outlines");
}
