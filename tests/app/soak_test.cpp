// The window's engine through 500 cycles of a session's work: open a sample, import a
// table into its second data set, calculate, click a "Select" box, estimate the shape,
// save. What the program holds in memory at the end is within 10 % of what it held after
// the first cycle: nothing piles up from one sample to the next. Under the sanitizers the
// leak checker looks at the same cycles when the tests end.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "app/sample_files.hpp"
#include "app/scripted_host.hpp"
#include "app/synthetic_sample.hpp"
#include "address_sanitizer.hpp"
#include "app/workbench.hpp"
#include "files/sample_fixtures.hpp"
#include "files/sample_writer.hpp"

#if defined(GRANOSTEREO_ADDRESS_SANITIZER)
// The sanitizer's own count of the bytes allocated and not freed (its allocator keeps freed
// blocks in quarantine, out of the C library's sight); declared here, as g++ ships no header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace app;

// The bytes the program holds on the heap now.
size_t heldMemory() {
#if defined(GRANOSTEREO_ADDRESS_SANITIZER)
  return __sanitizer_get_current_allocated_bytes();
#elif defined(__EMSCRIPTEN__)
  // The browser's C library has the older call, of the same allocator's counts.
  const struct mallinfo info = mallinfo();
  return static_cast<size_t>(info.uordblks + info.hblkhd);
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// A second section of about the same rock, as ImageJ would give it: sizes spread as in a
// rock, angles, positions.
std::string secondSection() {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> unit(0, 1);
  std::ostringstream table;
  table << "Major,Minor,Angle,X,Y\n";
  for (int r = 0; r < 60; ++r) {
    const double major = 0.05 + 0.2 * -std::log(1 - unit(random));
    table << major << ',' << major * (0.3 + 0.6 * unit(random)) << ',' << 180 * unit(random) << ','
          << 30 * unit(random) << ',' << 30 * unit(random) << '\n';
  }
  return table.str();
}

TEST(Soak, FiveHundredSessionCyclesHoldNoMoreMemoryThanTheFirst) {
  fixtures::TempFolder folder;
  {
    // The sample: a synthetic rock of blocks 1:2:3, with positions and angles.
    files::SampleDocument sample;
    core::SyntheticRockSpec recipe;
    recipe.minimumSize = 0.05;
    recipe.side = core::sideForOutlines(recipe, 120);
    core::RandomSource random(3);
    writeSyntheticSample(recipe, core::generateSyntheticRock(recipe, random), core::MeasurementType::BoxLength,
                         sample);
    ASSERT_TRUE(files::writeSampleFile(sample, folder.file("rock.csd"), "1.61").ok());
  }
  fixtures::writeBytes(folder.file("section.csv"), secondSection());
  TableImportOptions intoSecond;
  intoSecond.dataSet = 2;
  intoSecond.areaSource = MeasuredAreaSource::Typed;
  intoSecond.measuredArea = 900;

  WindowState w;
  ScriptedHost host;
  Workbench workbench(w, host);
  workbench.fixSeed(1);
  // The same work as the window's Estimate shape, on a smaller search.
  workbench.shapeChoice().search = ShapeChoice::SearchSize{12, 300};

  size_t afterFirst = 0;
  constexpr int Cycles = 500;
  for (int cycle = 1; cycle <= Cycles; ++cycle) {
    host.openChoices.push_back(folder.file("rock.csd"));
    workbench.dispatch([&] { workbench.sampleFiles().openSample(); });
    bool imported = false;
    workbench.dispatch([&] { imported = workbench.tableImport().importTables({folder.file("section.csv")}, intoSecond); });
    workbench.dispatch([&] { workbench.calculator().calculate(); });
    const bool calculated = workbench.calculation().calculationCompleted;
    workbench.dispatch(
        [&] { workbench.derivedResults().setIntervalSelected(2, !workbench.calculation().selection[2]); });
    host.answers.push_back(1);  // "Keep mine"
    workbench.dispatch([&] { workbench.shapeChoice().estimateAndOffer(); });
    const bool estimated = !w.results.shapeEstimate.empty();
    host.saveChoices.push_back(folder.file("saved.csd"));
    workbench.dispatch([&] { workbench.sampleFiles().saveSample(); });
    // Every step ran in every cycle; only the shape question is asked. A step that failed
    // says which, with what the program told the user.
    std::string told;
    for (const auto& message : host.messages) told += "\n" + message.text;
    ASSERT_TRUE(imported) << "cycle " << cycle << ": import" << told;
    ASSERT_TRUE(calculated) << "cycle " << cycle << ": calculate" << told;
    ASSERT_TRUE(estimated) << "cycle " << cycle << ": estimate shape" << told;
    ASSERT_FALSE(w.modified) << "cycle " << cycle << ": save" << told;
    ASSERT_EQ(host.messages.size(), 1u) << "cycle " << cycle << told;
    ASSERT_EQ(host.messages.front().kind, MessageKind::Question);
    // What the scripted host records of a cycle is the test's, not the program's.
    host.messages.clear();
    host.dialogsShown.clear();
    host.progressSeen.clear();
    if (cycle == 1) afterFirst = heldMemory();
  }
  const size_t atEnd = heldMemory();
  std::cout << "held after the first cycle: " << afterFirst << " bytes, after " << Cycles << ": " << atEnd
            << " bytes\n";
  EXPECT_LE(static_cast<double>(atEnd), 1.10 * static_cast<double>(afterFirst));
}

}  // namespace
