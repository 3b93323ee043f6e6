// The results tables of image analysis as the table reader sees them: separators,
// decimal commas, index columns, quotes and line ends, damaged files, and which files
// are tables rather than samples.
#include "files/result_table.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "files/sample_fixtures.hpp"
#include "files/table_fixtures.hpp"

namespace {

using ::testing::HasSubstr;

// Reads bytes under the name "t.csv" with the default layout. The check is an EXPECT because
// ASSERT needs a function that returns void, so after a failed read the table is still returned
// and the caller goes on with whatever it holds.
files::ResultTable read(const std::string& bytes) {
  files::ResultTable table;
  const core::Status status = files::readResultTable(bytes, "t.csv", table);
  EXPECT_TRUE(status.ok()) << status.message() << "\n" << bytes;
  return table;
}

// Copies the cells of row r into strings so that they compare with a list of literals. The width
// comes from the columns and not from the row, so a row shorter than the header yields empty
// strings at its end.
std::vector<std::string> row(const files::ResultTable& t, size_t r) {
  std::vector<std::string> cells;
  for (size_t c = 0; c < t.columns.size(); ++c) cells.emplace_back(t.cell(r, c));
  return cells;
}

TEST(ResultTable, ReadsImageJsTableWithoutItsRowNumbers) {
  const files::ResultTable t = read(fixtures::ImageJTable);
  EXPECT_EQ(t.separator, ',');
  EXPECT_EQ(t.decimalSeparator, '.');
  EXPECT_TRUE(t.skippedIndexColumn);
  // The header has 18 names, the first of them blank. Without that index column 17 remain, so Area
  // is column 0 and Solidity is column 16.
  ASSERT_EQ(t.columns.size(), 17u);
  EXPECT_EQ(t.columns.front(), "Area");
  EXPECT_EQ(t.rowCount(), 5u);
  EXPECT_EQ(t.cell(0, 0), "628.319");
  EXPECT_EQ(t.cell(4, 16), "0.985");
  // Names as ImageJ writes them, matched whatever the case and the trailing dot.
  EXPECT_EQ(t.findColumn("circ"), t.findColumn("Circ."));
  // findColumn returns an optional, and dereferencing it relies on a match. The blanks around "
  // perim " on the next line don't count either.
  EXPECT_EQ(t.columns[*t.findColumn("CIRC")], "Circ.");
  EXPECT_EQ(t.columns[*t.findColumn(" perim ")], "Perim.");
  EXPECT_EQ(t.findColumn("Feret"), 9u);
  // A part of a name is no match, although "Fere" begins Feret, FeretX, FeretY and FeretAngle.
  EXPECT_FALSE(t.findColumn("Fere"));
  EXPECT_FALSE(t.findColumn(""));
}

TEST(ResultTable, ReadsTheLayoutsOfSpreadsheetsAndOtherPrograms) {
  struct Case {
    const char* what;
    std::string bytes;
    // A separator of 0 means a table of one column. In "Feret\n12,5\n" the comma is then the
    // decimal separator, and "12,5" stays one cell.
    char separator, decimalSeparator;
    std::vector<std::string> columns, lastRow;
  };
  const Case cases[] = {
      {"semicolons, decimal commas, BOM, CR LF, quoted separator",
       fixtures::SemicolonTable,
       ';',
       ',',
       {"Label", "Area", "Major", "Minor", "Angle", "X", "Y"},
       {"basalt; thin section 1", "1005,31", "80", "16", "135", "220", "400"}},
      {"tabs",
       fixtures::SemiAxisTable,
       '\t',
       '.',
       {"id", "a_um", "b_um", "theta", "cx", "cy"},
       {"18", "120", "80", "150", "3000", "500"}},
      {"tabs with decimal commas", "Area\tFeret\n1,5\t2\n", '\t', ',', {"Area", "Feret"}, {"1,5", "2"}},
      {"a decimal point decides for the whole table", "A;B\n1,5;2.5\n", ';', '.', {"A", "B"}, {"1,5", "2.5"}},
      {"row numbers without a name in the header (R)",
       "\"Area\",\"Feret\"\n\"1\",3,4\n\"2\",5,6\n",
       ',',
       '.',
       {"Area", "Feret"},
       {"5", "6"}},
      {"a separator ending every line is no index, and no column",
       "Area,Feret,\n3,4,\n5,6,\n",
       ',',
       '.',
       {"Area", "Feret"},
       {"5", "6"}},
      {"values below empty names at the header's end keep their columns",
       "Area,Feret,,,,\n3,4,,7\n5,6\n",
       ',',
       '.',
       {"Area", "Feret", "", ""},
       {"5", "6", "", ""}},
      {"quotes, doubled quotes and a line end inside quotes",
       "Name,Feret\n\"a \"\"b\"\"\nc\",7\n",
       ',',
       '.',
       {"Name", "Feret"},
       {"a \"b\"\nc", "7"}},
      {"old Mac line ends, blank lines, short rows",
       "Area,Feret\r\r1,2\r3\r\r",
       ',',
       '.',
       {"Area", "Feret"},
       {"3", ""}},
      {"one column", "Feret\n12,5\n", 0, ',', {"Feret"}, {"12,5"}},
      {"no last line end", "Area,Feret\n1,2", ',', '.', {"Area", "Feret"}, {"1", "2"}},
  };
  for (const Case& c : cases) {
    const files::ResultTable t = read(c.bytes);
    EXPECT_EQ(t.separator, c.separator) << c.what;
    EXPECT_EQ(t.decimalSeparator, c.decimalSeparator) << c.what;
    EXPECT_EQ(t.columns, c.columns) << c.what;
    // Stops here on a table without rows, since the index of its last row, taken below, would be
    // out of range.
    ASSERT_GT(t.rowCount(), 0u) << c.what;
    // Cells keep the text of the file: "1005,31" is not rewritten with a point. The last row is
    // compared because a quote or line end read wrongly further up shifts it.
    EXPECT_EQ(row(t, t.rowCount() - 1), c.lastRow) << c.what;
  }
}

// A first row of numbers is never taken for the header: the table has no names but those
// given, and its first row is an outline.
TEST(ResultTable, AFirstRowOfNumbersIsDataAndColumnsGoByNumber) {
  using files::TableLayout;
  // The layout's flag says that the first row is data even where it holds words, and its list
  // names the columns from the left. Columns beyond the list are called by number: two names for
  // three columns leave "column 3".
  struct Case {
    std::string bytes;
    TableLayout layout;
    std::vector<std::string> columns;
    std::vector<std::string> firstRow;
  };
  // An empty name in the layout can mark row numbers: with {"", "Area", "Major"} the leading 1 of
  // "1,2452.1,12" is dropped, and the first cell is 2452.1. In the last case the quotes keep "1,5"
  // one cell although the comma is also the separator.
  const Case cases[] = {
      {"333,2452.1,12\n334,17,3\n", {}, {"column 1", "column 2", "column 3"}, {"333", "2452.1", "12"}},
      {"1;2,5;-3e2\n", {}, {"column 1", "column 2", "column 3"}, {"1", "2,5", "-3e2"}},
      {"333,2452.1,12\n", {false, {"Area", "Major"}}, {"Area", "Major", "column 3"}, {"333", "2452.1", "12"}},
      {"1,2452.1,12\n", {false, {"", "Area", "Major"}}, {"Area", "Major"}, {"2452.1", "12"}},
      {"Area,Major\n1,2\n", {true, {}}, {"column 1", "column 2"}, {"Area", "Major"}},
      {"Area,Major\n1,2\n", {true, {"A", "M"}}, {"A", "M"}, {"Area", "Major"}},
      {"\"1,5\",2\n", {}, {"column 1", "column 2"}, {"1,5", "2"}},
  };
  for (const Case& c : cases) {
    files::ResultTable t;
    ASSERT_TRUE(files::readResultTable(c.bytes, "t.csv", t, c.layout).ok()) << c.bytes;
    EXPECT_FALSE(t.hasHeader) << c.bytes;
    EXPECT_EQ(t.columns, c.columns) << c.bytes;
    EXPECT_EQ(row(t, 0), c.firstRow) << c.bytes;
  }
  EXPECT_EQ(read("333,2452.1\n334,17\n").rowCount(), 2u) << "no row is lost";
  EXPECT_TRUE(read("Area,2\n1,2\n").hasHeader) << "one name makes a header";

  files::ResultTable t;
  // Names given for a table that has its own are refused unless the flag declares the first row to
  // be data. The same names with the flag set are accepted in the cases above.
  const core::Status refused = files::readResultTable("Area,Major\n1,2\n", "t.csv", t, {false, {"A", "M"}});
  ASSERT_FALSE(refused.ok());
  EXPECT_THAT(refused.message(), HasSubstr("\"t.csv\" names its columns in its first row (Area,Major)"));
}

// Columns by their number in the file, from 1, the unnamed row numbers of ImageJ counted.
TEST(ResultTable, FindsAColumnByItsNumberWhereNoNameMatches) {
  const files::ResultTable imageJ = read(fixtures::ImageJTable);
  // Numbers count the columns of the file, while findColumn returns an index into the table. Major
  // is the 7th name of the header, and "2" gives index 0 because the skipped row numbers are
  // column 1.
  EXPECT_EQ(imageJ.findColumn("7"), imageJ.findColumn("Major"));
  EXPECT_EQ(imageJ.findColumn("2"), std::optional<size_t>(0));
  // "1" is the skipped index column, "0" and "19" lie outside the 18 columns, and the last number
  // is too large for 32 bits, so it must not wrap round to a column that exists.
  for (const char* none : {"1", "0", "19", "99999999999"}) EXPECT_EQ(imageJ.findColumn(none), std::nullopt) << none;
  const files::ResultTable named = read("7,Area\n1,2\n");
  EXPECT_EQ(named.findColumn("7"), std::optional<size_t>(0)) << "a name comes first";
  EXPECT_EQ(named.findColumn("2"), std::optional<size_t>(1));
}

TEST(ResultTable, RefusesWhatIsNoTableWithAMessage) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "\"t.csv\" is empty"},
      {"\n\r\n  \n", "\"t.csv\" is empty"},
      {"\xFF\xFE"
       "A\0r\0e\0a\0",
       "is saved as UTF-16 text"},
      {std::string("PK\x03\x04\0\0", 6), "is not a text table"},
      {"Area,Feret\n1,2\n\"3,4\n5,6\n", "the quoted text that starts on line 3 has no closing quote"},
      {"Area,Feret\n1,2\n3,4,5,6\n", "\"t.csv\", line 3: 4 values, but the header names 2 columns"},
  };
  for (const auto& [bytes, message] : cases) {
    files::ResultTable table;
    const core::Status status = files::readResultTable(bytes, "t.csv", table);
    EXPECT_FALSE(status.ok()) << bytes;
    EXPECT_THAT(status.message(), HasSubstr(message)) << bytes;
  }
}

// A spreadsheet's header that runs on with empty names to its last column, and rows that
// do too: the table holds the cells there are, not the header's width for every row.
TEST(ResultTable, HoldsTheCellsThereAreNotTheHeadersWidthForEveryRow) {
  // Three names and 16381 empty ones make a header of 16384 columns. The rows come once with their
  // three cells alone and once padded to the header's full width, and both must give the same
  // small table.
  for (const std::string padding : {std::string(), std::string(16381, ',')}) {
    std::string bytes = "Area,Major,Minor" + std::string(16381, ',') + "\n";
    for (int r = 0; r < 1000; ++r) bytes += "12.5,4.25,3." + std::to_string(r) + padding + "\n";
    const files::ResultTable t = read(bytes);
    EXPECT_EQ(t.columns, (std::vector<std::string>{"Area", "Major", "Minor"}));
    ASSERT_EQ(t.rowCount(), 1000u);
    EXPECT_EQ(row(t, 999), (std::vector<std::string>{"12.5", "4.25", "3.999"}));
    // Capacity is checked and not size, because it is the memory really held. Three cells for 1000
    // rows stay within 3006 entries, where a table as wide as the header would need more than 16
    // million.
    EXPECT_LE(t.starts.capacity(), 3u * 1002) << "cells a row: " << t.starts.capacity() / 1000;
    EXPECT_LE(t.rowStarts.capacity(), 1003u);
  }
}

// A table file is read through the same gate as a sample file: the system's reason for
// one that cannot be opened, and no read at all of one larger than the memory could hold.
TEST(ResultTable, AFileThatCannotBeReadIsRefusedWithTheReason) {
  fixtures::TempFolder folder;
  const std::string huge = folder.file("huge.csv");
  fixtures::writeBytes(huge, "Area,Feret\n1,2\n");
  // The 1 has a wide type because an int can't be shifted by 40 bits.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);  // a terabyte, sparse
  if (std::filesystem::file_size(huge) != std::uintmax_t{1} << 40)
    GTEST_SKIP() << "this system makes no file larger than 4 GB (WebAssembly under Node)";
  // The path that doesn't exist appears twice to check two parts of one message. The need follows
  // from the size: 2^40 bytes divided by 2^20 are 1048576 MB.
  const std::pair<std::string, const char*> cases[] = {
      {"/no/such/folder/t.csv", "I can't open the file \"/no/such/folder/t.csv\""},
      {"/no/such/folder/t.csv", "(No such file or directory)"},
      {folder.path().string(), "(Is a directory)"},
      {huge, "was not read: reading it needs about 1048576 MB of memory"},
  };
  for (const auto& [path, message] : cases) {
    files::ResultTable table;
    EXPECT_THAT(files::readResultTableFile(path, table).message(), HasSubstr(message)) << path;
  }
  EXPECT_TRUE(files::isResultTableFile(huge)) << "its first line tells a table without reading the rest";
}

// Damaged tables: no crash, no hang, and a table that is read is whole: every row as wide
// as the header.
TEST(ResultTable, DamagedTablesAreReadOrRefused) {
  // The fixed seed repeats the same damage on each run of a build, so that a failure can be
  // traced.
  std::mt19937 random(7);
  const char* const pieces[] = {"\"",           ",",        ";", "\t",  "\r", "\n", "\r\n", "\0",
                                "\xEF\xBB\xBF", "\xFF\xFE", " ", "\"\""};
  const std::string sources[] = {fixtures::ImageJTable, fixtures::SemicolonTable, fixtures::SemiAxisTable};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = sources[round % 3];
    // One to four changes a round. With three sources and four counts, each pairing comes up every
    // 12 rounds.
    for (int e = 0; e < 1 + round % 4; ++e) {
      // The position may equal the size, which appends. Erasing there would remove nothing, so
      // that case goes to the insertion, which takes one or two bytes of a piece: half of a CR LF,
      // part of a byte order mark, or a character followed by the zero that ends its literal.
      const size_t at = random() % (bytes.size() + 1);
      if (random() % 3 == 0 && at < bytes.size())
        bytes.erase(at, 1 + random() % 8);
      else
        bytes.insert(at, pieces[random() % std::size(pieces)], random() % 2 == 0 ? 1 : 2);
    }
    files::ResultTable table;
    const core::Status status = files::readResultTable(bytes, "t.csv", table);
    // Both outcomes are allowed, but a refusal has to say why.
    if (!status.ok()) {
      EXPECT_FALSE(status.message().empty());
      continue;
    }
    ASSERT_FALSE(table.columns.empty()) << bytes;
    // Cells are views into the table's text. One that ended beyond it would read foreign memory
    // without necessarily crashing, so the ends are compared instead.
    for (size_t r = 0; r < table.rowCount(); ++r)
      for (size_t c = 0; c < table.columns.size(); ++c)
        EXPECT_LE(table.cell(r, c).data() + table.cell(r, c).size(), table.text.data() + table.text.size()) << bytes;
  }
}

TEST(ResultTable, TellsTablesFromSampleFiles) {
  struct Case {
    std::string firstBytes, fileName;
    bool table;
  };
  // An XML start outweighs a .csv name, and a .csv or .tsv name in any case outweighs other
  // content. For other names the first bytes have to show a header of names with a separator and
  // no wider row below it. The last case passes its length, 17, to keep the zero byte.
  const Case cases[] = {
      {fixtures::ImageJTable, "Results.txt", true},
      {fixtures::SemicolonTable, "a.txt", true},
      {fixtures::SemiAxisTable, "ellipses.dat", true},
      {"anything", "a.CSV", true},
      {"anything", "a.tsv", true},
      {"<?xml version=\"1.0\"?>\r\n<CSD_data>", "a.txt", false},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", "a.txt", false},
      {"<?xml version=\"1.0\"?>", "sample.csv", false},  // a sample whatever its name
      {"Granostereolab 1.3\n1 2 3\n", "a.txt", false},
      {"1 2 3\nF\n0\n", "old.txt", false},
      {"1,5 2,0 3,5\nM\n", "old.txt", false},
      {"1.0E+00\t2\t3\n", "old.txt", false},
      {"Feret\n12\n", "a.txt", false},  // one column without a separator: a .csv name tells
      {"Area,Feret\n", "a.txt", true},   // a header without rows, refused when it is read
      {"Area;Feret\r\n1,5;2\r\n", "a.txt", true},
      {"Area,Feret\n1,2,3\n", "a.txt", false},  // more values than names
      {"This is a list of minerals, not a sample.\nPlagioclase\n", "in.txt", false},
      {std::string("Area,Fe\x01ret\0\n1,2\n", 17), "in.txt", false},  // no text: random bytes
  };
  for (const Case& c : cases) EXPECT_EQ(files::looksLikeResultTable(c.firstBytes, c.fileName), c.table) << c.firstBytes;

  fixtures::TempFolder folder;
  fixtures::writeBytes(folder.file("Results.txt"), fixtures::ImageJTable);
  // The same decision for a file on disk, whose first bytes are read from there.
  EXPECT_TRUE(files::isResultTableFile(folder.file("Results.txt")));
  EXPECT_FALSE(files::isResultTableFile(folder.file("missing.csv")))
      << "a file that cannot be read is opened as a sample";
}

}  // namespace
