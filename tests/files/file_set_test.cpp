/*
 * Checks that files::replaceFileSet puts several files into a folder as one set: a refusal or a
 * kill while writing leaves the old set whole. Once files are being moved into place a failure can
 * leave a mixture, and then a note in the folder names the files concerned. The tests first write
 * oldSet, then try to replace it, and compare contents and the folder's listing.
 */
#include "files/file_set.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/killed_write.hpp"
#include "files/sample_fixtures.hpp"

namespace {

namespace fs = std::filesystem;

// Sorted because a directory iterator gives its entries in no fixed order. Hidden entries and
// folders are listed too.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Both sets use the same names with different contents, so a file left from the wrong set shows.
// googletest builds the fixture anew for each test, which gives each its own folder.
class FileSet : public ::testing::Test {
 protected:
  fixtures::TempFolder folder;
  const std::vector<files::FileInSet> oldSet{{"s-intervals.csv", "old intervals"}, {"s-summary.csv", "old summary"}};
  const std::vector<files::FileInSet> newSet{{"s-intervals.csv", "new intervals"}, {"s-summary.csv", "new summary"}};

  // Looks only at the files named in the set; extra files in the folder need namesIn().
  void expectSet(const std::vector<files::FileInSet>& set) {
    for (const files::FileInSet& f : set) EXPECT_EQ(fixtures::bytesOf(folder.file(f.name)), f.contents) << f.name;
  }
};

TEST_F(FileSet, ReplacesTheWholeSetKeepingOtherFilesAndPermissions) {
  fixtures::writeBytes(folder.file("notes.txt"), "the user's");
  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), oldSet));
  fs::permissions(folder.file("s-summary.csv"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), newSet));
  expectSet(newSet);
  EXPECT_EQ(fs::status(folder.file("s-summary.csv")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"notes.txt", "s-intervals.csv", "s-summary.csv"}))
      << "nothing of the work is left behind";
}

TEST_F(FileSet, AReadOnlyFileOfTheSetStopsItBeforeAnythingIsWritten) {
  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), oldSet));
  // The read-only file is the second of the set. That the first is still old afterwards shows that
  // permissions are looked at before any file is replaced.
  fs::permissions(folder.file("s-summary.csv"), fs::perms::owner_read);
  const auto problem = files::replaceFileSet(folder.path().string(), newSet);
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "s-summary.csv: Permission denied");
  expectSet(oldSet);
}

// A run killed while it writes the new set leaves the old set whole; the next run removes
// what the killed one left.
TEST_F(FileSet, ARunKilledWhileWritingLeavesTheOldSet) {
  if (!fixtures::systemStartsProcesses()) GTEST_SKIP() << "this system starts no processes";
  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), oldSet));
  ASSERT_TRUE(fixtures::killedWhileWriting([&] {
    (void)files::replaceFileSet(folder.path().string(),
                                {{"s-intervals.csv", "new intervals"}, {"s-summary.csv", std::string(1 << 20, 'x')}});
  })) << "the run was not killed";
  expectSet(oldSet);
  // The two old files and the hidden folder make three.
  EXPECT_EQ(namesIn(folder.path()).size(), 3u) << "the killed run's hidden folder stays until the next run";

  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), newSet));
  expectSet(newSet);
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"s-intervals.csv", "s-summary.csv"}));
}

// A move that fails part way (a folder where a table should go) leaves the note that
// names the files that may be part new, part old, until a later set replaces them all.
TEST_F(FileSet, ASetStoppedWhileMovingInIsAnnounced) {
  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), oldSet));
  fs::create_directory(folder.file("t-intervals.csv"));
  // A file can't be renamed over a folder, and with something inside it the folder can't be
  // removed as an empty one could.
  fs::create_directory(folder.file("t-intervals.csv/inside"));
  const std::vector<files::FileInSet> both{newSet[0], newSet[1], {"t-intervals.csv", "t"}};
  const auto problem = files::replaceFileSet(folder.path().string(), both);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find(files::UnfinishedSetNote), std::string::npos) << *problem;
  const std::string note = fixtures::bytesOf(folder.file(files::UnfinishedSetNote));
  // The newlines and the indent make each match a whole line of the note, not part of a longer
  // name.
  for (const char* name : {"\n  s-intervals.csv\n", "\n  s-summary.csv\n", "\n  t-intervals.csv\n"})
    EXPECT_NE(note.find(name), std::string::npos) << note;

  // This save succeeds, but it does not cover t-intervals.csv, so the note has to outlive it.
  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), newSet));
  EXPECT_NE(fixtures::bytesOf(folder.file(files::UnfinishedSetNote)).find("\n  t-intervals.csv\n"), std::string::npos)
      << "the note keeps the file the later set did not write";
  // With the obstacle gone, a set that covers all the names in the note can go in, and the note
  // goes with it.
  fs::remove_all(folder.file("t-intervals.csv"));
  ASSERT_FALSE(files::replaceFileSet(folder.path().string(), both));
  EXPECT_FALSE(fs::exists(folder.file(files::UnfinishedSetNote)));
}

}  // namespace
