// "granostereo plot" run as a user runs it: the granostereo program starts the drawing
// program beside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "figure_files.hpp"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string Examples = GRANOSTEREO_EXAMPLES;

// code stays -1 when the command did not exit of its own accord. The order err, then out, is the
// order in which granostereo() fills the braces.
struct ProgramRun {
  int code = -1;
  std::string err, out;
};

// Runs the program through the shell with both streams sent to files in the folder, then reads the
// files back. The arguments go in unquoted and the shell splits them, so a path among them must
// hold no spaces. A later call with the same folder overwrites both files, but each ProgramRun
// keeps its own text.
ProgramRun granostereo(const std::string& arguments, const QTemporaryDir& folder) {
  const std::string errors = folder.filePath("err.txt").toStdString(), output = folder.filePath("out.txt").toStdString();
  const int status = std::system(
      (std::string(GRANOSTEREO_PROGRAM) + " " + arguments + " 2>'" + errors + "' >'" + output + "'").c_str());
  // std::system gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512, and
  // WEXITSTATUS takes the 2 out of it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::outputOf("cat '" + errors + "'"),
          test::outputOf("cat '" + output + "'")};
}

TEST(PlotProgram, WritesAPdfAndAnSvgWithOneSeriesPerSampleAtTheRequestedSize) {
  QTemporaryDir folder;
  const std::string samples = Examples + "/basalt-plagioclase.csd " + Examples + "/peridotite-olivine.csd";
  const std::string pdf = folder.filePath("two.pdf").toStdString(), svg = folder.filePath("two.svg").toStdString();
  const ProgramRun toPdf =
      granostereo("plot " + samples + " -o " + pdf + " --width-mm 120 --regression --seed 4", folder);
  ASSERT_EQ(toPdf.code, 0) << toPdf.err;
  // 120 mm at 25.4 mm to the inch and 72 points to the inch is 340.2 points.
  EXPECT_NEAR(test::pdfPage(pdf).widthPoints, 120 * 72 / 25.4, 1);
  const std::string text = test::pdfText(pdf);
  for (const char* words : {"basalt-plagioclase", "peridotite-olivine", "Size (length unit)", "Q = "})
    EXPECT_THAT(text, HasSubstr(words));

  const ProgramRun toSvg = granostereo("plot " + samples + " -o " + svg + " --font-size 9 --seed 4", folder);
  ASSERT_EQ(toSvg.code, 0) << toSvg.err;
  const test::SvgFigure figure = test::svgFigure(svg);
  ASSERT_TRUE(figure.parsed);
  // This run names no width, so 85 mm is what the program takes by itself.
  EXPECT_NEAR(figure.widthMm, 85, 0.3);
  // Each legend entry names the correction the sample's densities come from.
  for (const char* name : {"basalt-plagioclase (standard correction)", "peridotite-olivine (standard correction)"})
    EXPECT_EQ(std::count_if(figure.texts.begin(), figure.texts.end(), [&](auto& t) { return t.text == name; }), 1)
        << "one legend entry for " << name;
  EXPECT_EQ(toSvg.out, "Wrote " + svg + "\n");
  EXPECT_FALSE(figure.has("slope")) << "no regression unless asked";
  for (const test::SvgText& t : figure.texts) EXPECT_NEAR(t.points, 9, 0.1) << t.text;
}

TEST(PlotProgram, LeavesGranostereoFreeOfQtSoThatCalcRunsWithoutIt) {
  const std::string libraries = test::outputOf(std::string("ldd ") + GRANOSTEREO_PROGRAM);
  // Shows first that ldd gave a real list: an empty output would pass the check for Qt as well.
  ASSERT_THAT(libraries, HasSubstr("libc.so"));
  EXPECT_THAT(libraries, Not(HasSubstr("libQt"))) << libraries;
}

TEST(PlotProgram, TellsWhatStoppedItAndWritesNothing) {
  QTemporaryDir folder;
  const std::string pdf = folder.filePath("none.pdf").toStdString();
  const ProgramRun missing = granostereo("plot " + Examples + "/none.csd -o " + pdf, folder);
  EXPECT_EQ(missing.code, 2);
  // The reader's message about the file, then the program's conclusion, and no other line.
  EXPECT_THAT(missing.err, StartsWith(Examples + "/none.csd: I can't open the file"));
  // The newline in front makes the conclusion a line of its own.
  EXPECT_THAT(missing.err, EndsWith("\nNo figure was written.\n"));
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 2) << missing.err;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  // This sample exists, so what is refused here is the chart's name and not the file.
  EXPECT_EQ(granostereo("plot " + Examples + "/basalt-plagioclase.csd -o " + pdf + " --chart pie", folder).code, 2);
}

}  // namespace
