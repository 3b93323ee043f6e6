#include "files/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "files/sample_fixtures.hpp"

namespace {

size_t filesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(ReplaceFile, CreatesAndReplacesWholeFiles) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("a.csd");
  EXPECT_FALSE(files::replaceFile(path, "first"));
  EXPECT_EQ(fixtures::bytesOf(path), "first");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  EXPECT_FALSE(files::replaceFile(path, "second, longer"));
  EXPECT_EQ(fixtures::bytesOf(path), "second, longer");
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
  EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST(ReplaceFile, ReplacesTheFileALinkPointsTo) {
  fixtures::TempFolder folder;
  fixtures::writeBytes(folder.file("real.csd"), "old");
  std::filesystem::create_symlink(folder.file("real.csd"), folder.file("link.csd"));
  EXPECT_FALSE(files::replaceFile(folder.file("link.csd"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.csd")));
  EXPECT_EQ(fixtures::bytesOf(folder.file("real.csd")), "new");
}

TEST(ReplaceFile, AFailedWriteLeavesThePreviousFileIntact) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("kept.csd");
  fixtures::writeBytes(path, "previous sample");

  // A file size limit stands in for a full disk: the write fails half-way.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  auto problem = files::replaceFile(path, std::string(100000, 'x'));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "File too large");
  EXPECT_EQ(fixtures::bytesOf(path), "previous sample");
  EXPECT_EQ(filesIn(folder.path()), 1u) << "the partial file is removed";
}

TEST(ReplaceFile, ReportsAFolderThatDoesNotExist) {
  fixtures::TempFolder folder;
  auto problem = files::replaceFile(folder.file("missing/a.csd"), "x");
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "No such file or directory");
}

}  // namespace
