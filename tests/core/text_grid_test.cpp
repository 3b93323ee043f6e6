#include "core/text_grid.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using core::TextGrid;

// A grid laid out as the input grids are: captions, row numbers, a few filled rows.
TextGrid laidOut() {
  TextGrid g(200, 4);
  g.setRow(0, {"", "Length", "Width", "Notes"});
  for (int r = 1; r < g.rows(); ++r) g.set(r, 0, std::to_string(r));
  g.setRow(3, {"3", "1.5", "0.5", "kept"});
  return g;
}

// Whatever was changed after the last reset, the reset gives back the original, however
// few rows it copies.
TEST(TextGrid, AResetGivesBackTheOriginalWhateverChanged) {
  const TextGrid original = laidOut();
  struct Case {
    const char* what;
    std::function<void(TextGrid&)> change;
  };
  const Case cases[] = {
      {"set", [](TextGrid& g) { g.set(150, 2, "x"); }},
      {"long cell", [](TextGrid& g) { g.set(7, 1, std::string(300, 'y')); }},
      {"rows far apart", [](TextGrid& g) { g.set(2, 1, "a"), g.set(199, 3, "b"); }},
      {"caption row",
       [](TextGrid& g) {
         g.setRow(0, {"n", "m"});
       }},
      {"clear", [](TextGrid& g) { g.clear(1, 1); }},
      {"clear everything", [](TextGrid& g) { g.clear(0, 0); }},
      {"column", [](TextGrid& g) { g.clearColumn(0); }},
      {"row", [](TextGrid& g) { g.clearRow(3); }},
      {"deleted row", [](TextGrid& g) { g.deleteRow(2); }},
      {"deleted rows", [](TextGrid& g) { g.deleteRows(5, 100); }},
      {"grown", [](TextGrid& g) { g.resize(300); }},
      {"shrunk", [](TextGrid& g) { g.resize(20); }},
      {"nothing", [](TextGrid&) {}},
  };
  TextGrid g = laidOut();
  for (const Case& first : cases) {
    for (const Case& second : cases) {
      first.change(g);
      g.resetTo(original);
      ASSERT_EQ(g, original) << first.what;
      second.change(g);
      g.resetTo(original);
      ASSERT_EQ(g, original) << first.what << ", then " << second.what;
    }
  }
}

// Any text goes into a cell and comes out as it went in, whatever its length or bytes, and
// whatever its neighbours hold; an emptied cell is as if never written.
TEST(TextGrid, CellsKeepAnyTextWhateverTheirNeighbours) {
  const std::string texts[] = {"",
                               "1.5",
                               std::string(127, 'a'),
                               std::string(128, 'b'),
                               std::string(20000, 'c'),
                               std::string("nul\0inside\0", 12),
                               "\x80\xff\x7f",
                               "Grüße, 2 µm"};
  for (const std::string& before : texts) {
    for (const std::string& text : texts) {
      TextGrid g(3, 4);
      g.set(1, 0, before);
      g.set(1, 3, before);
      g.set(1, 2, text);
      ASSERT_EQ(g.cell(1, 2), text);
      ASSERT_EQ(g.cell(1, 0), before);
      ASSERT_EQ(g.cell(1, 3), before);
      EXPECT_EQ(g.cell(1, 1), "");
      g.set(1, 2, "");
      g.set(1, 3, "");
      TextGrid written(3, 4);
      written.set(1, 0, before);
      EXPECT_EQ(g, written) << "an emptied cell is as if never written";
    }
  }
}

TEST(TextGrid, ACellTakesTextFromItsOwnRow) {
  TextGrid g(2, 3);
  g.setRow(1, {"first", "second", std::string(200, 'x')});
  g.set(1, 0, g.cell(1, 2));
  g.set(1, 2, g.cell(1, 1));
  EXPECT_EQ(g.cell(1, 0), std::string(200, 'x'));
  EXPECT_EQ(g.cell(1, 2), "second");
}

TEST(TextGrid, RowsGrowShrinkAndGoAsAsked) {
  TextGrid g = laidOut();
  g.resize(1000);
  EXPECT_EQ(g.rows(), 1000);
  EXPECT_EQ(g.cell(3, 3), "kept");
  EXPECT_TRUE(g.empty(999, 0));
  g.set(999, 1, "last");
  g.deleteRows(1, 2);  // rows 1 and 2 go; row 3 becomes row 1
  EXPECT_EQ((std::tuple{g.rows(), g.cell(1, 3), g.cell(997, 1)}), (std::tuple{998, "kept", "last"}));
  g.deleteRows(990, 50);  // past the end: the rows there are
  EXPECT_EQ(g.rows(), 990);
  g.deleteRows(-1, 5);
  g.deleteRows(990, 1);
  EXPECT_EQ(g.rows(), 990) << "no row outside the grid";
  g.resize(3);
  EXPECT_EQ((std::tuple{g.rows(), g.cell(1, 3), g.cell(2, 0), g.cell(3, 0)}), (std::tuple{3, "kept", "4", ""}));
}

// The fingerprint of some columns tells their cells apart and nothing else: not the
// other columns, not empty rows after the last one, not how the cells came to hold
// what they hold; and it follows every change.
// Numbered rows are the rows numbered cell by cell, whether a row held cells before (the
// number's cell among them) or none, in the first column or a later one.
TEST(TextGrid, NumberedRowsHoldTheirNumbersAmongTheirCells) {
  for (int column : {0, 2}) {
    SCOPED_TRACE(column);
    TextGrid numbered(300, 4);
    numbered.set(5, 1, "a");
    numbered.set(7, column, "old");
    numbered.set(9, 3, "z");
    TextGrid byCell = numbered;
    numbered.numberRows(column, 3);
    for (int r = 3; r < byCell.rows(); ++r) byCell.set(r, column, std::to_string(r));
    EXPECT_TRUE(numbered == byCell);
    EXPECT_EQ(numbered.cell(2, column), "");
    EXPECT_EQ(numbered.cell(7, column), "7");
    EXPECT_EQ(numbered.cell(299, column), "299");
    EXPECT_EQ(numbered.cell(9, 3), "z");
  }
}

TEST(TextGrid, AFingerprintFollowsTheCellsOfItsColumnsAndNothingElse) {
  TextGrid g = laidOut();
  const std::uint64_t first = g.fingerprint(1, 2);
  EXPECT_EQ(g.fingerprint(1, 2), first) << "asked again";
  g.set(5, 3, "notes are not in columns 1 and 2");
  g.set(150, 0, "nor the row numbers");
  g.resize(400);
  EXPECT_EQ(g.fingerprint(1, 2), first);
  g.set(3, 2, "0.6");
  const std::uint64_t changed = g.fingerprint(1, 2);
  EXPECT_NE(changed, first);
  g.set(3, 2, "0.5");
  EXPECT_EQ(g.fingerprint(1, 2), first) << "the same cells again";
  g.set(3, 3, "");
  EXPECT_EQ(g.fingerprint(1, 2), first) << "a row that ends earlier, the same cells";
  g.set(4, 1, "1.5");
  g.set(3, 1, "");
  EXPECT_NE(g.fingerprint(1, 2), first) << "a value moved to another row";
  TextGrid other = laidOut();
  other.set(3, 1, "");
  other.set(4, 1, "1.5");
  other.set(3, 3, "");
  EXPECT_EQ(other.fingerprint(1, 2), g.fingerprint(1, 2)) << "equal cells, equal fingerprints";
}

}  // namespace
