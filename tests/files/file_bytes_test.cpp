// Reading a file whole: what was read is the file as it was opened, or nothing is used.
#include "files/file_bytes.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "files/sample_fixtures.hpp"

namespace {

using ::testing::HasSubstr;

// A file as a stream that gives its bytes in pieces of up to 1000, and ends after `ends`
// of them: one cut or grown while it is read.
files::ReadSome stream(const std::string& bytes, size_t ends) {
  return [bytes, ends, at = size_t{0}](char* buffer, size_t count) mutable {
    const size_t n = std::min({count, size_t{1000}, std::min(ends, bytes.size()) - at});
    std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return n;
  };
}

TEST(ReadWholeFile, WhatIsReadIsTheFileAsItWasOpened) {
  const std::string table = "Area,Feret\n" + std::string(200000, '1');
  const auto whole = files::readWholeFile(stream(table, table.size()), table.size(), "t.csv");
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(*whole, table);

  const auto cut = files::readWholeFile(stream(table, 98883), table.size(), "t.csv");
  ASSERT_FALSE(cut.ok());
  EXPECT_EQ(cut.status().message(),
            "The file \"t.csv\" changed while it was read: it held 200011 bytes when it was "
            "opened, but only 98883 could be read. Nothing of it was used: open it again "
            "once it is complete");
  const auto grown = files::readWholeFile(stream(table + "2,3\n", table.size() + 4), table.size(), "t.csv");
  ASSERT_FALSE(grown.ok());
  EXPECT_THAT(grown.status().message(), HasSubstr("when it was opened, but it grew as it was read"));
}

}  // namespace
