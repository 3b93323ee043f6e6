// The edge rules on synthetic truth: rocks of one crystal size drawn as label images and as
// masks of three classes, at pixel sizes that make the grains 8 to 500 pixels across. In
// each picture the grains a rule counts are set against the sections whose centres lie in
// the rule's area, size class by size class (the class of a grain is its exact section's):
// the counting frame's differences average out at every size; dropping the grains cut by
// the edge counts too few of the large ones, keeping them all too many.
#include <gtest/gtest.h>

#include <cmath>

#include "core/grains/grain_selection.hpp"
#include "core/grains/mask_labels.hpp"
#include "core/grains/section_picture.hpp"

namespace {

using core::EdgeRule;

constexpr EdgeRule Rules[] = {EdgeRule::CountingFrame, EdgeRule::DropEdgeGrains, EdgeRule::KeepAll};
// Classes of the exact sections' equivalent diameters, in pixels: [8, 24), [24, 72), ...
constexpr int Classes = 4;

// A mask of three classes splits a grain whose inside narrows to a pixel's corner (its
// pixels join across their sides only): below about 24 pixels across it holds pieces of
// grains (see the mask tests), so its classes start there.
int classOf(double diameterPixels, bool asMask) {
  const int c = static_cast<int>(std::floor(std::log(diameterPixels / 8) / std::log(3.0)));
  if (diameterPixels < 8 || (asMask && c < 1)) return -1;
  return std::min(Classes - 1, c);
}

// The differences (counted - centres in the area) of each picture, by rule and class.
struct Differences {
  std::vector<double> values[3][Classes];
  double centres[3][Classes] = {};

  double mean(int rule, int c) const {
    double sum = 0;
    for (double v : values[rule][c]) sum += v;
    return sum / double(values[rule][c].size());
  }
  // The standard error of the mean, from the pictures' own spread.
  double standardError(int rule, int c) const {
    const auto& v = values[rule][c];
    const double m = mean(rule, c);
    double squares = 0;
    for (double x : v) squares += (x - m) * (x - m);
    return std::sqrt(squares / double(v.size() - 1) / double(v.size()));
  }
  // The mean difference per centre: the relative bias.
  double bias(int rule, int c) const { return mean(rule, c) * double(values[rule][c].size()) / centres[rule][c]; }
};

bool inside(double x, double y, const core::PixelRect& r) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

Differences countPictures(double pixelsAcross, bool asMask, core::CrystalForm form, int cropPixels, int pictures) {
  Differences d;
  core::SyntheticRockSpec recipe;
  recipe.form = form;
  recipe.law = core::SizeLaw::OneSize;
  recipe.oneSize = 1;
  recipe.numberPerVolume = 0.5;
  const double pixelSize = 1 / pixelsAcross;
  recipe.side = cropPixels * pixelSize + 2;
  for (int p = 0; p < pictures; ++p) {
    core::RandomSource random(static_cast<uint32_t>(1000 * pixelsAcross + p));
    const core::SyntheticRock rock = core::generateSyntheticRock(recipe, random);
    const core::SectionPicture picture = core::drawSections(rock, pixelSize);
    const core::LabelGrid labels =
        asMask ? core::labelMask(core::threeClassMask(picture.labels, 1, 2), 1, 2) : picture.labels;
    const core::MeasuredGrains grains = core::measureLabels(labels);
    auto sectionOf = [&](uint32_t label) { return rock.sections[picture.sections[label - 1]]; };
    auto diameter = [&](const core::SyntheticSection& s) {
      return std::sqrt(4 * s.outline.area / 3.141592653589793) / pixelSize;
    };
    for (int rule = 0; rule < 3; ++rule) {
      core::SelectionChoices choices;
      choices.edge = Rules[rule];
      const auto selection = core::selectGrains(grains, choices);
      if (!selection.ok()) {
        ADD_FAILURE() << selection.status().message();
        return d;
      }
      if (rule == 0) {
        EXPECT_EQ(selection->countedCutByEdge, 0) << "the frame counted grains cut by the image's edge";
      }
      double counted[Classes] = {}, centres[Classes] = {};
      for (size_t g = 0; g < grains.grains.size(); ++g) {
        if (!selection->counts(g)) continue;
        const core::PixelRun& first = grains.runsOf(g).front();
        const int c = classOf(diameter(sectionOf(picture.labels.at(first.x0, first.y))), asMask);
        if (c >= 0) ++counted[c];
      }
      for (size_t k = 0; k < picture.sections.size(); ++k) {
        const core::SyntheticSection& s = rock.sections[picture.sections[k]];
        const double x = s.outline.x / pixelSize - picture.margin, y = s.outline.y / pixelSize - picture.margin;
        const int c = classOf(diameter(s), asMask);
        if (c >= 0 && inside(x, y, selection->measuredRegion)) ++centres[c];
      }
      for (int c = 0; c < Classes; ++c) {
        d.values[rule][c].push_back(counted[c] - centres[c]);
        d.centres[rule][c] += centres[c];
      }
    }
  }
  return d;
}

TEST(EdgeRuleTruth, TheCountingFrameIsUnbiasedAtEverySizeAndTheOthersAreNot) {
  struct Case {
    double pixelsAcross;
    bool asMask;
    core::CrystalForm form;
    int cropPixels, pictures;
  };
  const Case cases[] = {
      {20, false, core::CrystalForm::Ellipsoid, 1200, 6}, {20, true, core::CrystalForm::Block, 1200, 6},
      {90, true, core::CrystalForm::Ellipsoid, 800, 12},  {90, false, core::CrystalForm::Block, 800, 12},
      {300, false, core::CrystalForm::Block, 1200, 24},   {300, true, core::CrystalForm::Ellipsoid, 1200, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelsAcross << " pixels across, " << (c.asMask ? "mask" : "labels"));
    const Differences d = countPictures(c.pixelsAcross, c.asMask, c.form, c.cropPixels, c.pictures);
    for (int k = 0; k < Classes; ++k) {
      if (d.centres[0][k] < 30) continue;  // too few of this size at this scale to say anything
      SCOPED_TRACE(testing::Message() << "class " << k);
      EXPECT_NEAR(d.mean(0, k), 0, 4 * d.standardError(0, k) + 1e-9);
      std::printf("%4.0f px %-6s class %d: %6.0f centres, frame %+.3f (se %.3f), drop %+.3f, keep %+.3f\n",
                  c.pixelsAcross, c.asMask ? "mask" : "labels", k, d.centres[0][k], d.bias(0, k),
                  d.standardError(0, k) * double(d.values[0][k].size()) / d.centres[0][k], d.bias(1, k), d.bias(2, k));
    }
    if (c.pixelsAcross == 300) {
      // The largest grains, a quarter of the picture across: the other rules are far off.
      const int k = Classes - 1;
      EXPECT_LT(d.mean(1, k), -4 * d.standardError(1, k));
      EXPECT_GT(d.mean(2, k), 4 * d.standardError(2, k));
    }
  }
}

}  // namespace
