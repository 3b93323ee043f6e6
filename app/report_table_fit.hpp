#pragma once
// How the printed report's table fits its columns in the font the printer has: the
// largest size at which each text keeps a space's width from the next column, a title
// taking two lines where one is not enough.
#include <string>
#include <vector>

#include "app/printed_report.hpp"

namespace app {

struct TableFit {
  int pointSize = TablePointSize;
  std::vector<std::vector<std::string>> titleLines;  // one or two lines for each title, in order
};

// titles: the column titles; cells: every other text of the table; columnWidth: the room
// from one column to the next. At the smallest size a text too wide still gets its place.
TableFit fitReportTable(const std::vector<std::string>& titles, const std::vector<std::string>& cells, int columnWidth,
                        const TextWidth& textWidth);

}  // namespace app
