// The intervals calc and plot show: a range of mid sizes with --select, clicks with
// --toggle, and what the JSON calls selected.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/plot_command.hpp"
#include "command_output.hpp"

namespace {

using ::testing::HasSubstr;

const std::string Basalt = std::string(GRANOSTEREO_EXAMPLES) + "/basalt-plagioclase.csd";

// Runs with a fixed seed, so two results differ by the options in "more" alone. The exit code is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value.
nlohmann::json calc(std::vector<std::string> more) {
  std::vector<std::string> arguments = {"calc", Basalt, "--json", "--seed", "1"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  const CommandOutput o = runGranostereo(arguments);
  EXPECT_EQ(o.code, 0) << o.err;
  return o.objects().at(0);
}

}  // namespace

TEST(IntervalOptions, SelectShowsTheIntervalsWhoseMidSizeIsInTheRange) {
  // Each range stands beside the bounds it should mean: an open upper end is tested as 1e9, an
  // open lower end as 0. The first entry names the tuple type and the others take it over.
  for (auto [range, lowest, highest] : {std::tuple{"0.1:1", 0.1, 1.0}, {"0.3:", 0.3, 1e9}, {":0.2", 0.0, 0.2}}) {
    const nlohmann::json r = calc({"--select", range});
    int selected = 0;
    for (const nlohmann::json& interval : r["intervals"]) {
      const double mid = interval["mid"].get<double>();
      // Both ends belong to the range, and an interval without a positive number per volume is not
      // selected even if its mid size fits.
      const bool inside = mid >= lowest && mid <= highest && interval["numberPerVolume"].get<double>() > 0;
      EXPECT_EQ(interval["selected"].get<bool>(), inside) << range << " interval " << interval["index"];
      selected += inside;
    }
    // Without this, a range that selects nothing would pass the loop unnoticed.
    EXPECT_GT(selected, 0) << range;
    EXPECT_EQ(r["summary"]["intervalsSummed"], selected) << range;
  }
  // The same as clicking the boxes of the intervals outside the range.
  EXPECT_EQ(calc({"--select", "0.1:1"})["regression"], calc({"--toggle", "1,2,3,4,10,11"})["regression"]);

  // A well-formed range that meets no interval ends with 1, a malformed one with 2.
  const CommandOutput none = runGranostereo({"calc", Basalt, "--select", "100:200"});
  EXPECT_EQ(none.code, 1);
  EXPECT_THAT(none.err, HasSubstr("No interval with a population density has its mid size between 100 and 200"));
  // A single number, a reversed range, letters, and a negative size.
  for (const char* wrong : {"1", "2:1", "a:b", "-1:2"}) {
    const CommandOutput o = runGranostereo({"calc", Basalt, "--select", wrong});
    EXPECT_EQ(o.code, 2) << wrong;
    EXPECT_THAT(o.err, HasSubstr("--select is the smallest and the largest mid size")) << wrong;
  }
}

// Interval 12 is overcorrected: a tick on it takes no part in the results, and the JSON
// does not call it selected.
TEST(IntervalOptions, AnIntervalTheCorrectionEmptiedIsNeverSelectedInTheJson) {
  const nlohmann::json r = calc({"--toggle", "12"});
  // Intervals are numbered from 1 on the command line and from 0 in the JSON array, so interval 12
  // is at index 11.
  EXPECT_EQ(r["intervals"][11]["state"], "over");
  EXPECT_EQ(r["intervals"][11]["selected"], false);
  const nlohmann::json without = calc({})["summary"];
  for (const char* sum : {"intervalsSummed", "totalNumberPerVolume", "volumePercent"})
    EXPECT_EQ(r["summary"][sum], without[sum]) << sum;
}

TEST(IntervalOptions, PlotTakesTheSelectionAndNamesTheCorrectionAndTheFile) {
  cli::PlotOptions o;
  o.files = {Basalt};
  o.output = "figure.svg";
  o.seed = 1;
  o.intervals.select = "0.1:1";
  o.sample.method = core::CorrectionKind::FullKernel;
  std::vector<app::Figure> written;
  std::ostringstream out, err;
  // Stands in for the writer: it keeps a copy of the figure and returns true for success, so
  // "Wrote figure.svg" is printed though no file is made.
  const auto keep = [&](const app::Figure& figure, const std::string&) {
    written.push_back(figure);
    return true;
  };
  ASSERT_EQ(cli::plot(o, keep, out, err), cli::Completed) << err.str();
  EXPECT_EQ(out.str(), "Wrote figure.svg\n");
  ASSERT_EQ(written.size(), 1u);
  const app::FigureSeries& points = written[0].series.at(0);
  EXPECT_EQ(points.legend, "basalt-plagioclase (full-kernel correction)");
  int drawn = 0;
  // Gaps only break the drawn line and have no place in the range, so they are skipped; the count
  // afterwards makes sure that real points were checked.
  for (const auto& p : points.points.points)
    if (!p.isGap()) {
      EXPECT_GE(p.x, 0.1);
      EXPECT_LE(p.x, 1.0);
      ++drawn;
    }
  EXPECT_GT(drawn, 2);
}
