// The CSD of a segmented image against the CSD of the exact sections it was drawn from: a
// synthetic rock of blocks 1 : 2 : 3 drawn by "synthesize --image" at 8 micrometres a pixel
// (the sample it writes holds the exact sections drawn), both calculated as a user would.
// With the counting frame the image's population densities agree with the exact ones
// within their counting errors, interval by interval, where the grains are 20 pixels long
// and more.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "command_output.hpp"
#include "files/sample_fixtures.hpp"

namespace {

struct IntervalDensity {
  double lnDensity, error, count;
};

// The intervals of a calculated sample by their upper limit (in µm, rounded).
std::map<long, IntervalDensity> densities(const CommandOutput& o) {
  std::map<long, IntervalDensity> result;
  const std::vector<nlohmann::json> objects = o.objects();
  if (o.code != 0 || objects.size() != 1) return result;
  for (const nlohmann::json& i : objects[0]["intervals"]) {
    if (!i["lnPopulationDensity"].is_number() || !i["lnPopulationDensityLow"].is_number()) continue;
    const double low = i["lnPopulationDensityLow"], high = i["lnPopulationDensityHigh"];
    result[std::lround(double(i["upper"]) * 1000)] = {i["lnPopulationDensity"], (high - low) / 2, i["countDataSet1"]};
  }
  return result;
}

TEST(ImageCsd, TheCountingFrameGivesTheExactSectionsCsdFromTheImage) {
  fixtures::TempFolder folder;
  const std::string exact = folder.file("exact.csd"), image = folder.file("section.tif");
  const CommandOutput drawn =
      runGranostereo({"synthesize", exact, "--shape", "1:2:3", "--outlines", "2500", "--characteristic-length", "0.3",
                      "--volume-percent", "10", "--seed", "21", "--image", image, "--pixel-size", "8"});
  ASSERT_EQ(drawn.code, 0) << drawn.err;
  const std::vector<std::string> how = {"--json", "--seed", "1", "--measurement", "box-length", "--shape", "1:2:3"};
  auto calc = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "calc");
    arguments.insert(arguments.end(), how.begin(), how.end());
    return runGranostereo(arguments);
  };
  const CommandOutput exactRun = calc({exact});
  const auto truth = densities(exactRun);
  ASSERT_FALSE(truth.empty()) << exactRun.err;
  for (const char* edge : {"frame", "drop", "keep"}) {
    const auto measured = densities(calc({image, "--measure", "rectangle", "--edge", edge}));
    ASSERT_FALSE(measured.empty()) << edge;
    int compared = 0;
    for (const auto& [upper, m] : measured) {
      const auto t = truth.find(upper);
      // Intervals of grains 20 px long and more (0.16 mm), counted well enough in both.
      if (t == truth.end() || upper < 250 || m.count < 25 || t->second.count < 25) continue;
      const double z = (m.lnDensity - t->second.lnDensity) / std::hypot(m.error, t->second.error);
      std::printf("%-5s interval to %4ld um: ln n %6.2f against %6.2f, %+.1f errors\n", edge, upper, m.lnDensity,
                  t->second.lnDensity, z);
      if (std::string(edge) == "frame") {
        EXPECT_LT(std::fabs(z), 3.5) << "the interval up to " << upper << " um";
      }
      ++compared;
    }
    EXPECT_GE(compared, 4) << edge;
  }
}

}  // namespace
