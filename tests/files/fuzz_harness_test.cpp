// The fuzz targets' checks of one input (fuzz/read_then_save.hpp, fuzz/read_table.hpp),
// run over the corpora kept in the repository, crash reproducers among them, and over
// inputs in turn.
#include "fuzz/read_then_save.hpp"
#include "fuzz/read_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/sample_fixtures.hpp"

namespace {

using fuzz::Reader;

const std::string data = GRANOSTEREO_TEST_DATA;

// A .csd text of many outlines, more than any other input here holds.
std::string manyOutlines() {
  files::SampleDocument c = fixtures::rawSample();
  fixtures::fillOutlines(c.outlines1, 300);
  fixtures::fillOutlines(c.outlines2, 300);
  return *files::sampleFileText(c, "many.csd", "1.61");
}

// An input's outcome must not depend on the inputs before it: a crash the fuzzer finds
// must come again from the one input it saves.
TEST(FuzzHarness, AnInputReadsTheSameAfterAnyOtherInput) {
  struct Case {
    Reader reader;
    std::string large, small;
  };
  const Case cases[] = {
      {Reader::Xml, manyOutlines(), fixtures::bytesOf(data + "/raw_sample.csd")},
      {Reader::Xml, manyOutlines(), fixtures::bytesOf(data + "/freq_sample.csd")},
      {Reader::Legacy, fixtures::bytesOf(data + "/legacy13.txt"), "1 2 3\nM\n0\nP\n10\n0\nL\n2.5\n"},
      {Reader::Legacy, fixtures::bytesOf(data + "/legacy13.txt"), fixtures::bytesOf(data + "/legacy10_frequency.txt")},
  };
  for (const Case& c : cases) {
    const auto first = fuzz::readAndSave(c.small, c.reader);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(fuzz::readAndSave(c.large, c.reader).has_value());
    EXPECT_EQ(fuzz::readAndSave(c.small, c.reader), first) << c.small;
  }
}

TEST(FuzzHarness, EveryCorpusInputSavesAndOpensAgain) {
  const std::filesystem::path corpora = GRANOSTEREO_FUZZ_CORPUS;
  int inputs = 0;
  for (const auto& [folder, reader] : {std::pair{"xml_reader", Reader::Xml}, std::pair{"legacy_reader", Reader::Legacy}}) {
    for (const auto& entry : std::filesystem::directory_iterator(corpora / folder)) {
      const auto saved = fuzz::readAndSave(fixtures::bytesOf(entry.path()), reader);
      if (saved) {
        EXPECT_TRUE(fuzz::reopens(*saved)) << entry.path();
      }
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no corpus in " << corpora;
}

TEST(FuzzHarness, EveryTableCorpusInputIsReadWhole) {
  const std::filesystem::path corpus = std::filesystem::path(GRANOSTEREO_FUZZ_CORPUS) / "result_table";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string bytes = fixtures::bytesOf(entry.path());
    EXPECT_TRUE(fuzz::readsWholeOrRefuses(bytes)) << entry.path();
    files::ResultTable table;
    read += files::readResultTable(bytes, "t.csv", table).ok();
  }
  EXPECT_GT(read, 0) << "no table read in " << corpus;
}

}  // namespace
