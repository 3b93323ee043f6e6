// Names the window derives for the user: the graph file "Save Graph..." suggests and the
// length unit shown beside sizes.
#include <gtest/gtest.h>

#include "app/graph_file_name.hpp"
#include "app/length_unit.hpp"
#include "files/paths.hpp"

namespace app {
namespace {

TEST(GraphFileName, IsTheSamplesNameAndTheChartsInTheSamplesFolder) {
  EXPECT_EQ(suggestedGraphPath("/home/ann/rocks/basalt 2.csd", "classic-csd", ".pdf"),
            "/home/ann/rocks/basalt 2-classic-csd.pdf");
  EXPECT_EQ(suggestedGraphPath("/data/old.sample.txt", "rose", ".svg"), "/data/old.sample-rose.svg");
  EXPECT_EQ(suggestedGraphPath("", "histogram", ".png"), files::currentFolder() + "/histogram.png");
}

TEST(LengthUnit, ComesFromTheNotesOrIsCalledLengthUnit) {
  struct Case {
    std::vector<std::string> notes;
    std::string unit;
  };
  const Case cases[] = {
      {{}, "length unit"},
      {{"Plagioclase laths", "measured in the field"}, "length unit"},
      {{"Imported from a.csv (20 outlines): lengths in mm"}, "mm"},
      {{"Imported from a.csv (20 outlines): 1 px = 1.24 \u00B5m; lengths in \u00B5m", "Columns: Length = Major"},
       "\u00B5m"},
      {{"Imported from a.csv (3 outlines): lengths in px, converted to mm; X-centre + 5 mm, beside the section before"},
       "mm"},
      {{"lengths in cm.", "Imported from b.csv (3 outlines): lengths in \u00B5m"}, "\u00B5m"},
      {{"lengths in "}, "length unit"},
  };
  for (const Case& c : cases) EXPECT_EQ(lengthUnitOf(c.notes), c.unit) << (c.notes.empty() ? "" : c.notes.back());
}

}  // namespace
}  // namespace app
