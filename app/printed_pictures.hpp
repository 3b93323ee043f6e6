#pragma once
// The printed outline pictures of the "Distribution" page: one page per data set with
// positions, each with its title, the outlines and, with the proximity option on, the
// random equivalent circles beside them. Printer device units.
#include <optional>
#include <vector>

#include "app/printed_report.hpp"

namespace app {

struct PrintedPicturePage {
  // The window caption, two spaces and the picture's size label, centred at y = k in 12
  // points; on two lines, one below the other, when it is wider than the page.
  std::vector<PrintedText> title;
  OutlinePicture outlines;
  std::optional<CirclePicture> circles;
};

// The pictures of a page W units wide. The larger side of a data set's box spans 10 k
// (5 k with the proximity option on, the circles standing beside it), k = round(W * 0.08),
// whatever the size of the pictures on the screen. titleHeight: of a line at 12 points.
std::vector<PrintedPicturePage> layOutPicturePrint(const WindowState& w, const CalculationState& calc, int pageWidth,
                                                   const TitleWidth& titleWidth, int titleHeight);

}  // namespace app
