#include "core/grains/grain_selection.hpp"

#include <gtest/gtest.h>

#include "core/grains/grain_fixtures.hpp"

namespace {

using core::DropReason;
using core::EdgeRule;

// A 30 x 30 image: A, E and G whole (G the largest, 7 pixels wide), B and C cut by the
// left and bottom edges, D and F by the right and top edges.
core::MeasuredGrains edgeFixture() {
  core::LabelGrid grid = fixtures::emptyGrid(30, 30);
  fixtures::fill(grid, 5, 10, 8, 13, 1);    // A
  fixtures::fill(grid, 0, 12, 3, 15, 2);    // B
  fixtures::fill(grid, 10, 27, 13, 30, 3);  // C
  fixtures::fill(grid, 26, 10, 30, 13, 4);  // D
  fixtures::fill(grid, 15, 15, 20, 17, 5);  // E
  fixtures::fill(grid, 12, 0, 15, 2, 6);    // F
  fixtures::fill(grid, 20, 8, 27, 10, 7);   // G
  return core::measureLabels(grid);
}

std::vector<DropReason> reasons(const core::SelectionChoices& choices, core::PixelRect* region = nullptr) {
  const auto s = core::selectGrains(edgeFixture(), choices);
  EXPECT_TRUE(s.ok()) << s.status().message();
  if (!s.ok()) return {};
  if (region) *region = s->measuredRegion;
  return s->reasons;
}

TEST(GrainSelection, EachEdgeRuleCountsItsGrainsOverItsArea) {
  const DropReason N = DropReason::None, X = DropReason::ExclusionLine, O = DropReason::OutsideFrame,
                   C = DropReason::CutByEdge, R = DropReason::OutsideRegion;
  struct Case {
    EdgeRule edge;
    std::optional<core::PixelRect> region;
    std::vector<DropReason> expected;  // A to G
    core::PixelRect measured;
  };
  const Case cases[] = {
      // The guard margin is G's width: the frame is [1, 23) x [7, 29).
      {EdgeRule::CountingFrame, std::nullopt, {N, X, X, O, N, O, N}, {1, 7, 23, 29}},
      {EdgeRule::DropEdgeGrains, std::nullopt, {N, C, C, C, N, C, N}, {0, 0, 30, 30}},
      {EdgeRule::KeepAll, std::nullopt, {N, N, N, N, N, N, N}, {0, 0, 30, 30}},
      // A frame drawn by hand: G crosses its left side.
      {EdgeRule::CountingFrame, core::PixelRect{6, 5, 25, 25}, {X, O, O, O, N, O, N}, {6, 5, 25, 25}},
      {EdgeRule::DropEdgeGrains, core::PixelRect{4, 4, 25, 25}, {N, C, C, C, N, C, C}, {4, 4, 25, 25}},
      {EdgeRule::KeepAll, core::PixelRect{4, 4, 24, 24}, {N, R, R, R, N, R, N}, {4, 4, 24, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << static_cast<int>(c.edge) << (c.region ? ", drawn" : ""));
    core::SelectionChoices choices;
    choices.edge = c.edge;
    choices.region = c.region;
    core::PixelRect measured;
    EXPECT_EQ(reasons(choices, &measured), c.expected);
    EXPECT_EQ(measured, c.measured);
  }
}

TEST(GrainSelection, SpecksAndTheHandDropOrRestoreGrains) {
  core::SelectionChoices choices;
  choices.edge = EdgeRule::KeepAll;
  choices.minimumPixels = 10;   // A, B and C have 9, F 6
  choices.byHand = {{7, false}, {2, true}};
  const auto s = core::selectGrains(edgeFixture(), choices);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s->reasons[0], DropReason::TooSmall);
  EXPECT_EQ(s->reasons[4], DropReason::None);  // E has 10
  EXPECT_EQ(s->reasons[6], DropReason::ByHand);
  EXPECT_EQ(s->reasons[1], DropReason::None);  // restored by hand
  EXPECT_EQ(s->counted, 3);                    // B, D and E, B and D cut by the edge
  EXPECT_EQ(s->dropped[static_cast<size_t>(DropReason::TooSmall)], 3);
  EXPECT_EQ(s->countedCutByEdge, 2);

  // A grain restored by hand counts whatever the rule says.
  choices = {};
  choices.byHand = {{2, true}};
  EXPECT_EQ(core::selectGrains(edgeFixture(), choices)->reasons[1], DropReason::None);
}

TEST(GrainSelection, RefusesAFrameThatTheGrainsLeaveNoRoomFor) {
  core::LabelGrid grid = fixtures::emptyGrid(10, 10);
  fixtures::fill(grid, 2, 0, 9, 9, 1);  // cut by the top edge, counted by any frame it leaves
  const auto grains = core::measureLabels(grid);
  EXPECT_FALSE(core::defaultCountingFrame(grains));
  const auto s = core::selectGrains(grains, {});
  ASSERT_FALSE(s.ok());
  EXPECT_NE(s.status().message().find("too large for a counting frame"), std::string::npos);

  core::SelectionChoices outside;
  outside.region = core::PixelRect{20, 20, 30, 30};
  EXPECT_EQ(core::selectGrains(grains, outside).status().message(), "The measured region lies outside the image");
}

}  // namespace
