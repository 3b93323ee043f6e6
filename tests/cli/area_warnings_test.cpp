// A measured area in doubt is a warning of the results, with its numbers: an area typed in
// square micrometres for a sample in millimetres calculates, but is never silent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "command_output.hpp"
#include "ellipse_table.hpp"
#include "files/sample_fixtures.hpp"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;


std::vector<std::string> kinds(const nlohmann::json& result) {
  std::vector<std::string> k;
  for (const nlohmann::json& w : result["warnings"]) k.push_back(w["kind"]);
  return k;
}

}  // namespace

TEST(AreaWarnings, AnAreaInTheWrongUnitIsAWarningWithItsNumbers) {
  fixtures::TempFolder folder;
  fixtures::writeBytes(folder.file("Results.csv"), ellipseTable(300, 5));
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
