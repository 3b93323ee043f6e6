// The study in the help's "A whole study on the command line", run as a user runs it: three
// ImageJ tables of sections of a synthetic rock of known CSD, each at its own pixel size, to
// a sample, its shape, its CSD and its figure, with nothing written by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/random_source.hpp"
#include "core/synthetic_rock.hpp"
#include "figure_files.hpp"

namespace {

using ::testing::HasSubstr;

const std::string Help = std::string(GRANOSTEREO_EXAMPLES) + "/../help/Granostereolab.html";
constexpr double CharacteristicLength = 0.04;  // mm

// The script as the help shows it, its entities decoded.
std::string studyScript() {
  std::ifstream file(Help);
  std::stringstream text;
  text << file.rdbuf();
  const std::string html = text.str();
  const std::string start = "<pre id=\"study-script\">\n";
  const size_t from = html.find(start);
  if (from == std::string::npos) return {};
  std::string script = html.substr(from + start.size(), html.find("</pre>", from) - from - start.size());
  for (auto [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&micro;", "\u00B5"}, {"&amp;", "&"}})
    for (size_t at; (at = script.find(entity)) != std::string::npos;)
      script.replace(at, std::string(entity).size(), character);
  return script;
}

// The sections of a rock of ellipsoids 1 : 2 : 3 as ImageJ's Fit ellipse and Centroid give
// them, in pixels of the given size over a square image, without the outlines under 2 px
// across.
void writeSection(const std::string& path, double micrometresPerPixel, int pixels, uint32_t seed) {
  core::SyntheticRockSpec rock;
  rock.form = core::CrystalForm::Ellipsoid;
  rock.S = 1;
  rock.I = 2;
  rock.L = 3;
  rock.characteristicLength = CharacteristicLength;
  rock.minimumSize = 0.002;
  rock.numberPerVolume = 8000;
  const double p = micrometresPerPixel / 1000;
  rock.side = pixels * p;
  core::RandomSource random(seed);
  std::ofstream out(path);
  out.precision(6);
  out << " ,Area,X,Y,Major,Minor,Angle\n";
  int row = 0;
  for (const core::SyntheticSection& s : core::generateSyntheticRock(rock, random).sections) {
    const core::OutlineMeasures& o = s.outline;
    if (o.ellipseMinor / p < 2) continue;
    out << ++row << ',' << o.area / (p * p) << ',' << o.x / p << ',' << o.y / p << ',' << o.ellipseMajor / p << ','
        << o.ellipseMinor / p << ',' << o.angle << '\n';
  }
}

}  // namespace

TEST(StudyScript, RunsAsTheHelpShowsItAndSaysWhatTheHelpSays) {
  const std::string script = studyScript();
  ASSERT_THAT(script, HasSubstr("granostereo import section1.csv"));
  QTemporaryDir folder;
  const std::string in = folder.path().toStdString() + "/";
  writeSection(in + "section1.csv", 0.52, 2048, 40);
  writeSection(in + "section2.csv", 0.52, 2048, 41);
  writeSection(in + "section3.csv", 1.04, 1024, 42);
  {
    std::ofstream run(in + "study.sh");
    run << "set -e\ncd '" << in << "'\ngranostereo() { '" << GRANOSTEREO_PROGRAM << "' \"$@\"; }\n" << script;
  }
  const std::string out = test::outputOf("bash '" + in + "study.sh' 2>&1; echo \"exit $?\"");
  ASSERT_THAT(out, HasSubstr("exit 0")) << out;

  // What the help quotes of the shape estimate is what it says.
  const size_t quoted = script.find("#   Best shape");
  ASSERT_NE(quoted, std::string::npos);
  const std::string shapeLine = script.substr(quoted + 4, script.find('\n', quoted) - quoted - 4);
  EXPECT_THAT(out, HasSubstr(shapeLine));
  EXPECT_THAT(out, HasSubstr("Wrote basalt.csd: 758 outlines from 3 tables"));
  EXPECT_THAT(out, HasSubstr("Intervals 10 and 11 lie below the resolution floor, 0.0062"));
  EXPECT_THAT(out, HasSubstr("Wrote basalt.pdf"));
  EXPECT_THAT(test::pdfText(in + "basalt.pdf"), HasSubstr("basalt (full-kernel correction)"));

  // The CSD the script calculated holds the rock's characteristic length within three of
  // the regression's standard errors.
  std::ifstream regression(in + "results/basalt-regression.csv");
  ASSERT_TRUE(regression.good());
  const std::string sample = in + "basalt.csd";
  const std::string json =
      test::outputOf("'" + std::string(GRANOSTEREO_PROGRAM) + "' calc '" + sample +
                     "' --shape 1:2:3 --roundness 10 --method full-kernel --json --seed 1 2>/dev/null");
  const nlohmann::json r = nlohmann::json::parse(json);
  const double slope = r["regression"]["slope"], error = r["regression"]["slopeError"];
  EXPECT_NEAR(-1 / slope, CharacteristicLength, 3 * error / (slope * slope));
  EXPECT_EQ(r["input"]["resolutionFloor"], 0.00624);
}
