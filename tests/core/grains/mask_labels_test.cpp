#include "core/grains/mask_labels.hpp"

#include <gtest/gtest.h>

#include "core/grains/grain_fixtures.hpp"
#include "core/grains/grain_measures.hpp"

namespace {

TEST(MaskLabels, GrainsTouchingAtACornerStayTwoAndAreNumberedFromTheTopLeft) {
  core::LabelGrid mask = fixtures::emptyGrid(8, 6);
  fixtures::fill(mask, 4, 0, 6, 2, 255);  // top right
  fixtures::fill(mask, 2, 2, 4, 4, 255);  // meets it at one corner
  fixtures::fill(mask, 0, 5, 8, 6, 255);
  fixtures::fill(mask, 6, 3, 8, 4, 9);  // another class: background here
  const core::LabelGrid labels = core::labelMask(mask, 255, std::nullopt);
  EXPECT_EQ(labels.at(4, 0), 1u);
  EXPECT_EQ(labels.at(3, 3), 2u);
  EXPECT_EQ(labels.at(7, 5), 3u);
  EXPECT_EQ(labels.at(6, 3), 0u);
  EXPECT_EQ(core::measureLabels(labels).grains.size(), 3u);
}

// Three classes as grain segmenters write them: the grains' interiors, a boundary class
// where they meet and around them, and background.
TEST(MaskLabels, TheBoundaryIsSharedOutToTheGrainsItSeparates) {
  constexpr uint32_t Background = 0, Grain = 1, Boundary = 2;
  core::LabelGrid mask = fixtures::emptyGrid(12, 6);
  fixtures::fill(mask, 0, 0, 12, 5, Boundary);
  fixtures::fill(mask, 1, 1, 5, 4, Grain);
  fixtures::fill(mask, 7, 1, 11, 4, Grain);
  fixtures::fill(mask, 0, 5, 12, 6, Background);
  mask.row(5)[11] = Boundary;  // beside the boundary, so reached through it
  const core::LabelGrid labels = core::labelMask(mask, Grain, Boundary);
  // The two boundary columns between the grains go one to each side.
  EXPECT_EQ(labels.at(5, 2), 1u);
  EXPECT_EQ(labels.at(6, 2), 2u);
  const auto m = core::measureLabels(labels);
  ASSERT_EQ(m.grains.size(), 2u);
  // Each grain takes the six columns on its side; the pixel below the boundary goes with it.
  EXPECT_EQ(m.grains[0].area, 30);
  EXPECT_EQ(m.grains[1].area, 31);

  // A boundary pixel that touches no grain through the boundary stays background.
  core::LabelGrid alone = fixtures::emptyGrid(5, 1);
  alone.row(0)[0] = Grain;
  alone.row(0)[3] = Boundary;
  EXPECT_EQ(core::labelMask(alone, Grain, Boundary).at(3, 0), 0u);
}

}  // namespace
