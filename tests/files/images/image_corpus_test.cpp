// The image fuzz targets' check of one input (fuzz/read_image.hpp), run over their corpora
// kept in the repository, crash reproducers among them.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/sample_fixtures.hpp"
#include "fuzz/read_image.hpp"

namespace {

TEST(FuzzHarness, EveryImageCorpusInputIsReadWhole) {
  for (const char* folder : {"tiff_reader", "png_reader"}) {
    const std::filesystem::path corpus = std::filesystem::path(GRANOSTEREO_FUZZ_CORPUS) / folder;
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
      const std::string bytes = fixtures::bytesOf(entry.path());
      EXPECT_TRUE(fuzz::imageReadsWholeOrRefuses(bytes)) << entry.path();
      read += files::readImageBytes(bytes, "corpus", {}).ok();
    }
    EXPECT_GT(read, 0) << "no image read in " << corpus;
  }
}

}  // namespace
