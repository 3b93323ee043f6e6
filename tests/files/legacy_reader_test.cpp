/*
 * Checks how the legacy text format is read into a SampleDocument: the header, two data sets or a
 * frequency table, the notes, and what is reported when a file is damaged, cut or cannot be
 * opened. testAndReadLegacyFile starts from a path and readLegacyText from the text itself; both
 * fill the document they are given and return counts, messages and an outcome. Their last
 * argument, true in a single test here, sends the file's first data set to the document's second.
 * Most expectations compare a column of grid cells as text.
 */
#include "files/legacy_reader.hpp"

#include <gtest/gtest.h>

#include "core/intake.hpp"
#include "files/sample_fixtures.hpp"

namespace {

using files::LegacyReadResult;
using core::FabricType;
using core::MeasurementType;
using core::SectionOrientation;
using core::SizeScaleKind;

// The folder of the sample files, set by the build as a macro.
const std::string data = GRANOSTEREO_TEST_DATA;

// Collects cells from row 1 down, since row 0 holds no data. Callers often ask for one row more
// than they expect to be filled: the empty string at the end then proves that nothing follows the
// last value.
std::vector<std::string> column(const core::TextGrid& grid, int col, int rows) {
  std::vector<std::string> cells;
  for (int r = 1; r <= rows; ++r) cells.emplace_back(grid.cell(r, col));
  return cells;
}

// The whole message list of a read that reports one error, so comparing with it also rules out
// further messages.
std::vector<files::FileMessage> errorBox(const std::string& text) { return {{files::MessageKind::Error, text}}; }

TEST(LegacyReader, ReadsAVersion13FileWithTwoDataSetsAndNotes) {
  files::SampleDocument c;
  LegacyReadResult r = files::testAndReadLegacyFile(data + "/legacy13.txt", c, false);
  EXPECT_FALSE(r.isXml);
  EXPECT_EQ(r.captionFileName, "legacy13.txt");
  EXPECT_TRUE(r.read.messages.empty());
  EXPECT_EQ(column(c.dimensions, 1, 3), (std::vector<std::string>{"12.00", "8.00", "4.00"}));
  // The tuples compare a group of settings in one go; a failure prints both sides in full.
  EXPECT_EQ((std::tuple{c.fabric, c.fabricQuality, c.sectionOrientation, c.roundness, c.scale, c.log2Step, c.measurement}),
            (std::tuple{FabricType::Lineated, 7, SectionOrientation::Normal, 5, SizeScaleKind::Log2, 2,
                        std::optional(MeasurementType::BoxWidth)}));
  EXPECT_EQ((std::tuple{c.measuredArea1, c.measuredArea2}), (std::tuple{std::string("100"), std::string("50")}));
  EXPECT_EQ(r.read.log10ScaleValue, 2);
  EXPECT_EQ(column(c.outlines1, files::WidthColumn, 4), (std::vector<std::string>{"3.5000", "2.2500", "1.1250", ""}))
      << "zero and negative DS 1 values are passed over";
  // The file's measurement is a width, so its values go to the width column and the length column
  // stays empty.
  EXPECT_EQ(column(c.outlines1, files::LengthColumn, 1), (std::vector<std::string>{""}));
  EXPECT_EQ(column(c.outlines2, files::WidthColumn, 3), (std::vector<std::string>{"4.5000", "-0.5000", ""}))
      << "DS 2 values are taken whatever their sign";
  // The blank line between the notes is kept as a note of its own.
  EXPECT_EQ(c.notes, (std::vector<std::string>{"first note", "", "last note"}));
  EXPECT_EQ((std::tuple{r.read.ds1Count, r.read.ds2Count, c.dataPage}), (std::tuple{3, 2, files::DataPage::FirstDataSet}));
  EXPECT_EQ(r.read.errorWeighting, true);
}

TEST(LegacyReader, ReadsAVersion10FileOfFrequencyData) {
  files::SampleDocument c;
  // The separator is set before the read because the reader writes its numbers into the cells as
  // text: 2.5 becomes "2,5" here.
  c.decimalSeparator = ',';
  LegacyReadResult r = files::testAndReadLegacyFile(data + "/legacy10_frequency.txt", c, false);
  EXPECT_TRUE(r.read.messages.empty());
  EXPECT_EQ(column(c.dimensions, 1, 3), (std::vector<std::string>{"1,00", "", "5,00"}));
  EXPECT_EQ((std::tuple{c.fabric, c.fabricQuality, c.sectionOrientation, c.roundness, c.scale, c.measurement}),
            (std::tuple{FabricType::Massive, 10, SectionOrientation::Parallel, 4, SizeScaleKind::Log10,
                        std::optional(MeasurementType::BoxLength)}));
  EXPECT_EQ(r.read.log10ScaleValue, 3);
  EXPECT_EQ(c.frequencyArea, "20");
  EXPECT_EQ(c.dataPage, files::DataPage::FrequencyData);
  EXPECT_EQ(column(c.frequencyData, 0, 4), (std::vector<std::string>{"10", "5", "2,5", ""}));
  // A second column of 0 does not drop the row: it is one of the three rows counted below.
  EXPECT_EQ(column(c.frequencyData, 1, 3), (std::vector<std::string>{"3", "7", "0"}));
  EXPECT_EQ(c.notes, std::vector<std::string>{"note"});
  EXPECT_EQ((std::tuple{r.read.ds1Count, r.read.ds2Count, r.read.frequencyRowCount}), (std::tuple{0, 0, 3}));
  EXPECT_EQ(r.read.errorWeighting, false);
  EXPECT_TRUE(r.read.holdsFrequencyData);
}

TEST(LegacyReader, ADamagedNumberStopsTheReadAndKeepsWhatWasRead) {
  files::SampleDocument c;
  LegacyReadResult r = files::testAndReadLegacyFile(data + "/legacy_damaged.txt", c, false);
  EXPECT_EQ(r.read.messages, errorBox("Unexpected data in data file at or near line 10"));
  // An error message alone does not make a read fail. Callers must ask failed() or look at the
  // outcome, not at whether messages is empty.
  EXPECT_FALSE(r.read.failed()) << "the Open goes on with what was read";
  EXPECT_EQ((std::tuple{c.fabric, c.fabricQuality, c.measurement}),
            (std::tuple{FabricType::Foliated, 0, std::optional(MeasurementType::EllipseMajor)}));
  // The row before the damage stays in the grid, 10 with 3, and the row after it is empty.
  EXPECT_EQ(column(c.frequencyData, 0, 2), (std::vector<std::string>{"10", ""}));
  EXPECT_EQ(c.frequencyData.cell(1, 1), "3");
}

TEST(LegacyReader, LayoutsAndTheirOutcomes) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> ds1;  // value column, rows 1..
    std::vector<std::string> ds2;
    std::vector<std::string> notes;
    std::string error;  // empty: none
    bool unread = false;  // the header could not be read: the file is no sample
  };
  const std::string header = "Granostereolab 1.3\n1 2 3\nM\n0\nP\n10\n0 10 3 0\nL\n";
  const Case cases[] = {
      {"one value", header + "2.5\n", {"2.5000"}, {}, {}, ""},
      {"first value 0", header + "0\n4\n", {"4.0000"}, {}, {}, ""},
      {"blank lines and extra words", header + "1\n\n  2 junk\n", {"1.0000", "2.0000"}, {}, {}, ""},
      {"straight to DS 2", header + "2222222222\n5\n-1\n0\n", {}, {"5.0000", "-1.0000", "0.0000"}, {}, ""},
      {"DS 2 pairs are dropped", header + "1\n2222222222\n1 2\n3 4\n6\n", {"1.0000"}, {"6.0000"}, {}, ""},
      {"notes after DS 2 pairs", header + "1\n2222222222\n1 2\n3333333333\nn1\n", {"1.0000"}, {}, {"n1"}, ""},
      {"notes sentinel rounded", header + "1\n3333333333.4\r\nnote\rmore\n", {"1.0000"}, {}, {"note", "more"}, ""},
      {"version 12 has no roundness line", "Granostereolab 1.2\n1 2 3\nM\n0\nP\n10\nL\n7\n", {"7.0000"}, {}, {}, ""},
      {"header too short", "Granostereolab 1\n", {}, {}, {}, "Unexpected data in data file at or near line 1", true},
      {"letter missing",
       "Granostereolab 1.3\n1 2 3\n",
       {},
       {},
       {},
       "Unexpected data in data file at or near line 3",
       true},
      {"dimension missing", "1 2\nM\n", {}, {}, {}, "Unexpected data in data file at or near line 2", true},
      {"empty file", "", {}, {}, {}, "Unexpected data in data file at or near line 1", true},
      {"damaged DS 1 value",
       header + "1\n2\nx\n3\n",
       {"1.0000", "2.0000"},
       {},
       {},
       "Unexpected data in data file at or near line 11"},
      {"large values",
       header + "1e20\n2222222222\n-1e20\n",
       {"100000000000000000000.0000"},
       {"-100000000000000000000.0000"},
       {},
       ""},
  };
  for (const Case& test : cases) {
    files::SampleDocument c;
    LegacyReadResult r = files::readLegacyText(test.text, c, false);
    // One row beyond the expected values is compared, so the lambda appends an empty cell to a
    // copy of the list.
    EXPECT_EQ(column(c.outlines1, files::LengthColumn, static_cast<int>(test.ds1.size()) + 1),
              [&] { auto v = test.ds1; v.push_back(""); return v; }())
        << test.what;
    EXPECT_EQ(column(c.outlines2, files::LengthColumn, static_cast<int>(test.ds2.size()) + 1),
              [&] { auto v = test.ds2; v.push_back(""); return v; }())
        << test.what;
    EXPECT_EQ(c.notes, test.notes) << test.what;
    EXPECT_EQ(r.read.messages, test.error.empty() ? std::vector<files::FileMessage>{} : errorBox(test.error)) << test.what;
    EXPECT_EQ(r.read.ds1Count, static_cast<int>(test.ds1.size())) << test.what;
    // Damage within the header makes the read Incomplete; damage among the values leaves it Read,
    // with the values before it kept.
    EXPECT_EQ(r.read.outcome, test.unread ? files::ReadOutcome::Incomplete : files::ReadOutcome::Read) << test.what;
  }
}

// What of a file the reader left out, for the warnings of its results: rows beyond the
// frequency grid, the rest after damaged data, a last line that may be cut, and the first data
// set's values of 0 or less that the format passes over.
TEST(LegacyReader, SaysWhatOfTheFileItLeftOut) {
  using Reason = core::DataLeftOut::Reason;
  using Part = core::DataLeftOut::Part;
  const std::string header = "Granostereolab 1.3\n1 2 3\nM\n0\nP\n10\n0 10 3 0\nL\n";
  std::string frequency = header;
  // One row more than the grid takes. The sizes fall from 99 to 50, so the row left out is a valid
  // one and only the capacity can be the reason.
  for (int r = 1; r <= core::MaxFrequencyRows + 1; ++r) frequency += std::to_string(100 - r) + " 1\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<core::DataLeftOut> leftOut;
    std::vector<files::FileMessage> messages;
  };
  const Case cases[] = {
      {"all read", header + "2.5\n-1\r\n", {{Reason::NotPositive, Part::DataSet1, 1}}, {}},
      {"cut in the middle of a number",
       header + "2.5\n0.5",
       {{Reason::LastLineCut, Part::File, 0, 10}},
       {{files::MessageKind::Warning,
         "The last line of the file, line 10 (\"0.5\"), has no line end: the file may have been cut short there, and "
         "its last value may be incomplete"}}},
      {"a last blank line without a line end", header + "2.5\n  ", {}, {}},
      {"damaged", header + "0\n1\nx\n3\n",
       {{Reason::FileCutShort, Part::File, 0, 11}, {Reason::NotPositive, Part::DataSet1, 1}},
       errorBox("Unexpected data in data file at or near line 11")},
      {"beyond the frequency rows",
       frequency,
       {{Reason::BeyondCapacity, Part::FrequencyRows, 1}},
       {{files::MessageKind::Warning, "The file holds more than 49 frequency rows; the rest were not read"}}},
  };
  for (const Case& test : cases) {
    files::SampleDocument c;
    const LegacyReadResult r = files::readLegacyText(test.text, c, false);
    EXPECT_EQ(r.read.leftOut, test.leftOut) << test.what;
    EXPECT_EQ(r.read.messages, test.messages) << test.what;
    EXPECT_FALSE(r.read.failed()) << test.what;
  }
}

TEST(LegacyReader, HandsAnXmlFileOnUntouched) {
  // The second text begins with the three bytes of a UTF-8 byte order mark, which must not hide
  // the XML declaration.
  for (const std::string& start : {std::string("<?xml version=\"1.0\"?>\r\n<CSD_data>"), std::string("\xEF\xBB\xBF<?xml")}) {
    files::SampleDocument c;
    LegacyReadResult r = files::readLegacyText(start, c, false);
    EXPECT_TRUE(r.isXml);
    EXPECT_TRUE(r.read.messages.empty());
    // The grid equals that of a new document, so the XML reader can fill the same one afterwards.
    EXPECT_EQ(c.outlines1, files::SampleDocument().outlines1);
  }
}

TEST(LegacyReader, ReportsAFileThatCannotBeOpenedWithTheSystemsReason) {
  fixtures::TempFolder folder;
  // The last two paths exist: a folder and a device are refused as well, each with its own reason.
  const std::pair<std::string, std::string> cases[] = {{folder.file("missing.txt"), "No such file or directory"},
                                                       {folder.file("missing/a.txt"), "No such file or directory"},
                                                       {folder.path().string(), "Is a directory"},
                                                       {"/dev/null", "Not a plain file but a device or a pipe"}};
  for (const auto& [path, reason] : cases) {
    files::SampleDocument c;
    LegacyReadResult r = files::testAndReadLegacyFile(path, c, false);
    EXPECT_EQ(r.read.outcome, files::ReadOutcome::NotOpened) << path;
    // The caption stays empty when nothing was opened; after a successful read it is the file name
    // without its folder.
    EXPECT_EQ(r.captionFileName, "");
    EXPECT_EQ(
        r.read.messages,
        errorBox("I can't open the file \"" + path +
                 "\" - This may be because there are non-ASCII letters in the folder or filename (" + reason + ")"));
  }
}

TEST(LegacyReader, StopsAtTheCapacityOfTheFrequencyGridAndGrowsTheOutlineGrids) {
  // The version line may be missing: the text starts with the dimensions. Two numbers on each data
  // line make it frequency data.
  std::string text = "1 2 3\nM\n0\nP\n10\n0\nL\n";
  for (int i = 0; i < 50; ++i) text += std::to_string(100 - i) + " 1\n";
  files::SampleDocument frequency;
  LegacyReadResult f = files::readLegacyText(text, frequency, false);
  EXPECT_EQ(f.read.frequencyRowCount, 49);
  // The sizes count down from 100, so row 49 holds 100 - 48 = 52, and the fiftieth row, 51, is the
  // one not read.
  EXPECT_EQ(frequency.frequencyData.cell(49, 0), "52");
  EXPECT_EQ(f.read.messages, (std::vector<files::FileMessage>{
                                 {files::MessageKind::Warning, "The file holds more than 49 frequency rows; the rest were not read"}}));

  std::string raw = "1 2 3\nM\n0\nP\n10\n0\nL\n";
  for (int i = 1; i <= 20005; ++i) raw += std::to_string(i) + ".5\n";
  raw += "2222222222\n4\n3333333333\nend\n";
  files::SampleDocument c;
  LegacyReadResult r = files::readLegacyText(raw, c, false);
  EXPECT_EQ(r.read.ds1Count, 20005);
  // The grid has one row more than there are values because of row 0. Column 0 carries the row
  // number, and the value is written with four decimals.
  EXPECT_EQ((std::tuple{c.outlines1.rows(), c.outlines1.cell(20005, 0), c.outlines1.cell(20005, files::LengthColumn)}),
            (std::tuple{20006, "20005", "20005.5000"}));
  // The second data set and the notes after the long first one are still found, so growing the
  // grid does not lose the place in the text.
  EXPECT_EQ(r.read.ds2Count, 1);
  EXPECT_EQ(c.notes, std::vector<std::string>{"end"});
  EXPECT_TRUE(r.read.messages.empty());
}

TEST(LegacyReader, SecondFileModePutsTheFirstDataSetIntoDS2) {
  files::SampleDocument c;
  // These stand for a first file already in the window; the read must leave them alone.
  c.outlines1.set(1, files::LengthColumn, "9");
  c.measuredArea1 = "12";
  LegacyReadResult r = files::testAndReadLegacyFile(data + "/legacy13.txt", c, true);
  EXPECT_EQ(c.outlines1.cell(1, files::LengthColumn), "9");
  EXPECT_EQ(c.outlines1.cell(1, files::WidthColumn), "");
  EXPECT_EQ(c.measuredArea1, "12");
  EXPECT_EQ(c.measuredArea2, "100");
  // The rule of the first data set still applies in its new place: its values of 0 or less are
  // passed over. The file's own second set, 4.5 and -0.5, does not appear.
  EXPECT_EQ(column(c.outlines2, files::WidthColumn, 4), (std::vector<std::string>{"3.5000", "2.2500", "1.1250", ""}));
  EXPECT_EQ((std::tuple{r.read.ds1Count, r.read.ds2Count}), (std::tuple{0, 3}));
  // A second file gives no error weighting, whereas the same file read as the first one does.
  EXPECT_FALSE(r.read.errorWeighting.has_value());
  EXPECT_EQ(c.notes.size(), 3u);
}

}  // namespace
