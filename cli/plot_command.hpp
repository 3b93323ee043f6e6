#pragma once
// "plot": a figure for a paper of one or more samples, as PDF, SVG or PNG. Drawing needs
// the Qt GUI libraries, which granostereo does without so that it runs where they are
// not installed: the program granostereo_plot beside it draws, with these same options.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/figure.hpp"
#include "cli/interval_options.hpp"
#include "cli/sample_options.hpp"

namespace cli {

struct PlotOptions {
  std::vector<std::string> files;
  std::string output;
  app::FigureKind chart = app::FigureKind::Classic;
  double widthMm = 85;
  double fontSize = 8;  // points
  int dpi = 600;        // of a PNG
  bool regression = false;
  SampleOptions sample;                 // in place of each file's
  IntervalOptions intervals;            // shown of each sample
  std::optional<std::string> settings;  // a sample whose shape, fabric, scale and corrections each file takes
  std::optional<uint32_t> seed;
};

// The options of "plot", on the granostereo subcommand and on granostereo_plot alike.
void definePlotOptions(CLI::App& command, PlotOptions& options);
CLI::App* addPlotCommand(CLI::App& app, PlotOptions& options);

// Writes the figure to the path; false when the file could not be written.
using FigureWriter = std::function<bool(const app::Figure& figure, const std::string& path)>;

// Calculates every file and, when all ran to their end, writes their figure, saying which
// samples it has nothing of and why. The exit code: that of calc for the samples, 1 when the
// chart has nothing of any sample to draw, 2 when the figure could not be written.
// The file written is named on out.
int plot(const PlotOptions& options, const FigureWriter& write, std::ostream& out, std::ostream& err);

}  // namespace cli
