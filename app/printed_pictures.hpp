#pragma once
// The printed outline pictures of the "Distribution" page: one page per data set with
// positions, each with its title, the outlines and, with the proximity option on, the
// random equivalent circles beside them. Printer device units.
#include <optional>
#include <vector>

#include "app/printed_report.hpp"

namespace app {

struct PrintedPicturePage {
  PrintedText title;  // 12 points
  OutlinePicture outlines;
  std::optional<CirclePicture> circles;
};

// The pictures of a page W units wide. The larger side of a data set's box spans 10 k
// (5 k with the proximity option on, the circles standing beside it), k = round(W * 0.08),
// whatever the size of the pictures on the screen.
std::vector<PrintedPicturePage> layOutPicturePrint(const WindowState& w, const CalculationState& calc, int pageWidth,
                                                   const TitleWidth& titleWidth);

}  // namespace app
