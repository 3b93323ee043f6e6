// The import step's fuzz check (fuzz/import_step.hpp) over its corpus, crash reproducers
// among them; and the check itself, which must see a number the calculations cannot take.
#include "fuzz/import_step.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/sample_fixtures.hpp"

namespace {

TEST(ImportStepFuzz, EveryCorpusInputImportsNumbersOrIsRefused) {
  const std::filesystem::path corpus = std::filesystem::path(GRANOSTEREO_FUZZ_CORPUS) / "import_step";
  int imported = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string bytes = fixtures::bytesOf(entry.path());
    EXPECT_TRUE(fuzz::importsNumbersOrRefuses(bytes)) << entry.path();
    std::vector<app::NamedTable> tables(1);
    // An input begins with the option bytes and the table is what follows. The view points into
    // bytes, which lives until the end of the pass; an input shorter than the option bytes would
    // make substr throw.
    const std::string_view table = std::string_view(bytes).substr(fuzz::ImportOptionBytes);
    ASSERT_TRUE(files::readResultTable(table, "t.csv", tables[0].table).ok()) << entry.path();
    const auto options = fuzz::importOptionsFrom(bytes.substr(0, fuzz::ImportOptionBytes), tables[0].table);
    imported += app::importOutlines(tables, options, std::nullopt, '.').ok();
  }
  // Refusing every input would also satisfy the check in the loop, so some inputs have to import
  // for the test to mean anything.
  EXPECT_GT(imported, 1) << "the corpus reaches past the checks of " << corpus;
}

TEST(ImportStepFuzz, TheCheckSeesWhatTheCalculationsCannotTake) {
  core::TextGrid grid(3, 8);
  // The empty text among the values shows that a missing optional number is accepted.
  grid.setRow(1, {"2", "1", "0.5", "", "3", "4"}, 1);
  EXPECT_TRUE(fuzz::holdsNumbersOnly(grid, 1, "100"));
  // INF and NAN can pass a floating point parser and 1E16 is an ordinary finite number, so a
  // successful parse alone is not enough.
  for (const char* cell : {"INF", "NAN", "1E16", "x"}) {
    core::TextGrid bad = grid;
    bad.set(1, files::AreaColumn, cell);
    EXPECT_FALSE(fuzz::holdsNumbersOnly(bad, 1, "100")) << cell;
  }
  EXPECT_FALSE(fuzz::holdsNumbersOnly(grid, 2, "100")) << "a row without its length";
  EXPECT_FALSE(fuzz::holdsNumbersOnly(grid, 1, "INF")) << "a measured area that is no number";
}

}  // namespace
