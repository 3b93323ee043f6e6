#pragma once
// The printed report of a sample as drawing instructions in printer device units: texts at
// their places, the picture of the crystal shape and the place of the chart of the active
// result page. Every input it prints is the one the results were made from, every size,
// area and density has its unit, and the totals, the regression and the warnings are
// those the window shows. The printer draws them as they stand.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/calculation_state.hpp"
#include "app/host.hpp"
#include "app/outline_views.hpp"
#include "app/window_state.hpp"

namespace app {

struct PrintedText {
  std::string text;
  int x = 0, y = 0;  // top-left corner
  bool italic = false;
  int pointSize = 8;
  int page = 0;  // numbered from 0
  bool operator==(const PrintedText&) const = default;
};

// The width of a text in the report font at 12 points, in device units.
using TitleWidth = std::function<int(const std::string&)>;
// The width of a text in the report font at the given size in points, in device units.
using TextWidth = std::function<int(const std::string& text, int pointSize)>;

// The size of the table's text when it fits its columns; smaller only when the printer's
// font is wider than the report's, and never below the smallest size.
inline constexpr int TablePointSize = 8;
inline constexpr int SmallestTablePointSize = 5;

struct ReportPage {
  int width = 0;       // W
  int height = 0;      // of the printable page
  int textHeight = 0;  // of "Ty" in the report font at 8 points
  TextWidth textWidth;
  std::string date, time;  // now, in the system's short date and long time forms
};

// Black outline on white; the corners are quarters of an ellipse of the given size.
struct RoundedRect {
  Rect rect;
  int cornerWidth = 0, cornerHeight = 0;
  bool operator==(const RoundedRect&) const = default;
};

struct PrintedReport {
  int m = 0;  // column unit, W div 13
  int h = 0;  // line unit; line n is at y = n * h
  std::vector<PrintedText> texts;
  std::vector<RoundedRect> shape;       // the crystal's faces L x I, L x S and I x S, on the first page
  std::optional<ResultPage> chartPage;  // the result page whose chart is printed, if it has one
  Rect chartRect;
};

// False, after the message "Calculate Population density before printing", while no
// calculation has run; when the form has changed since, the user is asked first.
bool readyToPrintReport(const CalculationState& calc, const WindowState& window, Host& host);

PrintedReport layOutReport(const WindowState& w, const CalculationState& calc, const ReportPage& page);

}  // namespace app
