#include "core/text_grid.hpp"

#include <gtest/gtest.h>

#include <functional>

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
      {"at", [](TextGrid& g) { g.at(7, 1) = "y"; }},
      {"rows far apart", [](TextGrid& g) { g.set(2, 1, "a"), g.set(199, 3, "b"); }},
      {"caption row", [](TextGrid& g) { g.setRow(0, {"n", "m"}); }},
      {"clear", [](TextGrid& g) { g.clear(1, 1); }},
      {"clear everything", [](TextGrid& g) { g.clear(0, 0); }},
      {"column", [](TextGrid& g) { g.clearColumn(0); }},
      {"row", [](TextGrid& g) { g.clearRow(3); }},
      {"deleted row", [](TextGrid& g) { g.deleteRow(2); }},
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

}  // namespace
