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

// The window names the unit the notes give (read as the results export reads it), or
// "length unit".
TEST(LengthUnit, IsTheNotesUnitOrCalledLengthUnit) {
  EXPECT_EQ(lengthUnitText({}), "length unit");
  EXPECT_EQ(lengthUnitText({"Plagioclase laths", "measured in the field"}), "length unit");
  EXPECT_EQ(lengthUnitText({"Imported from a.csv (20 outlines): 1 px = 1.24 \u00B5m; lengths in \u00B5m"}), "\u00B5m");
}

}  // namespace
}  // namespace app
