// "granostereo import" and "calc" on results tables: from an ImageJ results file to a
// calculated CSD, the refusals that leave every file as it was, and "convert" mended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "address_sanitizer.hpp"
#include "command_output.hpp"
#include "files/sample_fixtures.hpp"
#include "files/table_fixtures.hpp"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The build defines the folder of the example samples. It is held as a std::string so that file
// names can be added with +.
const std::string examples = GRANOSTEREO_EXAMPLES;

// An ImageJ results table of n ellipses in pixels, sizes spread as in a rock, in an
// image of 2000 x 1500 px.
std::string imageJResults(int n) {
  // A fixed seed gives the same table on every call with the same n, so runs on the table and on
  // the sample made from it can be compared.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  std::ostringstream table;
  table.precision(8);
  // The first heading is blank, as ImageJ leaves it over the row numbers; the rows below therefore
  // start with r.
  table << " ,Area,X,Y,Major,Minor,Angle,Circ.,Feret,FeretAngle,MinFeret,AR\n";
  for (int r = 1; r <= n; ++r) {
    // The semi-axis a is 3 px plus an exponentially spread part: a draw of 0.5 gives 3 + 10 x
    // 0.693 = 9.93 px. The draw can be 0 but not 1, so 1 - unit(random) stays above 0 and the
    // logarithm is finite. b is 0.4 to 0.9 of a, so a is the longer one in every row.
    const double a = 3 + 10 * -std::log(1 - unit(random)), b = a * (0.4 + 0.5 * unit(random));
    const double angle = 180 * unit(random);
    // Major and Minor are full axes, twice a and b, and the area is that of the same ellipse. The
    // centres stay between 50 and 1950 px across and 50 and 1450 px down, inside the image of 2000
    // x 1500 px that the first test names.
    table << r << ',' << 3.14159265 * a * b << ',' << 50 + 1900 * unit(random) << ',' << 50 + 1400 * unit(random) << ','
          << 2 * a << ',' << 2 * b << ',' << angle << ",0.8," << 2 * a + 0.5 << ',' << angle << ',' << 2 * b - 0.3
          << ',' << a / b << '\n';
  }
  return table.str();
}

class ImportCommand : public ::testing::Test {
 protected:
  fixtures::TempFolder folder;

  // The name may hold a subfolder, which the test has to create first, as the one on tables
  // without a header row does. Returning the path lets the call stand inside an argument list.
  std::string write(const std::string& name, const std::string& bytes) {
    fixtures::writeBytes(folder.file(name), bytes);
    return folder.file(name);
  }
};

TEST_F(ImportCommand, FromAnImageJResultsFileToACalculatedCsd) {
  const std::string results = write("Results.csv", imageJResults(400));
  const std::string sample = folder.file("basalt.csd");
  // Kept in one list because the import and the later calc on the bare table must read it in the
  // same way; the comparison of their grids rests on that. The calculation settings come from the
  // example sample.
  const std::vector<std::string> how = {"--pixel-size", "1.2406",     "--image-size",
                                        "2000x1500",    "--settings", examples + "/basalt-plagioclase.csd"};
  std::vector<std::string> arguments = {"import", results, "-o", sample};
  arguments.insert(arguments.end(), how.begin(), how.end());
  CommandOutput imported = runGranostereo(arguments);
  ASSERT_EQ(imported.code, 0) << imported.err;
  // The whole line is compared, so any further message on the output would fail the test too.
  EXPECT_EQ(
      imported.out,
      "Wrote " + sample + ": 400 outlines from 1 table imported into data set 1, measured as Ellipse Major axis.\n");
  EXPECT_EQ(imported.err, "");
  const std::string text = fixtures::bytesOf(sample);
  // 2000 px are 2.4812 mm and 1500 px are 1.8609 mm; their product is 4.617265 mm².
  EXPECT_THAT(text, HasSubstr("<area>4.617265</area>"));  // 2000 x 1500 px of 1.2406 um
  EXPECT_THAT(text, HasSubstr("<data_type><col1>Ell_Major</col1></data_type>"));
  EXPECT_THAT(text,
              HasSubstr("<li>Imported from Results.csv (400 outlines): 1 px = 1.2406 \u00B5m; lengths in mm</li>"));

  // The sample calculates, and so does the table itself with the same options: the same
  // tables in the window, and results that name the unit the import wrote.
  CommandOutput fromSample = runGranostereo({"calc", sample, "--json-grids", "--seed", "5"});
  ASSERT_EQ(fromSample.code, 0) << fromSample.out;
  const nlohmann::json s = fromSample.objects()[0];
  EXPECT_EQ(s["labels"]["Numpoint"], "400 points");
  // The option at index 2 is exchanged further down, so the order of this list matters. The seed
  // is the same 5 as for the sample, which leaves the source of the data as the one difference
  // between the runs.
  arguments = {"calc", results, "--json-grids", "--seed", "5"};
  arguments.insert(arguments.end(), how.begin(), how.end());
  CommandOutput fromTable = runGranostereo(arguments);
  ASSERT_EQ(fromTable.code, 0) << fromTable.out;
  const nlohmann::json t = fromTable.objects()[0];
  // The caption carries the file name, so it differs between the two runs and is checked by
  // itself, while grids and messages must be equal.
  EXPECT_EQ(t["labels"]["caption"], "Granostereo Lab -- Results.csv");
  EXPECT_EQ(t["grids"]["CSDData"], s["grids"]["CSDData"]);
  EXPECT_EQ(t["grids"]["ResultsGrid"], s["grids"]["ResultsGrid"]);
  EXPECT_EQ(t["messages"], s["messages"]);
  const nlohmann::json result = runGranostereo({"calc", sample, "--json", "--seed", "5"}).objects()[0];
  EXPECT_EQ(result["input"]["lengthUnit"], "mm");
  EXPECT_EQ(result["input"]["dataSets"][0]["outlines"], 400);
  // Puts --json in the place of --json-grids and leaves all other options as they were, so that
  // the numeric results can be compared as the grids were.
  arguments[2] = "--json";
  const nlohmann::json tableResult = runGranostereo(arguments).objects()[0];
  EXPECT_EQ(tableResult["input"]["lengthUnit"], "mm");
  EXPECT_EQ(tableResult["intervals"], result["intervals"]);
}

TEST_F(ImportCommand, SectionsAndTablesOfOtherPrograms) {
  const std::string sample = folder.file("two.csd");
  CommandOutput sections =
      runGranostereo({"import", write("a.csv", fixtures::SectionA), write("b.csv", fixtures::SectionB), "-o", sample,
                      "--unit", "um", "--measured-area", "1.6"});
  ASSERT_EQ(sections.code, 0) << sections.err;
  // The outlines of both tables are added together: 3 come from b.csv, as its note says, and so 2
  // from a.csv.
  EXPECT_THAT(sections.out, HasSubstr(": 5 outlines from 2 tables imported into data set 1"));
  std::string text = fixtures::bytesOf(sample);
  // --unit um applies to the lengths of the table; the measured area is written as it was given,
  // 1.6.
  EXPECT_THAT(text, HasSubstr("<area>1.6</area>"));
  // The second section's centres are moved along X, and the note records it. The check ends before
  // the amount of the shift.
  EXPECT_THAT(text,
              HasSubstr("<li>Imported from b.csv (3 outlines): lengths in \u00B5m, converted to mm; X-centre + "));

  // Another section as data set 2 of that sample; data set 1 stays.
  CommandOutput second = runGranostereo({"import",
                                         write("c.tsv", fixtures::SemiAxisTable),
                                         "-o",
                                         sample,
                                         "--data-set",
                                         "2",
                                         "--length",
                                         "a_um",
                                         "--width",
                                         "b_um",
                                         "--angle",
                                         "theta",
                                         "--x",
                                         "cx",
                                         "--y",
                                         "cy",
                                         "--semi-axes",
                                         "--unit",
                                         "um",
                                         "--measured-area",
                                         "2"});
  ASSERT_EQ(second.code, 0) << second.err;
  text = fixtures::bytesOf(sample);
  // Adding data set 2 rewrites the sample file, so the area of data set 1 is looked up again. The
  // text is compared as raw bytes, which is why the line ends \r\n are spelled out.
  EXPECT_THAT(text, HasSubstr("<size1>\r\n<area>1.6</area>"));
  // Data set 2 gets its own area and measurement; the type of its second column is written as an
  // empty element, not left out.
  EXPECT_THAT(text,
              HasSubstr("<size2>\r\n<area>2</area>\r\n<data_type><col1>Ell_Major</col1></data_type>\r\n"
                        "<data_type><col2></col2></data_type>\r\n<outline>\r\n<col1>0.5 </col1>\r\n<col2>0.2 </col2>"));
  // Calculating the joined sample shows that the second data set can be read back and holds both
  // of its outlines.
  EXPECT_EQ(runGranostereo({"calc", sample, "--json-grids"}).objects()[0]["labels"]["numpoint2"], "2 points");

  // A semicolon table with decimal commas, and "none" for a column that is there.
  CommandOutput commas =
      runGranostereo({"import", write("de.csv", fixtures::SemicolonTable), "-o", folder.file("de"), "--angle", "none"});
  ASSERT_EQ(commas.code, 0) << commas.err;
  // The output was named "de" with no ending, and the import wrote de.csd.
  text = fixtures::bytesOf(folder.file("de.csd"));
  // The decimal commas of the table become points, and the area agrees with the axes: an ellipse
  // of 80 by 16 has 3.14159 x 40 x 8 = 1005.31.
  EXPECT_THAT(text, HasSubstr("<col1>80 </col1>\r\n<col2>16 </col2>\r\n<col3>1005.31 </col3>\r\n<X>220 </X>"));
  // With --angle none the element for the orientation is left out altogether, not written empty.
  EXPECT_THAT(text, Not(HasSubstr("<orient>")));
}

TEST_F(ImportCommand, ATableThatCannotBeImportedLeavesEveryFileAsItWas) {
  const std::string good = write("Results.csv", fixtures::ImageJTable);
  // The content is no sample at all, just a mark: if a refused import touches the file in any way,
  // the bytes no longer match.
  const std::string target = write("kept.csd", "precious");
  // A complete command line and a part of the message it must give. The messages also name the
  // failing case in the test's output.
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // The tables are written while this array is built, so each needs its own name. The UTF-16 bytes
  // are split in two literals because \xFEA would be read as one escape. In um.csv the 3e14 is
  // harmless, 3e11 mm, and the area of 1e16 is refused; in px.csv 3e14 px of 1e4 µm are 3e15 mm,
  // above the limit of 1E15.
  const Case cases[] = {
      {{"import", write("bad.csv", "Major,Minor\n1,2\n3,x\n"), "-o", target},
       "\"bad.csv\", row 2, column \"Minor\": \"x\" is not a number"},
      {{"import", good,
        write("utf16.csv",
              "\xFF\xFE"
              "A"),
        "-o", target},
       "UTF-16"},
      {{"import", good, folder.file("missing.csv"), "-o", target}, "I can't open the file"},
      {{"import", good, "-o", target, "--shape", "1:2"}, "--shape is short:intermediate:long"},
      {{"import", good, "-o", target, "--pixel-size", "2", "--unit", "um"}, "--pixel-size goes with a table in pixels"},
      {{"import", good, "-o", target, "--measured-area", "3", "--image-size", "4x5"}, "either --measured-area or"},
      {{"import", good, "-o", target, "--image-size", "4 by 5"}, "--image-size is the width and height"},
      {{"import", good, "-o", target, "--length", "Length"}, "\"Results.csv\" has no column \"Length\""},
      {{"import", good, "-o", target, "--settings", good}, "Unexpected data in data file"},
      {{"import", good, "-o", good}, "The sample would replace the table"},
      // Numbers the calculations could not take, before or after the unit conversion.
      {{"import", write("huge.csv", "Major,Minor\n1,1\n1e308,1\n"), "-o", target},
       "\"huge.csv\", row 2, column \"Major\": \"1e308\" is, in the sample's unit, larger than the program "
       "calculates with (numbers up to 1E15)"},
      {{"import", write("um.csv", "Major,Minor,X,Y\n1,1,2,2\n1,1,2,3e14\n"), "-o", target, "--unit", "um",
        "--measured-area", "1e16"},
       "'1E16' is larger than the program calculates with"},
      {{"import", write("px.csv", "Major,Minor,X,Y\n1,1,2,2\n1,1,2,3e14\n"), "-o", target, "--unit", "px",
        "--pixel-size", "1e4"},
       "row 2, column \"Y\": \"3e14\" is, in the sample's unit, larger than"},
      {{"import", write("twice.csv", "Major,Minor,Area,Major\n2,1,1,3\n"), "-o", target},
       "\"twice.csv\" has 2 columns named \"Major\": rename all but one of them"},
  };
  // EXPECT instead of ASSERT lets the remaining cases run after one has failed. Each must end with
  // exit code 2, its message on the error stream, nothing on the output, and the target as it was.
  for (const Case& c : cases) {
    CommandOutput o = runGranostereo(c.arguments);
    EXPECT_EQ(o.code, 2) << c.message;
    EXPECT_THAT(o.err, HasSubstr(c.message));
    EXPECT_EQ(o.out, "") << c.message;
    EXPECT_EQ(fixtures::bytesOf(target), "precious") << c.message;
  }
  // One case names the table itself as the output; this shows that the table outlived it.
  EXPECT_EQ(fixtures::bytesOf(good), fixtures::ImageJTable);

  // Data set 2 joins a sample that is there and holds data set 1.
  CommandOutput alone = runGranostereo({"import", good, "-o", folder.file("new.csd"), "--data-set", "2"});
  EXPECT_EQ(alone.code, 2);
  EXPECT_THAT(alone.err, HasSubstr("With --data-set 2 the tables join the sample file"));
  EXPECT_FALSE(std::filesystem::exists(folder.file("new.csd")));
  // 1 and 2 are the numbers the other tests use; 3 is refused, also without leaving a file.
  EXPECT_EQ(runGranostereo({"import", good, "-o", folder.file("new.csd"), "--data-set", "3"}).code, 2);
  EXPECT_FALSE(std::filesystem::exists(folder.file("new.csd")));
}

TEST_F(ImportCommand, CalcOnATableThatCannotBeReadExitsWithItsMessage) {
  const std::string good = examples + "/basalt-plagioclase.csd";
  CommandOutput o = runGranostereo({"calc", write("bad.csv", "Area,Mean\n1,2\n"), good, "--json"});
  // One unreadable input sets the exit code of the whole run, although the second one calculates.
  EXPECT_EQ(o.code, 2);
  // One object per input, in the order given, so the failed table keeps its place at index 0.
  ASSERT_EQ(o.objects().size(), 2u);
  EXPECT_THAT(o.objects()[0]["messages"][0]["text"].get<std::string>(), HasSubstr("has no column of lengths"));
  EXPECT_EQ(o.objects()[1]["exitCode"], 0) << "the batch goes on";
  // Here the sample is readable and the scale is what gets refused, with the same exit code.
  EXPECT_EQ(runGranostereo({"calc", good, "--scale", "log10:11"}).code, 2);
}

// The address space the process takes now, from the system's account of it.
uint64_t addressSpace() {
  // The line reads like "VmSize:   12345 kB". Skipping the 7 characters of its name leaves blanks,
  // which std::stoull passes over, and it stops at the unit; times 1024 that is 12641280 bytes.
  // Without such a line the result is 0.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
  return 0;
}

// Under a memory limit, a table whose cells need more than is free is refused with the
// program's message before they are held, never a failed allocation.
TEST_F(ImportCommand, ATableLargerThanTheMemoryFreeIsRefusedWithTheProgramsMessage) {
#if defined(GRANOSTEREO_ADDRESS_SANITIZER)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#endif
  // 16 MB of one-digit cells, whose places take 48 MB more.
  std::string bytes = "Major,Minor\n";
  // 4 << 20 is 4194304 rows of 4 bytes each, which makes the 16 MB.
  for (int r = 0; r < 4 << 20; ++r) bytes += "1,1\n";
  const std::string table = write("large.csv", bytes);
  bytes.clear();
  // clear() keeps the capacity; this asks for the 16 MB to be given back before the fork, so that
  // the child does not start with a buffer nobody uses.
  bytes.shrink_to_fit();
  // After the fork the two processes no longer share memory, so the child reports its exit code
  // and error text through this file.
  const std::string said = folder.file("said.txt");
  // The limit is set in a child process because it would otherwise stay on the test program and
  // starve the tests that follow.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Leaves 40 MB above what the process takes already: room for the 16 MB of text, but not for
    // the 48 MB of places on top. The limit is measured from the present size because the test
    // program itself takes an amount that varies.
    const rlimit limit{addressSpace() + (40 << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    const CommandOutput o = runGranostereo({"import", table, "-o", folder.file("large.csd")});
    fixtures::writeBytes(said, std::to_string(o.code) + "\n" + o.err);
    // _exit ends the child at once, without destructors or a second flush of output buffers copied
    // by the fork. The folder object belongs to the parent, which still has to read from it.
    _exit(0);
  }
  int status = 0;
  // The parent must wait for the child to end before it reads the file, or the file could be
  // missing or half written.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // An allocation failure that nobody catches would abort the child, and it would then have ended
  // by a signal and not by an exit.
  ASSERT_TRUE(WIFEXITED(status)) << "the import ended by a signal";
  const std::string err = fixtures::bytesOf(said);
  // The text starts with the exit code the child wrote, 2, on its own line. The amounts of memory
  // are left out of the checks because they depend on the machine.
  EXPECT_THAT(err, ::testing::StartsWith("2\nThe file \"large.csv\" was not read: reading it needs about ")) << err;
  EXPECT_THAT(err, HasSubstr(" MB of memory, and only ")) << err;
  EXPECT_FALSE(std::filesystem::exists(folder.file("large.csd")));
}

TEST_F(ImportCommand, ConvertLeavesTheTargetAsItWasWhenTheReadFailed) {
  const std::string target = write("kept.csd", "precious");
  struct Case {
    std::string in;
    const char* message;
  };
  // As the messages ask, each input fails in its own way: a table in place of a sample, a third
  // line that is no number, XML that ends with its elements still open, and a file that is not
  // there.
  const Case cases[] = {
      {write("Results.csv", fixtures::ImageJTable), "is a results table, not a sample file: write a sample from it"},
      {write("damaged.txt", "1 2 3\nF\nx\n"), "Unexpected data in data file at or near line 3"},
      {write("broken.csd", "<?xml version=\"1.0\"?>\n<CSD_data><sample_data>"), "is not a readable sample file"},
      {folder.file("missing.txt"), "I can't open the file"},
  };
  // The target is the same for all cases, so it has to come through every failed read unchanged.
  for (const Case& c : cases) {
    CommandOutput o = runGranostereo({"convert", c.in, target});
    EXPECT_EQ(o.code, 2) << c.in;
    EXPECT_THAT(o.err, HasSubstr(c.message)) << c.in;
    EXPECT_EQ(fixtures::bytesOf(target), "precious") << c.in;
  }
}

}  // namespace

// A table without a header row, as ImageJ macros write them: refused with what to add,
// then read with its columns named or chosen by number, every row an outline.
TEST_F(ImportCommand, TablesWithoutAHeaderRow) {
  const std::string headed = imageJResults(120);
  // Cuts the heading up to and including its first line end; the data rows are the same bytes in
  // both files.
  std::string bare = headed.substr(headed.find('\n') + 1);  // every row keeps its row number
  // Two folders let both tables be called Results.csv. The sample's notes name the table it came
  // from, so different file names would spoil the comparison byte for byte.
  std::filesystem::create_directories(folder.file("named"));
  std::filesystem::create_directories(folder.file("bare"));
  const std::string withHeader = write("named/Results.csv", headed), without = write("bare/Results.csv", bare);

  const CommandOutput refused = runGranostereo({"import", without, "-o", folder.file("bare/s.csd"), "--unit", "px"});
  EXPECT_EQ(refused.code, 2);
  // The first value of the bare file is the row number 1, which the message quotes.
  EXPECT_THAT(refused.err, HasSubstr("\"Results.csv\" has no header row: its first row holds only numbers (1, "));
  EXPECT_THAT(refused.err, HasSubstr("--no-header --columns NAME,NAME,..."));
  // The advice counts from 1 and includes the column of row numbers: 1 is that column, then Area,
  // X and Y, so Major is 5 and Minor 6.
  EXPECT_THAT(refused.err, HasSubstr("--length 5 --width 6"));
  EXPECT_FALSE(std::filesystem::exists(folder.file("bare/s.csd")));

  // Named, the table makes the very sample its headed twin makes.
  ASSERT_EQ(runGranostereo({"import", withHeader, "-o", folder.file("named/s.csd"), "--unit", "px"}).code, 0);
  // The list needs a name for each of the 12 columns, in order. "n" takes the row numbers; without
  // it every later name would slip one column to the left.
  const CommandOutput named =
      runGranostereo({"import", without, "-o", folder.file("bare/s.csd"), "--unit", "px", "--no-header", "--columns",
                      "n,Area,X,Y,Major,Minor,Angle,Circ.,Feret,FeretAngle,MinFeret,AR"});
  ASSERT_EQ(named.code, 0) << named.err;
  EXPECT_THAT(named.out, HasSubstr(": 120 outlines from 1 table"));
  EXPECT_EQ(fixtures::bytesOf(folder.file("bare/s.csd")), fixtures::bytesOf(folder.file("named/s.csd")));

  // By number, counted in the file as a spreadsheet shows it: the same outlines.
  const CommandOutput numbered = runGranostereo({"import",
                                                 without,
                                                 "-o",
                                                 folder.file("bare/n.csd"),
                                                 "--unit",
                                                 "px",
                                                 "--length",
                                                 "5",
                                                 "--width",
                                                 "6",
                                                 "--angle",
                                                 "7",
                                                 "--x",
                                                 "3",
                                                 "--y",
                                                 "4",
                                                 "--area",
                                                 "2",
                                                 "--measurement",
                                                 "ellipse-major"});
  ASSERT_EQ(numbered.code, 0) << numbered.err;
  const std::string sample = fixtures::bytesOf(folder.file("named/s.csd"));
  const std::string byNumber = fixtures::bytesOf(folder.file("bare/n.csd"));
  // Takes the part from the first outline to the end of data set 1, since the notes differ by how
  // the columns were chosen. If the first tag is missing, substr throws and the test fails.
  const auto outlines = [](const std::string& text) {
    return text.substr(text.find("<outline>"), text.find("</size1>") - text.find("<outline>"));
  };
  EXPECT_EQ(outlines(byNumber), outlines(sample));
  EXPECT_THAT(byNumber, HasSubstr("<li>Columns: Length = column 5, Width = column 6, Angle = column 7"));

  // A name that is not there, or names given to a headed table, are refused with the option.
  CommandOutput missing = runGranostereo({"import", withHeader, "-o", folder.file("x.csd"), "--width", "Breadth"});
  // The list in the message starts at Area: the row-number column has a blank heading and is not
  // offered as a name.
  EXPECT_THAT(missing.err, HasSubstr("has no column \"Breadth\" (--width); its columns are: Area, X, Y, Major"));
  // The table already has headings, so names given on the command line would compete with them;
  // the command refuses and does not choose.
  CommandOutput twice = runGranostereo({"import", withHeader, "-o", folder.file("x.csd"), "--columns", "A,B"});
  EXPECT_EQ(twice.code, 2);
  EXPECT_THAT(twice.err, HasSubstr("names its columns in its first row"));
}
