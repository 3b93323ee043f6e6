/*
 * Drives the sample file commands (open, open into the second data set, save, clear, open recent,
 * command line) against a window held as plain data, with a scripted host in place of the user. A
 * test queues the answers and dialog choices, calls a SampleFiles method, then checks the window
 * state, the host's record of messages and dialogs, and the files on disk. Answers and choices
 * must be queued before the call that uses them. Files are real ones in a temporary folder, so
 * system errors such as a missing folder are exercised as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"
#include "core/intake.hpp"
#include "files/paths.hpp"
#include "files/sample_fixtures.hpp"
#include "files/sample_writer.hpp"

namespace {

using app::MessageKind;
using app::RecordedMessage;

// The session is built from w and host, and sampleFiles from the session, so the members must stay
// declared in this order: C++ initialises them in order of declaration. Tests change w and host
// directly and the commands see the change. GoogleTest builds a new fixture for each test, so
// nothing carries over between tests.
class Workflows : public ::testing::Test {
 protected:
  app::WindowState w;
  app::ScriptedHost host;
  app::WindowSession session{w, host};
  app::SampleFiles sampleFiles{session};
  fixtures::TempFolder folder;

  // Writes the file straight from the document's text, without going through saveSample, so
  // preparing a file needs no dialog and leaves the window and the host's records untouched.
  // Returns the full path, as open expects it.
  std::string save(const files::SampleDocument& c, const std::string& name) {
    fixtures::writeBytes(folder.file(name), *files::sampleFileText(c, name, "1.61"));
    return folder.file(name);
  }
  // The choice is queued first because openSample takes it while it runs. If the window holds
  // unsaved changes, an answer to the save question must be queued too.
  void open(const std::string& path) {
    host.openChoices.push_back(path);
    sampleFiles.openSample();
  }
  // Puts something into each kind of state an open or clear must deal with: outlines, notes, a
  // result table and a chart. The modified flag is set by hand, since writing to the fields does
  // not raise it. One answer is queued, enough for one replacement of the sample.
  void typeSomething() {
    w.sample.outlines1.setRow(1, {"7", "6"}, 1);
    w.sample.notes = {"typed"};
    w.results.intervalTable.set(1, 1, "12.5");
    w.results.charts.classicPoints.add(1, 2);
    w.modified = true;
    // Asked whether to save it before it goes, the user does not.
    host.answers.push_back(app::SaveAnswerDoNotSave);
  }
};

// The user gives up the changes at the save question but then cancels the file dialog. Agreeing to
// lose them must not clear anything yet: the window may be emptied only once a file has been
// chosen.
TEST_F(Workflows, CancellingOpenLeavesTheWindowWithItsChanges) {
  typeSomething();
  const app::WindowState before = w;
  // An empty optional stands for a dialog closed without a choice.
  host.openChoices.push_back(std::nullopt);
  sampleFiles.openSample();
  EXPECT_TRUE(w.modified) << "the changes are still unsaved";
  EXPECT_EQ(host.texts(), std::vector<std::string>{app::SaveQuestionText});
  EXPECT_EQ(w.sample.outlines1, before.sample.outlines1);
  EXPECT_EQ(w.sample.notes, before.sample.notes);
  EXPECT_EQ(w.caption, before.caption);
  ASSERT_EQ(host.dialogsShown.size(), 1u);
  const app::FileDialog& d = host.dialogsShown[0];
  // No file has been opened yet, so the dialog starts in the current folder; after an open it
  // starts in that file's folder.
  EXPECT_EQ(
      (std::tuple{d.title, d.filter, d.defaultExtension, d.folder}),
      (std::tuple{std::string("Granostereo Lab"),
                  std::string("CSD Files and older text samples | *.csd;*.txt | CSD Files | *.csd | All files | *"),
                  std::string(".csd"), files::currentFolder()}));
}

// Starts from a window with typed data and old results, so that whatever survives the open shows
// up as a leftover.
TEST_F(Workflows, OpenLoadsASampleIntoANewWindow) {
  typeSomething();
  const std::string path = save(fixtures::rawSample(), "sample1.csd");
  open(path);
  EXPECT_EQ(w.caption, "Granostereo Lab -- sample1.csd");
  EXPECT_EQ(w.fileName, path);
  EXPECT_EQ(w.sample.outlines1, fixtures::rawSample().outlines1);
  EXPECT_EQ(w.sample.notes, fixtures::rawSample().notes);
  EXPECT_EQ(w.results.intervalTable.cell(1, 1), "") << "the results are gone until the next Calculate";
  EXPECT_TRUE(w.results.charts.classicPoints.points.empty());
  // These captions are derived from the file when it is loaded, so they show that the input page
  // was refreshed along with the sample data.
  EXPECT_EQ((std::tuple{w.input.pointCount1.caption, w.input.pointCount2.caption, w.sample.binsPerDecade, w.input.fabricQuality.caption}),
            (std::tuple{std::string("2 points"), std::string("1 points"), std::string("5"), std::string("0.7")}));
  EXPECT_TRUE(w.input.fabricDetailsVisible) << "foliated";
  EXPECT_TRUE(session.calc.errorWeighting);
  EXPECT_TRUE(session.calc.sample.dataSets[1].present);
  EXPECT_FALSE(w.modified);
  EXPECT_EQ(host.texts(), std::vector<std::string>{app::SaveQuestionText}) << "asked before the typing went";
  // The next dialog starts in the file's folder.
  open(path);
  EXPECT_EQ(host.dialogsShown.back().folder, folder.path().string());
}

// Opens two files of different kinds one after the other in the same window, to show that the
// second leaves nothing of the first behind. Error weighting follows the kind of data: off for
// frequencies, on again for raw outlines.
TEST_F(Workflows, OpeningFrequencyThenRawDataLoadsEach) {
  open(save(fixtures::frequencySample(), "freq.csd"));
  EXPECT_EQ((std::tuple{w.input.pointCount1.caption, w.input.pointCount2.caption}), (std::tuple{std::string("0 points"), std::string("0 points")}));
  EXPECT_FALSE(session.calc.errorWeighting);
  EXPECT_TRUE(sampleFiles.lastRead().holdsFrequencyData);
  EXPECT_EQ(w.sample.customLimits.cell(1, 0), "10");

  // This document sets a single outline cell, so frequencies or custom limits found after opening
  // it could only come from freq.csd.
  files::SampleDocument raw;
  raw.outlines1.set(1, 1, "4");
  open(save(raw, "raw.csd"));
  EXPECT_EQ(w.sample.outlines1.cell(1, 1), "4");
  EXPECT_EQ(w.sample.frequencyData.cell(1, 0), "");
  EXPECT_EQ(w.sample.customLimits.cell(1, 0), "") << "a custom list does not outlive its file";
  EXPECT_TRUE(session.calc.errorWeighting);
  EXPECT_EQ(w.input.pointCount2.caption, "0 points");
  EXPECT_FALSE(session.calc.sample.dataSets[1].present);
}

// The other file's first data set lands in the second one here: outlines1 goes to outlines2 and
// measuredArea1 to measuredArea2. The first data set stays as typed, while notes, caption and file
// name are taken from the opened file.
TEST_F(Workflows, OpenStar2PutsTheOtherFilesOutlinesIntoDS2) {
  files::SampleDocument other;
  fixtures::fillOutlines(other.outlines1, 120);
  other.measuredArea1 = "80";
  other.notes = {"other"};
  const std::string path = save(other, "other.csd");
  typeSomething();
  // typeSomething fills the grid without counting, so the caption is set by hand to agree with its
  // one row.
  w.input.pointCount1.caption = "1 points";
  const core::TextGrid ds1 = w.sample.outlines1;
  host.openChoices.push_back(path);
  sampleFiles.openSecondDataSet();
  EXPECT_EQ(w.sample.outlines1, ds1);
  EXPECT_EQ(w.sample.outlines2, other.outlines1);
  EXPECT_EQ(w.sample.measuredArea2, "80");
  EXPECT_EQ((std::tuple{w.input.pointCount1.caption, w.input.pointCount2.caption}), (std::tuple{std::string("1 points"), std::string("120 points")}));
  EXPECT_EQ(w.sample.notes, other.notes);
  EXPECT_EQ(w.caption, "Granostereo Lab -- other.csd");
  EXPECT_EQ(w.fileName, path);
}

// The older plain text format goes through the same open command and fills the same fields.
// Numbers are rewritten on the way in: the second outline's length, 2 in the file, is held as
// "2.0000".
TEST_F(Workflows, OpenReadsALegacyFile) {
  fixtures::writeBytes(folder.file("old.txt"), "Granostereolab 1.3\r\n1 2 3\r\nL\r\n0.5\r\nN\r\n10\r\n0.2 2 2 0\r\nL\r\n4\r\n2\r\n");
  open(folder.file("old.txt"));
  EXPECT_EQ(w.caption, "Granostereo Lab -- old.txt");
  EXPECT_EQ((std::tuple{w.sample.binsPerDecade, w.sample.log2Step, w.sample.scale, w.input.fabricQuality.caption, w.input.pointCount1.caption}),
            (std::tuple{std::string("4"), 2, core::SizeScaleKind::Log2, std::string("0.5"), std::string("2 points")}));
  EXPECT_EQ(w.sample.outlines1.cell(2, files::LengthColumn), "2.0000");
  EXPECT_TRUE(w.input.fabricDetailsVisible);
}

// Two failures with different outcomes: a file that cannot be opened leaves an empty new sample,
// while one that breaks off during reading leaves what was read so far.
TEST_F(Workflows, AFileThatCannotBeReadStopsTheOpen) {
  open(folder.file("missing.csd"));
  EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{
                               {MessageKind::Error,
                                "I can't open the file \"" + folder.file("missing.csd") +
                                    "\" - This may be because there are non-ASCII letters in the folder or filename "
                                    "(No such file or directory)"}}));
  // The startup caption is "Granostereolab", so this one shows that the window was cleared before
  // the file was read.
  EXPECT_EQ(w.caption, "Granostereo Lab -- New Sample");
  EXPECT_TRUE(sampleFiles.lastRead().failed());

  // Emptied so that the next comparison, which is for the whole list, sees the second failure
  // alone.
  host.messages.clear();
  // Well-formed XML with notes but without the element that holds the data, so reading gets as far
  // as the notes and then fails.
  fixtures::writeBytes(folder.file("broken.csd"), "<?xml version=\"1.0\"?>\r\n<CSD_data><notes><li>kept</li></notes><scale/></CSD_data>");
  open(folder.file("broken.csd"));
  EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, "The file has no sample_data element"}}));
  EXPECT_EQ(w.caption, "Granostereo Lab -- broken.csd");
  EXPECT_EQ(w.sample.notes, std::vector<std::string>{"kept"});
  EXPECT_TRUE(w.modified) << "the window holds part of a file";
  EXPECT_EQ(w.input.pointCount1.caption, "No points");
}

// A blank argument counts as no file: the startup caption stays, so the window was not even
// cleared. Otherwise white space around the path is trimmed before it is opened.
TEST_F(Workflows, OpenFromTheCommandLineNeedsNoDialog) {
  const std::string path = save(fixtures::rawSample(), "cmd.csd");
  sampleFiles.openFromCommandLine(" \t ");
  EXPECT_EQ(w.caption, "Granostereolab");
  sampleFiles.openFromCommandLine("  " + path + "\n");
  EXPECT_TRUE(host.dialogsShown.empty());
  EXPECT_EQ(w.caption, "Granostereo Lab -- cmd.csd");
  EXPECT_EQ(w.fileName, path);
  EXPECT_EQ(w.input.pointCount1.caption, "2 points");
}

TEST_F(Workflows, SaveAddsTheExtensionAndSetsTheCaption) {
  const std::string path = save(fixtures::rawSample(), "sample1.csd");
  open(path);
  // An empty percentage is written as "0", and the window is brought into line with the file.
  w.sample.vesiclePercent = "";
  w.modified = true;
  // Chosen without an extension; the save appends the dialog's default, giving sample2.csd.
  host.saveChoices.push_back(folder.file("sample2"));
  sampleFiles.saveSample();
  const app::FileDialog& d = host.dialogsShown.back();
  EXPECT_EQ((std::tuple{d.title, d.filter, d.defaultExtension, d.folder, d.fileName}),
            (std::tuple{std::string(""), std::string("CSD files|*.csd"), std::string(".csd"), folder.path().string(),
                        std::string("sample1.csd")}));
  // Saving writes the caption with one hyphen where opening writes two; the tests hold both forms
  // exactly.
  EXPECT_EQ(w.caption, "Granostereo Lab - sample2.csd");
  EXPECT_EQ(w.fileName, folder.file("sample2.csd"));
  EXPECT_EQ(w.sample.vesiclePercent, "0");
  EXPECT_FALSE(w.modified);
  // The saved file must equal, byte for byte, the opened sample with only the vesicle percentage
  // changed. The name passed to sampleFileText has to be the new one, sample2.csd.
  files::SampleDocument expected = fixtures::rawSample();
  expected.vesiclePercent = "0";
  EXPECT_EQ(fixtures::bytesOf(folder.file("sample2.csd")), *files::sampleFileText(expected, "sample2.csd", "1.61"));
}

// Goes through three ways a save can come to nothing: a cancelled dialog, a value that is not a
// number, and a folder that does not exist. The modified flag stays up each time, so the user is
// still asked before the changes go.
TEST_F(Workflows, ACancelledOrFailedSaveKeepsCaptionFlagAndFile) {
  const std::string path = save(fixtures::rawSample(), "keep.csd");
  open(path);
  const std::string before = fixtures::bytesOf(path);
  w.modified = true;
  host.saveChoices.push_back(std::nullopt);
  sampleFiles.saveSample();
  EXPECT_TRUE(w.modified);

  // The bad value is found before the existing file is touched, which is why its bytes are still
  // the old ones below.
  w.sample.phaseAbundance = "lots";
  host.saveChoices.push_back(path);
  sampleFiles.saveSample();
  EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{
                               {MessageKind::Error, "The sample was not saved to \"" + path + "\": 'lots' is not a valid floating point value"}}));
  EXPECT_EQ(fixtures::bytesOf(path), before);
  EXPECT_EQ(w.caption, "Granostereo Lab -- keep.csd");
  EXPECT_TRUE(w.modified);

  w.sample.phaseAbundance = "0";
  host.saveChoices.push_back(folder.file("no/such/folder/x.csd"));
  sampleFiles.saveSample();
  EXPECT_EQ(host.messages.back().text,
            "The sample was not saved to \"" + folder.file("no/such/folder/x.csd") + "\": No such file or directory");
  // The chosen path is kept as the file name although nothing was written there; the raised flag
  // is what marks the sample as unsaved.
  EXPECT_EQ(w.fileName, folder.file("no/such/folder/x.csd"));
  EXPECT_TRUE(w.modified);
}

TEST_F(Workflows, SavingOverAReadOnlyFileIsRefused) {
  const std::string path = save(fixtures::rawSample(), "read-only.csd");
  open(path);
  const std::string before = fixtures::bytesOf(path);
  // By default std::filesystem::permissions replaces the whole set, so naming only the read bits
  // takes the write permission away. This comes after the open so that only the save is affected.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  w.sample.notes = {"typed"};
  w.modified = true;
  host.saveChoices.push_back(path);
  sampleFiles.saveSample();
  EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{
                               {MessageKind::Error, "The sample was not saved to \"" + path + "\": Permission denied"}}));
  EXPECT_EQ(fixtures::bytesOf(path), before);
  EXPECT_TRUE(w.modified) << "what was typed is still to be saved";
  EXPECT_EQ(w.sample.notes, std::vector<std::string>{"typed"});
}

// Moves fields away from their defaults, clears, and compares with a newly constructed window. A
// field added to the sample should be dirtied here too, or the comparison proves nothing about it.
TEST_F(Workflows, ClearEmptiesTheWindowAndKeepsTheCaptions) {
  typeSomething();
  w.sample.fabric = core::FabricType::Lineated;
  w.sample.fabricQuality = 3;
  w.sample.dimensions.set(2, 1, "4");
  w.results.summaryTable.set(1, 1, "9");
  w.results.spatialTable.set(2, 1, "1.2");
  w.sample.scale = core::SizeScaleKind::Custom;
  w.sample.customLimits.set(1, 0, "5");
  w.results.smoothing = 0.1;
  session.calc.errorWeighting = true;
  sampleFiles.newSample();

  const app::WindowState fresh;
  EXPECT_EQ(w.sample.outlines1, fresh.sample.outlines1);
  EXPECT_EQ(w.results.intervalTable, fresh.results.intervalTable);
  EXPECT_EQ(w.results.summaryTable, fresh.results.summaryTable);
  EXPECT_EQ(w.results.spatialTable, fresh.results.spatialTable);
  EXPECT_EQ(w.sample.customLimits, fresh.sample.customLimits);
  EXPECT_TRUE(w.sample.notes.empty());
  EXPECT_TRUE(w.results.charts.classicPoints.points.empty());
  EXPECT_EQ(w.caption, "Granostereo Lab -- New Sample");
  // The fabric quality is held in tenths and shown as a fraction, so the default 10 reads "1.0".
  // The dimensions return to 1 in the first row and an empty second row.
  EXPECT_EQ((std::tuple{w.sample.dimensions.cell(1, 1), w.sample.dimensions.cell(2, 1), w.sample.fabric, w.sample.fabricQuality, w.input.fabricQuality.caption, w.sample.scale}),
            (std::tuple{std::string("1"), std::string(""), core::FabricType::Massive, 10, std::string("1.0"),
                        core::SizeScaleKind::Log10}));
  EXPECT_FALSE(w.input.fabricDetailsVisible);
  EXPECT_EQ((std::tuple{w.input.pointCount1.caption, w.sample.linearInterval, w.results.sizeLabel1.caption}),
            (std::tuple{std::string("No points"), std::string(""), std::string(" ")}));
  EXPECT_FALSE(w.modified);
  EXPECT_FALSE(host.busy);
  EXPECT_EQ(w.results.smoothing, 0.1) << "not part of the sample";
  EXPECT_TRUE(session.calc.errorWeighting);
}

// Clear, Open and Open recent replace the sample only once the user has answered the save
// question: Cancel, or a save that does not happen, keeps everything.
TEST_F(Workflows, ChangesAreDiscardedOnlyAfterTheSaveQuestion) {
  const std::string other = save(fixtures::rawSample(), "other.csd");
  const std::string saved = folder.file("saved.csd");
  // replaced tells whether the old sample should be gone afterwards. savedAs is the choice in the
  // save dialog and is queued only when the answer is Save; empty there means the dialog was
  // cancelled.
  struct Case {
    const char* name;
    int answer;
    std::optional<std::string> savedAs;
    bool replaced;
  };
  // The three commands that discard the current sample: clear, open through the dialog, and open a
  // known path without one. Each is run with each answer, 5 times 3 combinations.
  const std::vector<std::function<void()>> replacements = {
      [&] { sampleFiles.newSample(); },
      [&] { open(other); },
      [&] { sampleFiles.openSampleFile(other); },
  };
  // Closing the question box gives -1, which matches no button and must count as Cancel.
  for (const Case& c :
       {Case{"Cancel", app::SaveAnswerCancel, {}, false}, Case{"box closed", -1, {}, false},
        Case{"save dialog cancelled", app::SaveAnswerSave, std::nullopt, false},
        Case{"saved", app::SaveAnswerSave, saved, true}, Case{"Do not save", app::SaveAnswerDoNotSave, {}, true}}) {
    for (size_t k = 0; k < replacements.size(); ++k) {
      SCOPED_TRACE(std::string(c.name) + ", replacement " + std::to_string(k));
      // Assigned in place rather than built anew, because the session goes on working with these
      // same two objects.
      w = app::WindowState();
      host = app::ScriptedHost();
      w.sample.notes = {"typed"};
      w.modified = true;
      host.answers = {c.answer};
      if (c.answer == app::SaveAnswerSave) host.saveChoices = {c.savedAs};
      host.openChoices = {other};
      replacements[k]();
      EXPECT_EQ(host.texts().front(), app::SaveQuestionText);
      // Both a cleared window and other.csd have notes different from "typed", so the notes alone
      // tell whether the sample was replaced.
      EXPECT_EQ(w.sample.notes != std::vector<std::string>{"typed"}, c.replaced);
      EXPECT_EQ(w.modified, !c.replaced);
      if (c.savedAs) {
        EXPECT_TRUE(std::filesystem::exists(*c.savedAs));
      }
    }
  }
}

// No answer is queued, since a window without changes has nothing to ask about.
TEST_F(Workflows, AnUnchangedSampleIsReplacedWithoutAQuestion) {
  sampleFiles.newSample();
  EXPECT_TRUE(host.messages.empty());
}

// The second open shows that the page is chosen anew for each file and does not stay on the
// frequencies. GRANOSTEREO_EXAMPLES must be defined by the build as the folder of the example
// files.
TEST_F(Workflows, ASampleOfFrequencyDataOpensOnItsPage) {
  open(std::string(GRANOSTEREO_EXAMPLES) + "/frequency-data.csd");
  EXPECT_EQ(w.sample.dataPage, files::DataPage::FrequencyData);
  open(std::string(GRANOSTEREO_EXAMPLES) + "/basalt-plagioclase.csd");
  EXPECT_EQ(w.sample.dataPage, files::DataPage::FirstDataSet);
}

// Opened and saved samples come first in "Open recent"; one that cannot be opened goes.
TEST_F(Workflows, RecentSamplesFollowOpenAndSave) {
  const std::string a = save(fixtures::rawSample(), "a.csd");
  const std::string b = save(fixtures::rawSample(), "b.csd");
  open(a);
  open(b);
  // Opening a again moves it to the front instead of listing it twice: a, then b a, then a b.
  open(a);
  EXPECT_EQ(w.recentSamples, (std::vector<std::string>{a, b}));
  host.saveChoices = {folder.file("c.csd")};
  sampleFiles.saveSample();
  EXPECT_EQ(w.recentSamples, (std::vector<std::string>{folder.file("c.csd"), a, b}));
  // The file vanishes while still listed, so the failed open drops b and leaves the order of the
  // others alone.
  std::filesystem::remove(b);
  sampleFiles.openSampleFile(b);
  EXPECT_EQ(w.recentSamples, (std::vector<std::string>{folder.file("c.csd"), a}));
  EXPECT_FALSE(host.messages.empty()) << "the missing file is reported";
}

}  // namespace
