// The fuzz targets' check of one input (fuzz/read_then_save.hpp), run over the corpora
// kept in the repository, crash reproducers among them, and over inputs in turn.
#include "fuzz/read_then_save.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/sample_fixtures.hpp"

namespace {

using fuzz::Reader;

const std::string data = GRANOSTEREO_TEST_DATA;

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

}  // namespace
