/*
 * Runs pasting, copying, sorting, deleting and clearing on text grids whose row 0 holds captions
 * and, for outline grids, whose column 0 holds row numbers. Many of the tests build a small grid
 * with outlineGrid or sortFixture, call a free function on it and compare single cells, whole
 * columns or the exact clipboard text. The later tests send the same kind of operation through a
 * Workbench or WindowSession, with a plain string in ScriptedHost as the clipboard. There the
 * commands change the WindowState in place, so the tests read their results from it.
 */
#include "app/grid_editing.hpp"

#include <gtest/gtest.h>

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"
#include "core/number_text.hpp"

namespace app {
namespace {

// The caption row counts towards rows, so the default of 12 gives data rows 1 to 11. Columns 1 to
// 7 start empty, which matters to the tests that look for the first row without a length.
TextGrid outlineGrid(int rows = 12) {
  TextGrid g(rows, 8);
  g.setRow(0, {"", "Length", "Width", "Area", "Angle", "X-centre", "Y-centre", "Notes"});
  for (int r = 1; r < rows; ++r) g.set(r, 0, std::to_string(r));
  return g;
}

// Both ends of the range are included: rows 1 to 4 give four texts.
std::vector<std::string> column(const TextGrid& g, int c, int fromRow, int toRow) {
  std::vector<std::string> texts;
  for (int r = fromRow; r <= toRow; ++r) texts.emplace_back(g.cell(r, c));
  return texts;
}

struct PasteCase {
  const char* name;
  const char* text;
  int row, column;
  std::vector<std::tuple<int, int, std::string>> expected;  // row, column, text
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the bytes of the struct.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, WritesFieldsIntoCellsFromTheCurrentCell) {
  TextGrid g = outlineGrid();
  // This cell lies just right of the two-by-two block pasted at (3, 1), so it shows whether a
  // paste touches more than its own fields. It is also the target of the paste that holds only
  // blanks.
  g.set(4, 3, "kept");
  pasteText(g, GetParam().row, GetParam().column, GetParam().text);
  for (const auto& [r, c, text] : GetParam().expected) EXPECT_EQ(g.cell(r, c), text) << "row " << r << " column " << c;
}

// A field's target is the start cell plus its line and tab offsets. In the last case, pasted at
// (11, 6), "a" and "b" take columns 6 and 7, "c" would need column 8 and "d" row 12, so both are
// dropped; the caption at (0, 7) must not change either.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paste,
    testing::Values(
        PasteCase{"BlockWithCrLf", "1\t2\r\n3\t4\r\n", 3, 1, {{3, 1, "1"}, {3, 2, "2"}, {4, 1, "3"}, {4, 2, "4"}, {4, 3, "kept"}, {5, 1, ""}}},
        PasteCase{"EmptyMiddleField", "5\t\t7", 1, 1, {{1, 1, "5"}, {1, 2, ""}, {1, 3, "7"}}},
        PasteCase{"NoFinalLineBreakKeepsLastCharacter", "12\r\n34", 1, 1, {{1, 1, "12"}, {2, 1, "34"}}},
        PasteCase{"LfAndCrAloneBreakLines", "1\n2\r3", 2, 2, {{2, 2, "1"}, {3, 2, "2"}, {4, 2, "3"}}},
        PasteCase{"CrLfIsOneBreak", "1\r\n\r\n2", 1, 1, {{1, 1, "1"}, {2, 1, ""}, {3, 1, "2"}}},
        PasteCase{"BlanksOnlyChangeNothing", " \r\n\t ", 4, 3, {{4, 3, "kept"}}},
        PasteCase{"FieldsPastTheGridAreDropped", "a\tb\tc\r\nd", 11, 6, {{11, 6, "a"}, {11, 7, "b"}, {0, 7, "Notes"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Paste, DropsFieldsBeyondTheLastRowWithoutGrowingTheGrid) {
  TextGrid g = outlineGrid(3);
  // The paste starts on the last row, 2, so only the first of the three lines has a row to go to.
  // Growing must be asked for with a further argument, which is left out here.
  pasteText(g, 2, 1, "1\r\n2\r\n3\r\n");
  EXPECT_EQ(g.rows(), 3);
  EXPECT_EQ(g.cell(2, 1), "1");
}

TEST(Paste, AnOutlineGridGrowsByTheRowsPastedBelowItsLastOne) {
  TextGrid g = outlineGrid(3);
  // Three lines from row 2 need rows 2 to 4, hence five rows with the captions. The added rows
  // must get their numbers in column 0 too, and "a" would land in column 8, which does not exist.
  pasteText(g, 2, 7, "1\ta\r\n2\r\n3\r\n", true);
  EXPECT_EQ(g.rows(), 5) << "rows 3 and 4 added; the final line break adds none";
  EXPECT_EQ(column(g, 0, 1, 4), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(column(g, 7, 2, 4), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(g.columns(), 8) << "fields past the last column are still dropped";
}

TEST(Copy, ResultTableStopsAtTheFirstRowWithoutColumnZero) {
  TextGrid g(5, 2);
  g.setRow(0, {"A", "B"});
  g.setRow(1, {"1", "x"});
  g.setRow(2, {"", "y"});
  g.setRow(3, {"3", "z"});
  // Each field is followed by a tab, the last one too, before the line break. Row 3 has a text in
  // column 0 but stays out, because the empty one in row 2 has already ended the table.
  EXPECT_EQ(tableText(g, 0), "A\tB\t\r\n1\tx\t\r\n");
}

TEST(Copy, AllDataAndLengthWidth) {
  TextGrid g = outlineGrid(4);
  g.setRow(1, {"1", "2.5", "1.5", "", "", "", "", "n"});
  // The second argument names the column whose first empty cell ends the table. Row 2 has its
  // number in column 0 but no length, so with column 1 the copy ends after row 1. Unlike this
  // text, the one of lengths and widths has no tab at the end of a line, and without lengths it is
  // the caption line alone.
  EXPECT_EQ(tableText(g, 1), "\tLength\tWidth\tArea\tAngle\tX-centre\tY-centre\tNotes\t\r\n1\t2.5\t1.5\t\t\t\t\tn\t\r\n");
  EXPECT_EQ(lengthWidthText(g), "Length\tWidth\r\n2.5\t1.5\r\n");
  EXPECT_EQ(lengthWidthText(outlineGrid()), "Length\tWidth\r\n");
}

// No empty length ends the scan here, so it has to stop at the row count. An empty width still
// keeps its tab, so that the columns stay aligned.
TEST(Copy, AFullGridEndsAtItsLastRow) {
  TextGrid g = outlineGrid(3);
  g.set(1, 1, "1");
  g.set(2, 1, "2");
  EXPECT_EQ(lengthWidthText(g), "Length\tWidth\r\n1\t\r\n2\t\r\n");
}

// Rows: Length, Width, Angle, X, Notes.
TextGrid sortFixture() {
  // Rows 2 and 4 share the length 1.5, which makes the stability of a sort visible, and rows 1 and
  // 3 have no angle, which shows where empty keys go.
  TextGrid g = outlineGrid();
  g.setRow(1, {"1", "3", "1", "", "", "10", "1", "c"});
  g.setRow(2, {"2", "1.5", "0.5", "", "0", "20", "2", "a"});
  g.setRow(3, {"3", "2", "2", "", "", "5", "3", "b"});
  g.setRow(4, {"4", "1.5", "0.7", "", "90", "7", "4", "d"});
  g.set(3, 3, "9");  // an area below row 1: the column counts as absent
  return g;
}

TEST(Sort, ByLengthIsStableAndMovesWholeRows) {
  TextGrid g = sortFixture();
  ASSERT_TRUE(sortOutlineRows(g, 1, '.').ok());
  EXPECT_EQ(column(g, 1, 1, 4), (std::vector<std::string>{"1.5", "1.5", "2", "3"}));
  EXPECT_EQ(column(g, 0, 1, 4), (std::vector<std::string>{"2", "4", "3", "1"}));
  EXPECT_EQ(column(g, 7, 1, 4), (std::vector<std::string>{"a", "d", "b", "c"}));
  // The absent Area column is left as it was, row by row.
  EXPECT_EQ(column(g, 3, 1, 4), (std::vector<std::string>{"", "", "9", ""}));
}

// An empty angle is not the same as 0: rows 1 and 3 come before the row with angle 0, in the order
// they had, and their cells are written back empty, not as a number.
TEST(Sort, ByAngleWritesRowsWithoutAngleFirstAndEmpty) {
  TextGrid g = sortFixture();
  ASSERT_TRUE(sortOutlineRows(g, 4, '.').ok());
  EXPECT_EQ(column(g, 4, 1, 4), (std::vector<std::string>{"", "", "0", "90"}));
  EXPECT_EQ(column(g, 7, 1, 4), (std::vector<std::string>{"c", "b", "a", "d"}));
}

TEST(Sort, NotesTitleSortsByLengthAndRowNumbersRestoreTheOrder) {
  TextGrid g = sortFixture();
  TextGrid original = g;
  ASSERT_TRUE(sortOutlineRows(g, 7, '.').ok());
  EXPECT_EQ(column(g, 1, 1, 4), (std::vector<std::string>{"1.5", "1.5", "2", "3"}));
  // The first sort leaves the row numbers as 2, 4, 3, 1, and sorting by them undoes it. The
  // comparison of whole grids works because the fixture's numbers are already in the form in which
  // a sort writes them back.
  ASSERT_TRUE(sortOutlineRows(g, 0, '.').ok());
  EXPECT_EQ(g, original);
}

// A sort writes numbers back from their values and does not carry the texts along: "3,14159265"
// loses its digits after the sixth and "2,0" becomes "2", although Width is not the sort key.
TEST(Sort, WritesGeneralWithSixDigitsInTheLocaleSeparator) {
  TextGrid g = outlineGrid();
  g.setRow(1, {"1", "3,14159265", "2,0"});
  g.setRow(2, {"2", "0,5", "1"});
  ASSERT_TRUE(sortOutlineRows(g, 1, ',').ok());
  EXPECT_EQ(column(g, 1, 1, 2), (std::vector<std::string>{"0,5", "3,14159"}));
  EXPECT_EQ(column(g, 2, 1, 2), (std::vector<std::string>{"1", "2"}));
}

// The key column, Length, is readable throughout; the bad cell is in Width. The columns that are
// present must therefore all be read before the first cell is written, or the grid would be left
// half sorted.
TEST(Sort, ANonNumberStopsWithTheReaderErrorAndLeavesTheGrid) {
  TextGrid g = sortFixture();
  g.set(3, 2, "");  // an empty Width in a present column
  TextGrid before = g;
  const core::Status sorted = sortOutlineRows(g, 1, '.');
  ASSERT_FALSE(sorted.ok());
  EXPECT_EQ(sorted.message(), "'' is not a valid floating point value");
  EXPECT_EQ(g, before);
}

TEST(DeleteRows, RemovesTheSelectionAndKeepsTheCaptions) {
  TextGrid g = outlineGrid();
  for (int r = 1; r < 12; ++r) g.set(r, 1, std::to_string(r * 10));
  ScriptedHost host;
  WindowState w;
  Workbench c(w, host);
  int current = 9;
  // Rows 5 to 7 go, so the old row 8 with "80" moves up to row 5, and the current row, passed by
  // reference, moves from 9 to the start of the gap.
  c.grids().deleteRows(g, 5, 7, current);
  EXPECT_EQ(g.rows(), 9);
  EXPECT_EQ(current, 5);
  EXPECT_EQ(column(g, 1, 4, 5), (std::vector<std::string>{"40", "80"}));
  // The range holds nothing but the caption row, which has to survive.
  deleteRows(g, 0, 0);
  EXPECT_EQ(g.cell(0, 1), "Length");
}

// The result is 3 both when row 3 is the first gap and when the grid is full, so a caller cannot
// tell from the number alone that the row is free.
TEST(FirstRowWithoutLength, StopsAtTheGapOrTheLastRow) {
  TextGrid g = outlineGrid(4);
  EXPECT_EQ(firstRowWithoutLength(g), 1);
  g.set(1, 1, "1");
  g.set(2, 1, "2");
  EXPECT_EQ(firstRowWithoutLength(g), 3);
  g.set(3, 1, "3");
  EXPECT_EQ(firstRowWithoutLength(g), 3);
}

TEST(GridCommands, ClipboardAndClearGoThroughTheController) {
  ScriptedHost host;
  WindowState w;
  Workbench c(w, host);
  host.clipboard = "1\t2\r\n3\t4";
  c.grids().paste(w.sample.outlines1, 1, 1);
  EXPECT_EQ(w.sample.outlines1.cell(2, 2), "4");
  EXPECT_FALSE(w.modified) << "commands do not mark the sample changed";
  c.grids().copyLengthsAndWidths(w.sample.outlines1);
  EXPECT_EQ(host.clipboard, "Length\tWidth\r\n1\t2\r\n3\t4\r\n");
  // Clearing an outline grid spares column 0 with the row numbers, while in the one-column custom
  // grid below column 0 holds the data and is emptied. The captions stay in both.
  c.grids().clearGrid(w.sample.outlines1, w.input.outlines1Row);
  EXPECT_TRUE(w.sample.outlines1.empty(1, 1));
  EXPECT_EQ(w.sample.outlines1.cell(1, 0), "1");
  EXPECT_EQ(w.sample.outlines1.cell(0, 1), "Length");

  // The one-column custom grid copies its own column.
  w.sample.customLimits.set(1, 0, "10");
  w.sample.customLimits.set(2, 0, "5");
  c.grids().copyAllData(w.sample.customLimits);
  EXPECT_EQ(host.clipboard, "Max size\t\r\n10\t\r\n5\t\r\n");
  c.grids().clearGrid(w.sample.customLimits, w.input.customLimitsRow);
  EXPECT_TRUE(w.sample.customLimits.empty(1, 0));
  EXPECT_EQ(w.sample.customLimits.cell(0, 0), "Max size");
}

TEST(GridCommands, LoadLastSizeIntervals) {
  ScriptedHost host;
  WindowState w;
  WindowSession session(w, host);
  GridCommands grids(session);
  grids.loadLastSizeIntervals();
  EXPECT_TRUE(w.sample.customLimits.empty(1, 0)) << "empty before the first calculation";
  // The texts count from 0 and the grid's data from row 1, so text 0 goes to row 1 and text 49 to
  // row 50.
  session.calc.lastLimitTexts[0] = "12.6";
  session.calc.lastLimitTexts[49] = "0.01";
  grids.loadLastSizeIntervals();
  EXPECT_EQ(w.sample.customLimits.cell(1, 0), "12.6");
  EXPECT_EQ(w.sample.customLimits.cell(50, 0), "0.01");
}

}  // namespace
}  // namespace app
