// Export results: the result JSON and its CSV files beside it, the sample's length unit
// named in their headers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/length_unit.hpp"
#include "app/scripted_host.hpp"
#include "app/workbench.hpp"
#include "files/sample_fixtures.hpp"

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(LengthUnit, IsTheUnitAnImportWroteIntoTheNotes) {
  struct Case {
    std::vector<std::string> notes;
    std::optional<std::string> unit;
  };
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
  for (const Case& c : cases) EXPECT_EQ(app::lengthUnitOf(c.notes), c.unit) << (c.notes.empty() ? "" : c.notes[0]);
}

TEST(ResultExport, WritesTheJsonAndTheCsvFilesBesideIt) {
  fixtures::TempFolder folder;
  app::WindowState w;
  app::ScriptedHost host;
  app::Workbench workbench(w, host);

  workbench.resultExport().exportResults();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Calculate first: the results of the last calculation are exported");
  EXPECT_TRUE(host.saveChoices.empty());

  host.openChoices.push_back(std::string(GRANOSTEREO_EXAMPLES) + "/granite-feldspar.csd");
  workbench.fixSeed(5);
  workbench.sampleFiles().openSample();
  w.sample.notes.push_back("Imported from g.csv (400 outlines): lengths in mm");
  workbench.calculator().calculate();
  ASSERT_TRUE(workbench.calculation().calculationCompleted);
  host.messages.clear();
  host.saveChoices.push_back(folder.file("granite"));
  workbench.resultExport().exportResults();
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;

  const nlohmann::json result = nlohmann::json::parse(fixtures::bytesOf(folder.file("granite.json")));
  EXPECT_EQ(result["schema"], "granostereo.result/1");
  EXPECT_EQ(result["input"]["sampleName"], "granite-feldspar");
  EXPECT_EQ(result["input"]["seed"], 5);
  EXPECT_EQ(result["input"]["lengthUnit"], "mm");
  EXPECT_THAT(fixtures::bytesOf(folder.file("granite-intervals.csv")),
              StartsWith("sample,interval,lower (mm),upper (mm),mid (mm),"));
  EXPECT_THAT(fixtures::bytesOf(folder.file("granite-summary.csv")), HasSubstr("\ngranite-feldspar,"));
  EXPECT_THAT(fixtures::bytesOf(folder.file("granite-regression.csv")), StartsWith("sample,slope (mm^-1),"));
}
