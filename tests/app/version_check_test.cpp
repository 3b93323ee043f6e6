/*
 * Tests how the program looks for a newer version of itself: picking the version out of a fetched
 * text, deciding whether that text shows a label, and starting the fetch from the shell. The shell
 * tests drive a Workbench over a scripted host, settings held in memory and a scripted HTTP
 * client, so no network is needed. The client and settings have to be in place before the first
 * show, after which the tests look at the requests made and at the toolbar label.
 */
#include "app/version_check.hpp"

#include <gtest/gtest.h>

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"
#include "app/web_links.hpp"

namespace app {
namespace {

// Must name the same version as the default body of ScriptedHttp.
const std::string Announcement = "There is a new version 1.62 of this program available - click here to download";

// The value runs from the first equals sign to the line end, whether CR, LF or both, so "a=b"
// survives whole. A longer key such as Granostereolab1 does not match, and a text without a value
// gives an empty string.
TEST(PublishedVersion, TheFirstGranostereolabLineWithoutRegardToCase) {
  struct Case {
    const char* file;
    const char* version;
  } cases[] = {
      {"Granostereolab=1.62", "1.62"},
      {"Other=3.0\r\nGRANOSTEREOLAB=1.70\r\ngranostereolab=1.80\r\n", "1.70"},
      {"Other=3.0\rgranostereolab=1.5\r", "1.5"},
      {"Granostereolab=1.62\n", "1.62"},
      {"Granostereolab= 1.62 ", " 1.62 "},  // the value as it stands
      {"Granostereolab=a=b", "a=b"},
      {"Granostereolab\nGranostereolab1=2\n", ""},
      {"Granostereolab=", ""},
      {"", ""},
      {"<html>Not found</html>", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(publishedVersion(c.file), c.version) << c.file;
}

// The running version is 1.61 and the comparison is of text for difference, not for a higher
// number: 1.60 shows the label, and so does 1.610. The exact text "ERROR" stays silent, while
// "ERROR\n" counts as an answer with an empty version, which leaves two spaces in the caption.
TEST(VersionAnswer, OnlyAnotherPublishedVersionShowsTheLabel) {
  struct Case {
    const char* fetched;
    bool shown;
    const char* caption;
  } cases[] = {
      {"Granostereolab=1.61\r\n", false, "New version available"},
      {"ERROR", false, "New version available"},
      {"Granostereolab=1.62\r\n", true, "There is a new version 1.62 of this program available - click here to download"},
      {"Granostereolab=1.60", true, "There is a new version 1.60 of this program available - click here to download"},
      {"Granostereolab=1.610", true, "There is a new version 1.610 of this program available - click here to download"},
      {"Name=Other", true, "There is a new version  of this program available - click here to download"},
      {"ERROR\n", true, "There is a new version  of this program available - click here to download"},
  };
  for (const Case& c : cases) {
    // Starts hidden with a placeholder caption, so an answer that changes nothing can be told from
    // one that rewrites the text.
    Label announcement{"New version available", false};
    showVersionAnswer(c.fetched, announcement);
    EXPECT_EQ(announcement.visible, c.shown) << c.fetched;
    EXPECT_EQ(announcement.caption, c.caption) << c.fetched;
  }
}

// Answers every GET with the scripted text, at once or when told.
class ScriptedHttp : public HttpGet {
 public:
  std::string body = "Granostereolab=1.62";
  bool answerAtOnce = true;
  std::vector<std::string> addresses;
  std::vector<int> timeouts;
  Answer pending;

  void get(const std::string& address, int timeoutMs, Answer answer) override {
    addresses.push_back(address);
    timeouts.push_back(timeoutMs);
    // Answering at once runs the callback before get returns; otherwise it is parked until the
    // test calls pending itself.
    if (answerAtOnce)
      answer(body);
    else
      pending = std::move(answer);
  }
};

// The Workbench is built from w and host, so they stay declared before it. Being apart from the
// fixture lets a test create a second, independent startup.
struct Startup {
  ScriptedHost host;
  WindowState w;
  Workbench c{w, host};
  MemorySettingsStore store;
  ScriptedHttp http;

  void start() {
    c.shell().setHttp(&http);
    c.shell().start(store, 1920, 1080);
    c.shell().firstShow({});
  }
};

struct VersionCheck : testing::Test, Startup {};

TEST_F(VersionCheck, RunsAtTheEndOfTheFirstShowWithTheDefaultAddressAndTimeOut) {
  // Set beforehand so that the later check proves the startup clears it.
  w.modified = true;
  start();
  EXPECT_EQ(http.addresses, std::vector<std::string>{DefaultVersionFileAddress});
  EXPECT_EQ(http.timeouts, std::vector<int>{2000});
  EXPECT_TRUE(w.toolbar.newVersion.visible);
  EXPECT_EQ(w.toolbar.newVersion.caption, Announcement);
  EXPECT_FALSE(w.modified);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VersionCheck, TheStoredAddressIsUsedAndAnEmptyOneTurnsTheCheckOff) {
  store.values["Version_url"] = "http://127.0.0.1:8080/v.txt";
  start();
  EXPECT_EQ(http.addresses, std::vector<std::string>{"http://127.0.0.1:8080/v.txt"});

  Startup off;
  off.store.values["Version_url"] = "";
  off.start();
  EXPECT_TRUE(off.http.addresses.empty());
  EXPECT_FALSE(off.w.toolbar.newVersion.visible);
}

TEST_F(VersionCheck, WithoutAClientThereIsNoCheck) {
  // Calls the shell directly because Startup::start would set the client.
  c.shell().start(store, 1920, 1080);
  c.shell().firstShow({});
  EXPECT_FALSE(w.toolbar.newVersion.visible);
}

TEST_F(VersionCheck, ALateAnswerShowsTheLabelAndLeavesLaterEditsMarked) {
  http.answerAtOnce = false;
  start();
  EXPECT_FALSE(w.toolbar.newVersion.visible);
  // The edit falls between the startup, which clears the flag, and the answer, which must not
  // clear it again.
  c.inputEvents().sampleEdited();
  http.pending("Granostereolab=1.62");
  EXPECT_TRUE(w.toolbar.newVersion.visible);
  EXPECT_TRUE(w.modified) << "an edit made while the check ran is not forgotten";
}

TEST_F(VersionCheck, TheAnnouncementOpensTheDownloadPageAndEndsWithoutTheCloseSequence) {
  store.values["Download_url"] = "https://example.org/get";
  start();
  // With an unsaved edit a normal close would have something to ask about, which gives the empty
  // message list its meaning.
  c.inputEvents().sampleEdited();
  c.shell().downloadNewVersion();
  EXPECT_EQ(host.addressesOpened, std::vector<std::string>{"https://example.org/get"});
  EXPECT_TRUE(host.ended);
  EXPECT_FALSE(host.busy);
  EXPECT_TRUE(host.messages.empty()) << "no save question";
  EXPECT_EQ(store.values.count("Formwidth"), 0u) << "no settings written";
}

TEST(WebLinks, AboutTextsAndAddresses) {
  EXPECT_EQ(aboutComments(), "Granostereolab 1.61");
  EXPECT_EQ(emailLink("someone@example.org"), "mailto:someone@example.org?subject=Granostereolab_1.61");
  EXPECT_EQ(webLink("granostereolab.org"), "http://granostereolab.org");

  ScriptedHost host;
  WindowState w;
  Workbench c{w, host};
  c.shell().openHomePage();
  EXPECT_EQ(host.addressesOpened, std::vector<std::string>{HomePage});
  EXPECT_FALSE(host.busy);
}

}  // namespace
}  // namespace app
