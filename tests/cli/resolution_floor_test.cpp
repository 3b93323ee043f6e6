// The resolution floor of a sample measured on images: written by the import from the pixel
// size, the automatic selection starting above it with a note, changeable on the command
// line, and a tick below it named as a doubt.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "command_output.hpp"
#include "ellipse_table.hpp"
#include "files/sample_fixtures.hpp"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ResolutionFloor : public ::testing::Test {
 protected:
  fixtures::TempFolder folder;
  std::string table = write("Results.csv", ellipseTable(300, 3));
  std::string sample = folder.file("s.csd");

  std::string write(const std::string& name, const std::string& bytes) {
    fixtures::writeBytes(folder.file(name), bytes);
    return folder.file(name);
  }
  CommandOutput import(const std::vector<std::string>& more) {
    std::vector<std::string> arguments = {"import", table, "-o", sample, "--image-size", "2000x1500", "--shape", "1:1:2"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return runGranostereo(arguments);
  }
  nlohmann::json calc(const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments = {"calc", sample, "--json", "--seed", "2"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const CommandOutput o = runGranostereo(arguments);
    EXPECT_EQ(o.code, 0) << o.err;
    return o.objects().at(0);
  }
};

std::vector<int> selected(const nlohmann::json& result) {
  std::vector<int> rows;
  for (const nlohmann::json& i : result["intervals"])
    if (i["selected"].get<bool>()) rows.push_back(i["index"]);
  return rows;
}

// The texts of the warnings of the floor, one a line.
std::string floorWarning(const nlohmann::json& result) {
  std::string texts;
  for (const nlohmann::json& w : result["warnings"])
    if (w["kind"] == "below_resolution_floor") texts += w["text"].get<std::string>() + "\n";
  return texts;
}

}  // namespace

TEST_F(ResolutionFloor, TheImportWritesItFromThePixelSize) {
  ASSERT_EQ(import({"--pixel-size", "2"}).code, 0);
  const std::string text = fixtures::bytesOf(sample);
  EXPECT_THAT(text, HasSubstr("<resolution_floor>0.012</resolution_floor>"));  // 6 px of 2 um
  EXPECT_THAT(text, HasSubstr("<li>Resolution floor: 0.012 mm, 6 px of equivalent circle diameter at 2 \u00B5m a "
                              "pixel; the automatic selection starts above it</li>"));
  EXPECT_EQ(calc()["input"]["resolutionFloor"], 0.012);

  ASSERT_EQ(import({"--pixel-size", "2", "--resolution-floor", "10px"}).code, 0);
  EXPECT_THAT(fixtures::bytesOf(sample), HasSubstr("<resolution_floor>0.02</resolution_floor>"));
  ASSERT_EQ(import({"--unit", "px"}).code, 0);
  EXPECT_THAT(fixtures::bytesOf(sample), HasSubstr("<resolution_floor>6</resolution_floor>")) << "in pixels";
  for (const std::vector<std::string>& without : {std::vector<std::string>{"--unit", "um"},
                                                  {"--pixel-size", "2", "--resolution-floor", "none"}}) {
    ASSERT_EQ(import(without).code, 0);
    EXPECT_THAT(fixtures::bytesOf(sample), Not(HasSubstr("resolution_floor"))) << without.back();
  }
}

TEST_F(ResolutionFloor, TheAutomaticSelectionStartsAboveItAndSaysSo) {
  ASSERT_EQ(import({"--pixel-size", "1", "--resolution-floor", "none"}).code, 0);
  const nlohmann::json all = calc();
  const std::vector<int> everyInterval = selected(all);
  ASSERT_GE(everyInterval.size(), 6u);
  EXPECT_EQ(floorWarning(all), "");

  // 20 um: the intervals whose lower limit lies below it are left to the user.
  const nlohmann::json floored = calc({"--resolution-floor", "0.02"});
  std::vector<int> above;
  for (const nlohmann::json& i : floored["intervals"]) {
    const int index = i["index"];
    const bool wasSelected = std::count(everyInterval.begin(), everyInterval.end(), index) > 0;
    // The JSON's limits are crystal sizes, L / I = 2 times the sections' sizes.
    if (wasSelected && i["lower"].get<double>() / 2 >= 0.02 * (1 - 1e-6)) above.push_back(index);
  }
  ASSERT_LT(above.size(), everyInterval.size());
  EXPECT_EQ(selected(floored), above);
  const int first = above.back() + 1, last = everyInterval.back();
  EXPECT_THAT(floorWarning(floored),
              HasSubstr("lie below the resolution floor, 0.0200: their sections are too few pixels across to be "
                        "measured, so the automatic selection starts above them. Tick them to use them."));
  EXPECT_THAT(floorWarning(floored), HasSubstr("Intervals " + std::to_string(first) + " to " + std::to_string(last)));
  EXPECT_EQ(floored["input"]["resolutionFloor"], 0.02);

  // A tick below it is used, and named as a doubt.
  const nlohmann::json ticked = calc({"--resolution-floor", "0.02", "--toggle", std::to_string(first)});
  EXPECT_THAT(floorWarning(ticked), HasSubstr("Interval " + std::to_string(first) + " ("));
  EXPECT_THAT(floorWarning(ticked), HasSubstr("is used although it lies below the resolution floor"));
  EXPECT_THAT(floorWarning(ticked), HasSubstr("Intervals " + std::to_string(first + 1)));

  // The same floor from the import, in pixels.
  ASSERT_EQ(import({"--pixel-size", "1", "--resolution-floor", "20px"}).code, 0);
  EXPECT_EQ(selected(calc()), above);
  // A sample file does not know its pixel size.
  const CommandOutput pixels = runGranostereo({"calc", sample, "--resolution-floor", "6px"});
  EXPECT_EQ(pixels.code, 2);
  EXPECT_THAT(pixels.err, HasSubstr("A resolution floor in pixels needs the pixel size"));
  EXPECT_EQ(runGranostereo({"calc", sample, "--resolution-floor", "0"}).code, 2);
}
