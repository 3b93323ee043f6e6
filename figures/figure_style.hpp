#pragma once
// The measures of a figure for print: its width on the page, the size of its text, and the
// pixels per inch of a PNG. The height follows from the width and the legend.
namespace figures {

struct FigureStyle {
  double widthMm = 85;  // one column of a journal page
  double fontPoints = 8;
  int dpi = 600;
};

}  // namespace figures
