/*
 * Checks the life of the window around the calculations: start, first showing, edits, the save
 * question at closing, and the settings carried from one session to the next. The window state, a
 * host that answers from a script and a store in memory stand in for the real window, so a test
 * queues its answers before the call that asks. Closing asks first and writes the settings only if
 * it is not cancelled. A second Workbench with its own state, started on the same store, plays the
 * next session.
 */
#include <gtest/gtest.h>

#include "app/recent_samples.hpp"

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"
#include "app/settings.hpp"
#include "core/messages.hpp"

#include <new>
#include <stdexcept>

namespace app {
namespace {

struct Shell : testing::Test {
  ScriptedHost host;
  WindowState w;
  // Takes references to w and host, so it must be declared after both.
  Workbench c{w, host};
  MemorySettingsStore store;

  void start(std::vector<std::string> arguments = {}) {
    c.shell().start(store, 1920, 1080);
    c.shell().firstShow(arguments);
  }
  // Really closes, so it uses up a queued answer and may write to the store. Messages of earlier
  // steps stay in the host's list, hence the count taken before: only a question added by this
  // close counts.
  bool asksOnClose() {
    size_t before = host.messages.size();
    c.shell().close(store, {});
    return host.messages.size() > before && host.messages.back().kind == MessageKind::Question;
  }
};

// An event that fails is ended with its message in an error box, the window kept; a
// failed allocation in the program's words rather than the library's.
TEST_F(Shell, AFailedEventEndsWithItsMessageAndTheWindowGoesOn) {
  c.dispatch([] { throw std::runtime_error("Disk gone"); });
  c.dispatch([] { throw std::bad_alloc(); });
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, "Disk gone");
  EXPECT_EQ(host.messages[1].kind, MessageKind::Error);
  EXPECT_EQ(host.messages[1].text, core::msg::NotEnoughMemory);
  int later = 0;
  c.dispatch([&] { ++later; });
  EXPECT_EQ(later, 1);
}

TEST_F(Shell, FirstStartWithAnEmptyStoreUsesTheDefaults) {
  AppSettings s = c.shell().start(store, 1920, 1080);
  // These are optional values, so the check is that none was stored, not that each is zero.
  EXPECT_FALSE(s.windowHeight || s.windowWidth || s.windowLeft || s.windowTop);
  c.shell().firstShow({});
  EXPECT_DOUBLE_EQ(w.results.smoothing, 0.04);
  EXPECT_FALSE(w.results.calculateProximity);
  EXPECT_EQ(w.sample.measurement, core::MeasurementType::BoxLength);
  EXPECT_EQ(w.sample.dimensions.cell(1, 1), "1.0");
  EXPECT_EQ(w.sample.outlines2.cell(20001, 0), "20001");
  EXPECT_EQ(w.results.intervalTable.cell(50, 5), "0");
  EXPECT_FALSE(asksOnClose());
}

// One store as its raw text, and what reading it must give. An empty optional means that the
// setting is absent or its text was not accepted.
struct StoredCase {
  const char* name;
  std::map<std::string, std::string> values;
  std::optional<int> left, top, width;
  std::optional<double> smoothing;
  bool prox;
};

// GoogleTest calls this to show the parameter in its messages; the case's name is easier to read
// than its bytes.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredSettings : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredSettings, AreReadAtStart) {
  MemorySettingsStore store;
  store.values = GetParam().values;
  // Reads without a window, so a rejected value shows as an empty optional and is not hidden
  // behind the window's default.
  AppSettings s = readAppSettings(store, 1920, 1080);
  EXPECT_EQ(s.windowLeft, GetParam().left);
  EXPECT_EQ(s.windowTop, GetParam().top);
  EXPECT_EQ(s.windowWidth, GetParam().width);
  EXPECT_EQ(s.smoothing, GetParam().smoothing);
  EXPECT_EQ(s.calculateProximity, GetParam().prox);
}

// Smoothing is stored in percent, so "4" reads as 0.04, while "250" is ignored. A left or top
// beyond the 1920 by 1080 screen becomes 1, but one equal to the screen's size is kept. Only
// "true" in small letters turns proximity on. Text that is not a whole number, such as "12.5" for
// the width, is ignored and does not become a rounded number.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSettings,
    testing::Values(
        StoredCase{"Plain", {{"Formleft", "30"}, {"Formtop", "40"}, {"Formwidth", "1200"}, {"Smoothing", "4"}, {"Calculate_Prox", "true"}}, 30, 40, 1200, 0.04, true},
        StoredCase{"PastTheScreenGoesToOne", {{"Formleft", "1921"}, {"Formtop", "1081"}}, 1, 1, std::nullopt, std::nullopt, false},
        StoredCase{"OnTheScreenEdgeStays", {{"Formleft", "1920"}, {"Formtop", "1080"}}, 1920, 1080, std::nullopt, std::nullopt, false},
        StoredCase{"CapitalTrueLeavesProximityOff", {{"Calculate_Prox", "True"}, {"Smoothing", "10"}}, std::nullopt, std::nullopt, std::nullopt, 0.1, false},
        StoredCase{"UnreadableAndEmptyValuesAreIgnored", {{"Formleft", "abc"}, {"Formtop", ""}, {"Formwidth", "12.5"}, {"Smoothing", "250"}}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shell, CloseWritesEverySettingAsText) {
  w.results.smoothing = 0.1;
  w.results.calculateProximity = true;
  w.fileName = "/home/ann/rocks/basalt.csd";
  // The numbers are left, top, width and height, in that order, as the expected values show.
  c.shell().close(store, {12, 34, 1100, 800});
  std::map<std::string, std::string> expected = {{"DirStr", "/home/ann/rocks/"},
                                                 {"open_filename", "/home/ann/rocks/basalt.csd"},
                                                 {"Formwidth", "1100"},
                                                 {"Formheight", "800"},
                                                 {"Formleft", "12"},
                                                 {"Formtop", "34"},
                                                 {"Smoothing", "10"},
                                                 {"Calculate_Prox", "true"}};
  // Unused places are written as empty text, and the whole store is compared, so an extra or
  // missing key fails the test. Closing does not add the open file to the recent samples.
  for (int slot = 1; slot <= MaxRecentSamples; ++slot) expected["Recent_" + std::to_string(slot)] = "";
  EXPECT_EQ(store.values, expected);

  // Read back at the next start.
  WindowState next;
  // The new window state shares only the store with the first, so the values found in it must have
  // been read back.
  Workbench c2(next, host);
  AppSettings s = c2.shell().start(store, 1920, 1080);
  EXPECT_EQ(s.windowWidth, 1100);
  EXPECT_DOUBLE_EQ(next.results.smoothing, 0.1);
  EXPECT_TRUE(next.results.calculateProximity);
}

TEST_F(Shell, WithoutAFileTheFileValuesAreNotWrittenAndProximityOffIsEmpty) {
  w.results.smoothing = 0.04;
  c.shell().close(store, {});
  EXPECT_FALSE(store.values.contains("open_filename"));
  EXPECT_FALSE(store.values.contains("DirStr"));
  EXPECT_EQ(store.values.at("Smoothing"), "4");
  // Off is written as empty text, not "false"; it reads back as off because only "true" turns
  // proximity on.
  EXPECT_EQ(store.values.at("Calculate_Prox"), "");
}

TEST_F(Shell, TheSaveQuestionComesFirstAndAFailingStoreIsReportedOnce) {
  start();
  w.modified = true;
  // Closing writes many settings, yet the failure must give one message, after the save question,
  // and must not keep the window open.
  store.failing = true;
  host.answers = {SaveAnswerDoNotSave};
  EXPECT_TRUE(c.shell().close(store, {}));
  EXPECT_EQ(host.texts(), (std::vector<std::string>{SaveQuestionText, "Problem with registry - destroy"}));
}

TEST_F(Shell, CancelAtTheSaveQuestionKeepsTheWindowOpenAndWritesNothing) {
  start();
  c.inputEvents().sampleEdited();
  host.answers = {SaveAnswerCancel};
  EXPECT_FALSE(c.shell().close(store, {}));
  // Also shows that starting writes nothing to the store.
  EXPECT_TRUE(store.values.empty());
  EXPECT_TRUE(w.modified);
}

// The list is written whole, so a shorter one leaves no older names behind; the next start
// reads it back in order.
TEST_F(Shell, RecentSamplesAreKeptInTheSettings) {
  // The empty place is skipped and the second "/a.csd" dropped, which leaves two names in their
  // stored order.
  store.values = {{"Recent_1", "/a.csd"}, {"Recent_2", ""}, {"Recent_3", "/b.csd"}, {"Recent_4", "/a.csd"}};
  start();
  EXPECT_EQ(w.recentSamples, (std::vector<std::string>{"/a.csd", "/b.csd"}));
  // Twelve names put before the two already there make fourteen; the list keeps the ten newest,
  // /s11.csd down to /s2.csd.
  for (int k = 0; k < 12; ++k) putFirst(w.recentSamples, "/s" + std::to_string(k) + ".csd");
  ASSERT_EQ(w.recentSamples.size(), 10u);
  EXPECT_EQ(w.recentSamples.front(), "/s11.csd");
  c.shell().close(store, {});
  WindowState next;
  Workbench c2(next, host);
  c2.shell().start(store, 1920, 1080);
  EXPECT_EQ(next.recentSamples, w.recentSamples);
  w.recentSamples = {"/only.csd"};
  c.shell().close(store, {});
  // Starts again on a window that already holds ten names, so the list read must replace them and
  // not be added to them.
  c2.shell().start(store, 1920, 1080);
  EXPECT_EQ(next.recentSamples, std::vector<std::string>{"/only.csd"});
}

TEST_F(Shell, StartEndsCleanAndEditsAskTheSaveQuestion) {
  // A blank argument must not count as a file to open or as a change of the sample.
  start({"   "});
  EXPECT_FALSE(w.modified);
  EXPECT_FALSE(asksOnClose());

  w.sample.fabric = core::FabricType::Lineated;
  // Nothing else marks the sample as changed here, so the question at closing shows that this
  // event does so besides showing the fabric details.
  c.inputEvents().fabricChanged();
  EXPECT_TRUE(w.input.fabricDetailsVisible);
  host.answers = {1};
  EXPECT_TRUE(asksOnClose());
  w.sample.fabric = core::FabricType::Massive;
  c.inputEvents().fabricChanged();
  EXPECT_FALSE(w.input.fabricDetailsVisible);
}

TEST_F(Shell, TheSaveQuestionHasNoTitleAndACancelButton) {
  start();
  c.inputEvents().sampleEdited();
  // Keeps the whole question, with its title and buttons, and answers 1, "Do not save". It needs a
  // Workbench of its own, but on the same w, so the edit made through c is what closing asks
  // about.
  struct Recorder : ScriptedHost {
    Question seen;
    int ask(const Question& q) override {
      seen = q;
      return 1;
    }
  } recorder;
  Workbench closing(w, recorder);
  closing.shell().close(store, {});
  EXPECT_EQ(recorder.seen.title, "");
  EXPECT_EQ(recorder.seen.buttons, (std::vector<std::string>{"Save", "Do not save", "Cancel"}));
  EXPECT_TRUE(recorder.dialogsShown.empty()) << "\"Do not save\" saves nothing";
}

TEST_F(Shell, AnsweringSaveRunsTheSaveWorkflow) {
  start();
  c.inputEvents().sampleEdited();
  host.answers = {0};
  // An empty choice stands for a cancelled save dialog. Closing then has to stop, or the changes
  // the user asked to save would be lost.
  host.saveChoices = {std::nullopt};
  EXPECT_FALSE(c.shell().close(store, {})) << "the save dialog was cancelled";
  EXPECT_EQ(host.texts().back(), "Data may have been changed - Do you want to save the file?");
  ASSERT_EQ(host.dialogsShown.size(), 1u);
  EXPECT_EQ(host.dialogsShown.back().filter, "CSD files|*.csd");
}

TEST_F(Shell, QualityFabricShowsItsValueWithOneDecimal) {
  w.sample.decimalSeparator = ',';
  // The quality is kept in tenths, so 7 is shown as 0.7, with the sample's decimal comma.
  w.sample.fabricQuality = 7;
  c.inputEvents().fabricQualityChanged();
  EXPECT_EQ(w.input.fabricQuality.caption, "0,7");
  EXPECT_TRUE(w.modified);
}

TEST(Settings, FolderOfAPathKeepsItsSeparator) {
  // The cut comes after the last separator, a backslash or a slash on whatever system the test
  // runs; a bare file name has no folder and gives empty text.
  EXPECT_EQ(folderOf("C:\\data\\a.csd"), "C:\\data\\");
  EXPECT_EQ(folderOf("/a/b.csd"), "/a/");
  EXPECT_EQ(folderOf("b.csd"), "");
}

}  // namespace
}  // namespace app
