/*
 * Checks that files::replaceFile leaves a path holding either the whole new contents or the whole
 * previous ones. The ReplaceFile tests run once for each TemporaryFile way, and several count the
 * folder's entries to catch a temporary left behind. Failures are brought about for real, by a
 * file size limit, a killed save, a read-only file and a missing folder. The last test plants
 * files under temporary-like names and checks which of them a save removes.
 */
#include "files/atomic_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "files/killed_write.hpp"
#include "files/sample_fixtures.hpp"

namespace files {
// googletest finds this by the namespace of its argument, so it must stand in files beside the
// enum; elsewhere failure messages would not use it.
void PrintTo(TemporaryFile way, std::ostream* out) { *out << (way == TemporaryFile::Unnamed ? "unnamed" : "named"); }
}  // namespace files

namespace {

using files::TemporaryFile;

// The empty braces make the end iterator. Hidden entries count too, so a temporary whose name
// starts with a dot is seen.
size_t filesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Whether the folder's file system has unnamed files, so that the first way can be taken.
bool holdsUnnamedFiles(const std::filesystem::path& folder) {
  // O_TMPFILE takes the folder, not a file name, and has to go with a writing mode. Where the file
  // system has no unnamed files the call fails.
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Each test runs both ways: the unnamed temporary and the named one, the way left where
// the file system has no unnamed files.
class ReplaceFile : public ::testing::TestWithParam<TemporaryFile> {
 protected:
  // An empty result means success, so EXPECT_FALSE(replace(...)) expects the save to work;
  // otherwise the result is the problem's text.
  std::optional<std::string> replace(const std::string& path, std::string_view contents) {
    return files::replaceFile(path, contents, GetParam());
  }
  fixtures::TempFolder folder;
};

// The names replace the index in the test's name, as in CreatesAndReplacesWholeFiles/Unnamed
// instead of /0.
INSTANTIATE_TEST_SUITE_P(BothWays, ReplaceFile, ::testing::Values(TemporaryFile::Unnamed, TemporaryFile::Named),
                         [](const auto& info) { return info.param == TemporaryFile::Unnamed ? "Unnamed" : "Named"; });

TEST_P(ReplaceFile, CreatesAndReplacesWholeFiles) {
  const std::string path = folder.file("a.csd");
  EXPECT_FALSE(replace(path, "first"));
  EXPECT_EQ(fixtures::bytesOf(path), "first");
  // Mode 0640 differs from the 0644 that a new file commonly gets under a umask of 022, so finding
  // it after the second save shows that the mode was carried over.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  EXPECT_FALSE(replace(path, "second, longer"));
  EXPECT_EQ(fixtures::bytesOf(path), "second, longer");
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
  EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST_P(ReplaceFile, ReplacesTheFileALinkPointsTo) {
  fixtures::writeBytes(folder.file("real.csd"), "old");
  std::filesystem::create_symlink(folder.file("real.csd"), folder.file("link.csd"));
  EXPECT_FALSE(replace(folder.file("link.csd"), "new"));
  // A rename onto the link's own path would turn the link into a plain file and leave real.csd
  // old.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.csd")));
  EXPECT_EQ(fixtures::bytesOf(folder.file("real.csd")), "new");
}

TEST_P(ReplaceFile, AFailedWriteLeavesThePreviousFileIntact) {
  const std::string path = folder.file("kept.csd");
  fixtures::writeBytes(path, "previous sample");

  // A file size limit stands in for a full disk: the write fails half-way.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it lets the
  // write fail with EFBIG, whose text is the one expected below.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered: the hard one stays, so the old value can be put back without
  // privileges.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  rlimit set{};
  getrlimit(RLIMIT_FSIZE, &set);
  // The limit is read back because a system may accept it without applying it; the save would then
  // succeed and the test fail for no fault of replaceFile.
  if (set.rlim_cur != small.rlim_cur) {
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    GTEST_SKIP() << "this system limits no file's size";
  }
  auto problem = replace(path, std::string(100000, 'x'));
  // The limit and the signal's handling belong to the whole process, so both are restored before
  // the first ASSERT, which may leave the test early.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "File too large");
  EXPECT_EQ(fixtures::bytesOf(path), "previous sample");
  EXPECT_EQ(filesIn(folder.path()), 1u) << "the partial file is removed";
}

TEST_P(ReplaceFile, ASaveKilledHalfWayLeavesThePreviousFileAndNoTemporaryForLong) {
  if (!fixtures::systemStartsProcesses()) GTEST_SKIP() << "this system starts no processes";
  const std::string path = folder.file("kept.csd");
  fixtures::writeBytes(path, "previous sample");
  ASSERT_TRUE(fixtures::killedWhileWriting([&] {
    (void)files::replaceFile(path, std::string(1 << 20, 'x'), GetParam());
  })) << "the save ran to its end";
  EXPECT_EQ(fixtures::bytesOf(path), "previous sample");
  // Asking for the unnamed way is not enough, as it gives way to a named temporary where the file
  // system has no unnamed files. One entry is the target alone, two are the target and the
  // leftover.
  if (GetParam() == TemporaryFile::Unnamed && holdsUnnamedFiles(folder.path()))
    EXPECT_EQ(filesIn(folder.path()), 1u) << "the unnamed file ended with the process";
  else
    EXPECT_EQ(filesIn(folder.path()), 2u) << "the named temporary stays until the next save";

  EXPECT_FALSE(replace(path, "next sample"));
  EXPECT_EQ(fixtures::bytesOf(path), "next sample");
  EXPECT_EQ(filesIn(folder.path()), 1u) << "the next save removes what the killed one left";
}

TEST_P(ReplaceFile, AReadOnlyFileIsNotReplaced) {
  const std::string path = folder.file("read-only.csd");
  fixtures::writeBytes(path, "kept");
  // A rename needs write permission on the folder, not on the file it replaces, so the refusal has
  // to come from a look at the target's own permissions.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  auto problem = replace(path, "new");
  ASSERT_TRUE(problem) << "a read-only file was replaced";
  EXPECT_EQ(*problem, "Permission denied");
  EXPECT_EQ(fixtures::bytesOf(path), "kept");
  EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST_P(ReplaceFile, ReportsAFolderThatDoesNotExist) {
  auto problem = replace(folder.file("missing/a.csd"), "x");
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "No such file or directory");
}

TEST(StaleTemporaries, OnlyTheTargetsOwnOfAnEndedProcessAreRemoved) {
  if (!fixtures::systemStartsProcesses()) GTEST_SKIP() << "this system starts no processes";
  fixtures::TempFolder folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process id and would look as if it were
  // running.
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string ended = std::to_string(child), running = std::to_string(getpid());

  struct Case {
    std::string name;
    bool kept;
  };
  // The names that go consist of a dot, the target's name, an ended process's id, a number and
  // .tmp. Each name that stays departs from this in one part.
  const Case cases[] = {
      {".a.csd." + ended + ".1.tmp", false},
      {".a.csd." + ended + ".27.tmp", false},
      {".a.csd." + running + ".1.tmp", true},  // a save that may still be running
      {".b.csd." + ended + ".1.tmp", true},    // another file's
      {".a.csd." + ended + ".tmp", true},
      {".a.csd." + ended + ".x.tmp", true},
      {"a.csd." + ended + ".1.tmp", true},
      {".a.csd." + ended + ".1.tmp.csd", true},
  };
  for (const Case& c : cases) fixtures::writeBytes(folder.file(c.name), "x");
  // Its name has the form of a removable temporary, so only its being a folder can keep it.
  std::filesystem::create_directory(folder.file(".a.csd." + ended + ".2.tmp"));

  EXPECT_FALSE(files::replaceFile(folder.file("a.csd"), "sample"));
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder.file(c.name)), c.kept) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.file(".a.csd." + ended + ".2.tmp"))) << "only plain files go";
}

}  // namespace
