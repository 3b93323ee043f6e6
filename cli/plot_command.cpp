/*
 * Calculates samples and hands their figure to a writer that the caller supplies. The options are
 * defined once for two callers, the subcommand and the separate drawing program. A run checks the
 * options, calculates the samples, builds the figure and writes it; a failure in any stage before
 * the last is reported on err and returns without calling the writer.
 */
#include "cli/plot_command.hpp"

#include <filesystem>
#include <map>

#include "app/figure_samples.hpp"
#include "cli/cli_host.hpp"
#include "cli/command_line.hpp"
#include "cli/sample_run.hpp"

namespace cli {

namespace {

const std::map<std::string, app::FigureKind> ChartNames = {
    {"classic", app::FigureKind::Classic}, {"lognormal", app::FigureKind::Lognormal},
    {"fractal", app::FigureKind::Fractal}, {"histogram", app::FigureKind::Histogram},
    {"shape", app::FigureKind::Shape},     {"rose", app::FigureKind::Rose}};

const CLI::Validator FigureFileName(
    [](std::string& path) -> std::string {
      // An empty text tells the parser that the name is valid. The comparison is case-sensitive:
      // "a.pdf" passes, "a.PDF" does not.
      const std::string ending = std::filesystem::path(path).extension().string();
      if (ending == ".pdf" || ending == ".svg" || ending == ".png") return {};
      return "The figure's file name must end in .pdf, .svg or .png: " + path;
    },
    "FIGURE.pdf|svg|png");

}  // namespace

void definePlotOptions(CLI::App& command, PlotOptions& o) {
  command.add_option("SAMPLE", o.files, "Sample files (.csd or legacy text), overlaid in this order")->required();
  command.add_option("-o,--output", o.output, "The figure to write: PDF, SVG or PNG, as its name ends")
      ->required()
      ->check(FigureFileName);
  // The callback keeps a reference to o, which must outlive the parse. at() would throw for an
  // unknown name, but IsMember checks against the same map first.
  command
      .add_option_function<std::string>(
          "--chart", [&o](const std::string& name) { o.chart = ChartNames.at(name); },
          "The chart to draw (default classic)")
      ->check(CLI::IsMember(ChartNames));
  command.add_option("--width-mm", o.widthMm, "Width of the figure in millimetres (default 85)")
      ->check(CLI::Range(20.0, 500.0));
  command.add_option("--font-size", o.fontSize, "Size of the text in points (default 8)")->check(CLI::Range(4.0, 36.0));
  command.add_option("--dpi", o.dpi, "Dots per inch of a PNG (default 600)")->check(CLI::Range(72, 2400));
  command.add_flag("--regression", o.regression, "Show the regression line of the classic plot with its values");
  command
      .add_option("--settings", o.settings, "Sample file whose shape, fabric, scale and corrections each sample takes")
      ->type_name("SAMPLE");
  addSampleOptions(command, o.sample);
  addIntervalOptions(command, o.intervals);
  command.add_option("--seed", o.seed, "Seed of the random numbers (default: the clock)");
}

CLI::App* addPlotCommand(CLI::App& app, PlotOptions& options) {
  CLI::App* command = app.add_subcommand("plot", "Draw a figure of one or more samples into a PDF, SVG or PNG file");
  definePlotOptions(*command, options);
  return command;
}

int plot(const PlotOptions& o, const FigureWriter& write, std::ostream& out, std::ostream& err) {
  const auto parameters = sampleParameters(o.sample);
  const auto intervals = intervalChoices(o.intervals);
  // Both are checked before they are dereferenced below; with two errors only the first, that of
  // the parameters, is shown.
  for (const core::Status& status : {parameters.status(), intervals.status()})
    if (!status.ok()) {
      err << status.message() << '\n';
      return Unusable;
    }
  const app::CalculationChoices choices{std::nullopt, o.settings, *parameters, *intervals};
  const app::CalculatedSamples calculated =
      app::calculateFigureSamples(o.files, choices, o.seed.value_or(clockTicks()),
                                  o.chart == app::FigureKind::Shape || o.chart == app::FigureKind::LengthAgainstRatio);
  // A figure without one of the samples asked for would pass for the whole comparison.
  if (calculated.worst != app::CalculationOutcome::Completed) {
    for (const std::string& problem : calculated.problems) err << problem << '\n';
    err << "No figure was written.\n";
    return exitCodeOf(calculated.worst);
  }
  // Only a warning: samples in different units are still drawn together.
  if (auto mismatch = app::unitMismatch(calculated.samples)) err << *mismatch << '\n';
  const app::Figure figure = app::figureOf(o.chart, calculated.samples, o.regression);
  // One sentence stands for one sample left out, so equal counts mean nothing remains to draw.
  // With three samples and two sentences the figure is still written; with three, the run stops
  // before touching the output file.
  const std::vector<std::string> leftOut = app::samplesLeftOut(figure, calculated.samples);
  for (const std::string& sentence : leftOut) err << sentence << '\n';
  if (leftOut.size() == calculated.samples.size()) {
    err << "No figure was written.\n";
    return Stopped;
  }
  if (!write(figure, o.output)) {
    err << "The figure could not be written to " << o.output << ".\n";
    return Unusable;
  }
  out << "Wrote " << o.output << '\n';
  return Completed;
}

}  // namespace cli
