// Export results: the result JSON and its CSV files beside it, the sample's length unit
// named in their headers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/length_unit.hpp"
#include "app/scripted_host.hpp"
#include "calculation_fixture.hpp"
#include "app/workbench.hpp"
#include "files/sample_fixtures.hpp"

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each case pairs a sample's notes, in order, with the unit read from them; nullopt means that no
// note names one. The last note that names a unit decides, so "typed after" below an import does
// not hide it.
TEST(LengthUnit, IsTheUnitAnImportWroteIntoTheNotes) {
  struct Case {
    std::vector<std::string> notes;
    std::optional<std::string> unit;
  };
  // Where a note has both "lengths in" and "converted to", the second gives the unit: µm converted
  // to mm yields mm, and the text from the semicolon on is not part of it. A scale such as "1 px =
  // 1.2406 µm" ahead of the lengths does not disturb the reading.
  const Case cases[] = {
      {{"Imported from a.csv (12 outlines): lengths in mm"}, "mm"},
      {{"Imported from a.csv (12 outlines): lengths in \u00b5m, converted to mm; X-centre + 3 mm"}, "mm"},
      {{"Imported from a.csv (12 outlines): 1 px = 1.2406 \u00b5m; lengths in \u00b5m"}, "\u00b5m"},
      {{"Basalt from the 1998 flow", "no unit here"}, std::nullopt},
      {{}, std::nullopt},
      // A later import speaks for the sample as it now is.
      {{"lengths in mm", "Imported from de.csv (3 outlines): lengths in mm, converted to \u00b5m", "typed after"},
       "\u00b5m"},
      // "converted to" alone is the user's own words, not an import's.
      {{"slab converted to a thin section"}, std::nullopt},
      {{"lengths in"}, std::nullopt},
  };
  // The failure message shows the first note; the case without notes needs the empty text, since
  // indexing an empty vector is undefined.
  for (const Case& c : cases) EXPECT_EQ(app::lengthUnitOf(c.notes), c.unit) << (c.notes.empty() ? "" : c.notes[0]);
}

TEST(ResultExport, WritesTheJsonAndTheCsvFilesBesideIt) {
  fixtures::TempFolder folder;
  app::WindowState w;
  test::QuestionHost host;
  app::Workbench workbench(w, host);

  workbench.resultExport().exportResults();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "There are no results to export yet: press Calculate first.");
  EXPECT_TRUE(host.saveChoices.empty());

  host.openChoices.push_back(std::string(GRANOSTEREO_EXAMPLES) + "/granite-feldspar.csd");
  workbench.fixSeed(5);
  workbench.sampleFiles().openSample();
  // Added before calculate() so that mm belongs to the inputs of the calculation, which the export
  // reports.
  w.sample.notes.push_back("Imported from g.csv (400 outlines): lengths in mm");
  workbench.calculator().calculate();
  ASSERT_TRUE(workbench.calculation().calculationCompleted);
  // Cleared so that the count below covers the export's message alone.
  host.messages.clear();
  // The chosen name has no extension: "granite" becomes granite.json and the stem of the three CSV
  // names.
  host.saveChoices.push_back(folder.file("granite"));
  workbench.resultExport().exportResults();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "The results were exported to " + folder.path().string() +
                ":\ngranite.json\ngranite-intervals.csv\ngranite-summary.csv\ngranite-regression.csv");

  const nlohmann::json result = nlohmann::json::parse(fixtures::bytesOf(folder.file("granite.json")));
  EXPECT_EQ(result["schema"], "granostereo.result/1");
  // The sample keeps the name of the opened file, whatever name the export is given.
  EXPECT_EQ(result["input"]["sampleName"], "granite-feldspar");
  EXPECT_EQ(result["input"]["seed"], 5);
  EXPECT_EQ(result["input"]["lengthUnit"], "mm");
  EXPECT_THAT(fixtures::bytesOf(folder.file("granite-intervals.csv")),
              StartsWith("sample,interval,lower (mm),upper (mm),mid (mm),"));
  EXPECT_THAT(fixtures::bytesOf(folder.file("granite-summary.csv")), HasSubstr("\ngranite-feldspar,"));
  EXPECT_THAT(fixtures::bytesOf(folder.file("granite-regression.csv")), StartsWith("sample,slope (mm^-1),"));

  // After a change of the form the export says what changed; it goes only when the user
  // agrees, and with the inputs the results were made from.
  w.sample.dimensions.set(3, 1, "9");
  // With no calculate() after these two edits, the form (long axis 9, µm) now differs from the
  // results (2, mm).
  w.sample.notes.push_back("Imported from g.csv (400 outlines): lengths in \u00b5m");
  host.messages.clear();
  // An answer is the index of a button: 1 is Cancel, which must leave no file, and 0 further down
  // is Export.
  host.answers = {1};
  host.saveChoices.push_back(folder.file("changed"));
  workbench.resultExport().exportResults();
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_THAT(host.questions[0].text,
              StartsWith("Changed since the last Calculate: the crystal shape (1 : 1.5 : 2 \u2192 "
                         "1 : 1.5 : 9), the length unit (mm \u2192 \u00b5m)."));
  EXPECT_EQ(host.questions[0].buttons, (std::vector<std::string>{"Export", "Cancel"}));
  EXPECT_FALSE(std::filesystem::exists(folder.file("changed.json")));
  host.answers = {0};
  workbench.resultExport().exportResults();
  const nlohmann::json changed = nlohmann::json::parse(fixtures::bytesOf(folder.file("changed.json")));
  // Agreeing to export does not recalculate or take over the form's values: unit and long axis are
  // still those of the calculation.
  EXPECT_EQ(changed["input"]["lengthUnit"], "mm");
  EXPECT_EQ(changed["input"]["shape"]["long"], 2);
}
