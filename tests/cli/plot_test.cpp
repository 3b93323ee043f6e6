/*
 * Runs the plot command in process and checks the figures it builds, the text it prints and its
 * exit code. Tests of cli::plot take their options from plotOf and pass the writer of a
 * FigureRecorder, so a figure lands in memory, where its legends can be read back. The last test
 * sends a whole argument list through cli::run instead, because it is about which check comes
 * first. Expected legends and messages depend on the sample files in the examples folder.
 */
#include "cli/plot_command.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/figure_legends.hpp"
#include "cli/command_line.hpp"

namespace {

using test::legends;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string Examples = GRANOSTEREO_EXAMPLES;

// Keeps the figures it is given instead of drawing them.
struct FigureRecorder {
  std::vector<std::pair<app::Figure, std::string>> written;
  // What the writer answers; false plays a failed write, though the figure is still recorded.
  bool writable = true;
  // The writer points back to this recorder, which must therefore outlive it.
  cli::FigureWriter writer() {
    return [this](const app::Figure& figure, const std::string& path) {
      written.emplace_back(figure, path);
      return writable;
    };
  }
};

cli::PlotOptions plotOf(std::vector<std::string> files) {
  cli::PlotOptions o;
  o.files = std::move(files);
  o.output = "figure.pdf";
  o.seed = 3;
  return o;
}

TEST(Plot, DrawsEverySampleInItsOrderWithTheRegressionWhenAsked) {
  cli::PlotOptions o = plotOf({Examples + "/granite-feldspar.csd", Examples + "/basalt-plagioclase.csd"});
  o.regression = true;
  FigureRecorder recorder;
  std::ostringstream out, err;
  EXPECT_EQ(cli::plot(o, recorder.writer(), out, err), cli::Completed);
  EXPECT_EQ(err.str(), "");
  ASSERT_EQ(recorder.written.size(), 1u);
  // These names refer into the recorder's vector. The next figure added may move its elements, so
  // the second one is read through written[1] and these are not used again.
  const auto& [figure, path] = recorder.written[0];
  EXPECT_EQ(path, "figure.pdf");
  EXPECT_EQ(figure.kind, app::FigureKind::Classic);
  // Each sample is followed by its own regression line. The character after "slope" is the Unicode
  // minus sign, not a hyphen.
  EXPECT_THAT(legends(figure), ElementsAre("granite-feldspar (standard correction)", StartsWith("slope \u2212"),
                                           "basalt-plagioclase (standard correction)", StartsWith("slope \u2212")));
  EXPECT_EQ(out.str(), "Wrote figure.pdf\n");

  o.chart = app::FigureKind::Lognormal;
  o.regression = false;
  EXPECT_EQ(cli::plot(o, recorder.writer(), out, err), cli::Completed);
  EXPECT_THAT(legends(recorder.written[1].first),
              ElementsAre("granite-feldspar (standard correction)", "basalt-plagioclase (standard correction)"));
}

TEST(Plot, WritesNoFigureUnlessEverySampleCalculated) {
  FigureRecorder recorder;
  std::ostringstream out, err;
  const std::string missing = Examples + "/none.csd";
  // The good sample comes first, so a figure written before all samples are calculated would be
  // caught.
  EXPECT_EQ(cli::plot(plotOf({Examples + "/basalt-plagioclase.csd", missing}), recorder.writer(), out, err), cli::Unusable);
  EXPECT_TRUE(recorder.written.empty());
  EXPECT_THAT(err.str(), HasSubstr(missing + ": "));
  EXPECT_THAT(err.str(), HasSubstr("No figure was written.\n"));
}

// Cut parallel to its foliation, every outline of the schist is as wide as it is long: no
// outline has a long axis, and its rose has nothing to draw.
TEST(Plot, NamesTheSamplesTheChartHasNothingOfAndWritesNoEmptyFigure) {
  const std::string schist = Examples + "/schist-mica-foliated.csd", granite = Examples + "/granite-feldspar.csd";
  const std::string leftOut =
      "schist-mica-foliated is not in the figure: Every outline of data set 1 is as wide as it is long: such an "
      "outline has no long axis, so it has no angle and there is no orientation to show.\n";
  FigureRecorder recorder;
  cli::PlotOptions o = plotOf({schist, granite});
  o.chart = app::FigureKind::Rose;
  std::ostringstream out, err;
  EXPECT_EQ(cli::plot(o, recorder.writer(), out, err), cli::Completed);
  EXPECT_EQ(err.str(), leftOut);
  ASSERT_EQ(recorder.written.size(), 1u);
  EXPECT_THAT(legends(recorder.written[0].first), ElementsAre("granite-feldspar"));

  // The recorder is kept from the first run, so a size still at 1 shows that this run wrote
  // nothing.
  o.files = {schist};
  err.str("");
  EXPECT_EQ(cli::plot(o, recorder.writer(), out, err), cli::Stopped);
  EXPECT_EQ(err.str(), leftOut + "No figure was written.\n");
  EXPECT_EQ(recorder.written.size(), 1u);
}

TEST(Plot, SaysWhenTheFigureCouldNotBeWritten) {
  FigureRecorder recorder;
  recorder.writable = false;
  std::ostringstream out, err;
  EXPECT_EQ(cli::plot(plotOf({Examples + "/basalt-plagioclase.csd"}), recorder.writer(), out, err), cli::Unusable);
  EXPECT_EQ(err.str(), "The figure could not be written to figure.pdf.\n");
}

// The pointers in argv point into the strings of arguments, so that vector must be complete before
// they are taken. err is replaced at each call.
int granostereo(std::vector<std::string> arguments, std::string& err) {
  arguments.insert(arguments.begin(), "granostereo");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  std::ostringstream out, errors;
  const int code = cli::run(static_cast<int>(argv.size()), argv.data(), out, errors);
  err = errors.str();
  return code;
}

TEST(Plot, RefusesWrongOptionsBeforeLookingForTheDrawingProgram) {
  const std::string sample = Examples + "/basalt-plagioclase.csd";
  std::string err;
  // The first case spells out its type, from which the type of the bare braces after it is
  // deduced.
  for (std::vector<std::string> usage : {std::vector<std::string>{"plot", sample},
                                         {"plot", "-o", "f.pdf"},
                                         {"plot", sample, "-o", "f.txt"},
                                         {"plot", sample, "-o", "f.pdf", "--chart", "pie"},
                                         {"plot", sample, "-o", "f.pdf", "--width-mm", "0"},
                                         {"plot", sample, "-o", "f.pdf", "--method", "other"},
                                         {"plot", sample, "-o", "f.pdf", "--shape", "1:2"}}) {
    EXPECT_EQ(granostereo(usage, err), cli::Unusable) << usage.back();
    // A failed start of the drawing program gives the same exit code, so only the message tells
    // which check came first.
    EXPECT_THAT(err, Not(HasSubstr("granostereo_plot"))) << usage.back();
  }
  // The test program has no drawing program beside it.
  EXPECT_EQ(granostereo({"plot", sample, "-o", "f.pdf"}, err), cli::Unusable);
  EXPECT_THAT(err, HasSubstr("granostereo_plot, which could not be started"));
}

}  // namespace
