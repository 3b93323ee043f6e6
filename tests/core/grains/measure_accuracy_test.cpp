// How well the grains of a picture give the exact sections they were drawn from, against
// the number of pixels a grain has: synthetic ellipsoids 1 : 2 : 3 drawn as a label image at
// pixel sizes that make their sections 3 to 400 pixels across. Digitising moves each pixel
// along the outline by about half a pixel at random, so the errors shrink as the outline
// grows against the area: as one over the square root of the pixel count, or faster.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/grains/grain_measures.hpp"
#include "core/grains/section_picture.hpp"

namespace {

const double Pi = 3.141592653589793;

struct ErrorSums {
  int grains = 0, angled = 0;
  double area = 0, major = 0, minor = 0, angle = 0;  // sums of squared (relative) errors
};

double angleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 180.0);
  return std::min(d, 180 - d);
}

TEST(MeasureAccuracy, ErrorsShrinkWithThePixelCountAsDigitisingMakesThem) {
  const double lowerBounds[] = {10, 30, 100, 300, 1000, 3000, 10000};
  constexpr int Classes = 7;
  ErrorSums sums[Classes];
  core::SyntheticRockSpec recipe;
  recipe.form = core::CrystalForm::Ellipsoid;
  recipe.S = 1;
  recipe.I = 2;
  recipe.L = 3;
  recipe.law = core::SizeLaw::Exponential;
  recipe.characteristicLength = 1;
  recipe.minimumSize = 0.05;
  recipe.numberPerVolume = 1;
  recipe.side = 50;
  for (double pixelsPerUnit : {15.0, 40.0, 100.0}) {
    core::RandomSource random(static_cast<uint32_t>(pixelsPerUnit));
    const core::SyntheticRock rock = core::generateSyntheticRock(recipe, random);
    const core::SectionPicture picture = core::drawSections(rock, 1 / pixelsPerUnit);
    const core::MeasuredGrains grains = core::measureLabels(picture.labels);
    for (const core::GrainMeasures& g : grains.grains) {
      if (g.touchesEdge || g.pieces > 1) continue;
      const core::SyntheticSection& s = rock.sections[picture.sections[g.label - 1]];
      const double exactArea = s.outline.area * pixelsPerUnit * pixelsPerUnit;
      int c = Classes - 1;
      while (c >= 0 && exactArea < lowerBounds[c]) --c;
      if (c < 0) continue;
      ErrorSums& e = sums[c];
      ++e.grains;
      auto relative = [](double measured, double exact) { return (measured - exact) / exact; };
      e.area += std::pow(relative(double(g.area), exactArea), 2);
      e.major += std::pow(relative(g.major, 2 * s.shape.semiMajor * pixelsPerUnit), 2);
      e.minor += std::pow(relative(g.minor, 2 * s.shape.semiMinor * pixelsPerUnit), 2);
      if (s.shape.semiMajor > 1.5 * s.shape.semiMinor) {
        ++e.angled;
        e.angle += std::pow(angleBetween(g.angle, s.outline.angle), 2);
      }
    }
  }
  for (int c = 0; c < Classes; ++c) {
    const ErrorSums& e = sums[c];
    ASSERT_GT(e.grains, 30) << "too few grains of " << lowerBounds[c] << " pixels";
    const double n = lowerBounds[c];
    const double area = std::sqrt(e.area / e.grains), major = std::sqrt(e.major / e.grains),
                 minor = std::sqrt(e.minor / e.grains), angle = std::sqrt(e.angle / std::max(1, e.angled));
    std::printf("from %5.0f px: %5d grains, rms error of area %.4f, major %.4f, minor %.4f, angle %.2f deg\n", n,
                e.grains, area, major, minor, angle);
    // About 2 sqrt(pi n) pixels on the outline, each off by up to half a pixel: the area's
    // error is of the order sqrt(outline) / n, the axes' half that.
    const double bound = std::sqrt(2 * std::sqrt(Pi * n)) / n;
    EXPECT_LT(area, bound);
    EXPECT_LT(major, bound);
    EXPECT_LT(minor, 2 * bound);  // the short axis has fewer pixels across
    EXPECT_LT(angle, 180 / Pi * 2 * bound);
  }
}

}  // namespace
