// A measured area in doubt is a warning of the results, with its numbers: an area typed in
// square micrometres for a sample in millimetres calculates, but is never silent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "command_output.hpp"
#include "files/sample_fixtures.hpp"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// 300 ellipses spread over an image of 2000 x 1500 px.
std::string ellipses() {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> unit(0, 1);
  std::ostringstream table;
  table.precision(8);
  table << " ,Area,X,Y,Major,Minor,Angle\n";
  for (int r = 1; r <= 300; ++r) {
    const double a = 3 + 10 * -std::log(1 - unit(random)), b = a * (0.4 + 0.5 * unit(random));
    table << r << ',' << 3.14159265 * a * b << ',' << 20 + 1960 * unit(random) << ',' << 20 + 1460 * unit(random)
          << ',' << 2 * a << ',' << 2 * b << ',' << 180 * unit(random) << '\n';
  }
  return table.str();
}

std::vector<std::string> kinds(const nlohmann::json& result) {
  std::vector<std::string> k;
  for (const nlohmann::json& w : result["warnings"]) k.push_back(w["kind"]);
  return k;
}

}  // namespace

TEST(AreaWarnings, AnAreaInTheWrongUnitIsAWarningWithItsNumbers) {
  fixtures::TempFolder folder;
  fixtures::writeBytes(folder.file("Results.csv"), ellipses());
  auto calc = [&](const std::string& area) {
    const CommandOutput o = runGranostereo({"calc", folder.file("Results.csv"), "--json", "--seed", "1", "--pixel-size",
                                            "1", "--measured-area", area, "--shape", "1:1.5:2"});
    EXPECT_EQ(o.code, 0) << o.err;
    return o.objects().at(0);
  };
  // The image, 2 mm x 1.5 mm, is the area: no doubt.
  EXPECT_THAT(kinds(calc("3")), Not(testing::Contains("area_larger_than_positions")));

  // The same number typed in square micrometres: a million times too large.
  const nlohmann::json wrong = calc("3e6");
  ASSERT_THAT(kinds(wrong), testing::Contains("area_larger_than_positions"));
  const std::string text = wrong["warnings"][0]["text"];
  EXPECT_THAT(text, HasSubstr("The measured area of data set 1, 3E6, is "));
  EXPECT_THAT(text, HasSubstr("E6 times the area its outlines' positions span, 2.9"));
  EXPECT_THAT(wrong["messages"][0]["text"].get<std::string>(), HasSubstr("Measured area (3000000.00) is greater than"));

  // Far too small: the outlines cover more than all of it.
  const nlohmann::json small = calc("0.01");
  ASSERT_THAT(kinds(small), testing::Contains("area_fraction_above_100_percent"));
  for (const nlohmann::json& w : small["warnings"])
    if (w["kind"] == "area_fraction_above_100_percent")
      EXPECT_THAT(w["text"].get<std::string>(), HasSubstr("% of the measured area, which is impossible"));
}
