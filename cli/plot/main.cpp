// granostereo_plot: the figures of "granostereo plot", drawn without a display.
#include <QApplication>
#include <QLoggingCategory>
#include <iostream>

#include "app/memory_tuning.hpp"
#include "cli/command_line.hpp"
#include "cli/plot_command.hpp"
#include "figures/figure_file.hpp"

int main(int argc, char** argv) {
  app::keepFreedMemoryForReuse();
  cli::PlotOptions options;
  CLI::App command{"Draw a figure of one or more samples into a PDF, SVG or PNG file", "granostereo plot"};
  cli::definePlotOptions(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return command.exit(e) == 0 ? cli::Completed : cli::Unusable;
  }
  // The same fonts and measures on every machine, with a display or without one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // What went wrong is said once, in the program's words; Qt's warnings on the way (a
  // missing runtime folder on a machine without a desktop session) would only bury it.
  QLoggingCategory::setFilterRules("*.warning=false");
  QApplication application(argc, argv);
  const figures::FigureStyle style{options.widthMm, options.fontSize, options.dpi};
  const cli::FigureWriter write = [&style](const app::Figure& figure, const std::string& path) {
    return figures::saveFigure(figure, style, QString::fromStdString(path));
  };
  return cli::plot(options, write, std::cout, std::cerr);
}
