/*
 * Lays out the outline pictures for paper, measuring margins and offsets in k, a fixed share of
 * the page width. The title comes from captions already held in the window state, while the
 * drawing comes from the calculated distributions through outlinePicture and circlePicture.
 */
#include "app/printed_pictures.hpp"

#include <algorithm>

#include "core/number_text.hpp"

namespace app {

namespace {

int roundInt(double v) { return static_cast<int>(core::roundHalfEven(v)); }

}  // namespace

std::vector<PrintedPicturePage> layOutPicturePrint(const WindowState& w, const CalculationState& calc, int pageWidth,
                                                   const TitleWidth& titleWidth, int titleHeight) {
  // For a page 5000 wide, k is 400. A first box 44 wide with drawScale 10 then gives s = 90.9 and
  // a picture 4000 wide, which is 10 k. The second data set uses the same s, so both print at one
  // scale.
  const int k = roundInt(pageWidth * 0.08);
  // On the screen the pictures are 440 units scaled to their widget; printed, 440 units
  // are 10 k (or 5 k), so the picture fits the page whatever the window's size.
  const float s = static_cast<float>(k) * calc.distribution[0].drawScale * (w.results.calculateProximity ? 5.0f : 10.0f) / 440.0f;
  // The full scale is already in s, and a factor of 1 leaves the offset rectangle's edges where
  // they are.
  constexpr float pageBase = 1.0f;

  std::vector<PrintedPicturePage> pages;
  for (int d = 0; d < (w.results.outlineView2Visible ? 2 : 1); ++d) {
    const core::DataSetDistribution& data = calc.distribution[static_cast<size_t>(d)];
    const int width = roundInt((data.box.maxX - data.box.minX) * s);
    const int height = roundInt((data.box.maxY - data.box.minY) * s);
    const std::string& sizeLabel = (d == 0 ? w.results.sizeLabel1 : w.results.sizeLabel2).caption;
    std::vector<std::string> titleLines = {w.caption + "  " + sizeLabel};
    if (titleWidth(titleLines[0]) > pageWidth) titleLines = {w.caption, sizeLabel};
    PrintedPicturePage page{{}, outlinePicture(data, calc.sizeWindow, {k, 2 * k, k + width, 2 * k + height}, pageBase, s),
                            std::nullopt};
    for (size_t i = 0; i < titleLines.size(); ++i)
      page.title.push_back({titleLines[i], std::max(0, (pageWidth - titleWidth(titleLines[i])) / 2),
                            k + static_cast<int>(i) * titleHeight, false, 12, d});
    if (w.results.calculateProximity) {
      // With k = 400, a picture 5 k wide ends at 2400, so circles starting at 2600 leave a gap of
      // half a k.
      const int left = roundInt(6.5 * k);
      page.circles = circlePicture(data, {left, 2 * k, left + width, 2 * k + height}, pageBase, s);
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace app
