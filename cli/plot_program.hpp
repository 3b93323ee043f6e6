#pragma once
// The program that draws the figures of "plot", granostereo_plot: it links the Qt GUI
// libraries, and lies beside granostereo, which starts it and waits for it.
#include <ostream>
#include <string>
#include <vector>

namespace cli {

inline constexpr const char* PlotProgramName = "granostereo_plot";

// Runs the plot program beside the running program with the arguments, its output going
// where this program's goes. Its exit code; 2 when it could not be started.
int runPlotProgram(const std::vector<std::string>& arguments, std::ostream& err);

}  // namespace cli
