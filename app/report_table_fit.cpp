/*
 * Picks one text size for the whole report table by trying sizes from the largest down. A size is
 * taken only when each cell fits on one line and each title on one or two, measured through the
 * caller's TextWidth.
 */
#include "app/report_table_fit.hpp"

#include <algorithm>
#include <optional>

namespace app {

namespace {

struct Measure {
  int columnWidth;
  const TextWidth& textWidth;
  int pointSize;

  // The added blank is the gap to the next column, so a text that just fills the column does not
  // fit.
  int width(const std::string& text) const { return textWidth(text + " ", pointSize); }
  bool fits(const std::string& text) const { return width(text) <= columnWidth; }

  // The title on one line, or broken at the blank that makes its longer line shortest.
  std::optional<std::vector<std::string>> titleLines(const std::string& title) const {
    if (fits(title)) return std::vector<std::string>{title};
    std::optional<std::vector<std::string>> best;
    int bestWidth = 0;
    for (size_t blank = title.find(' '); blank != std::string::npos; blank = title.find(' ', blank + 1)) {
      std::vector<std::string> lines{title.substr(0, blank), title.substr(blank + 1)};
      const int longer = std::max(width(lines[0]), width(lines[1]));
      // For "number per area" the breaks "number / per area" and "number per / area" are both
      // measured; on a tie the earlier one stays.
      if (longer <= columnWidth && (!best || longer < bestWidth)) {
        best = std::move(lines);
        bestWidth = longer;
      }
    }
    return best;
  }
};

}  // namespace

TableFit fitReportTable(const std::vector<std::string>& titles, const std::vector<std::string>& cells, int columnWidth,
                        const TextWidth& textWidth) {
  for (int size = TablePointSize; size >= SmallestTablePointSize; --size) {
    const Measure measure{columnWidth, textWidth, size};
    if (!std::all_of(cells.begin(), cells.end(), [&](const std::string& cell) { return measure.fits(cell); })) continue;
    TableFit fit{size, {}};
    for (const std::string& title : titles) {
      auto lines = measure.titleLines(title);
      // Stopping early leaves fewer entries than titles, which makes the check below reject this
      // size.
      if (!lines) break;
      fit.titleLines.push_back(std::move(*lines));
    }
    if (fit.titleLines.size() == titles.size()) return fit;
  }
  // No size fitted: titles stay unbroken at the smallest size and may run past their column.
  TableFit smallest{SmallestTablePointSize, {}};
  for (const std::string& title : titles) smallest.titleLines.push_back({title});
  return smallest;
}

}  // namespace app
