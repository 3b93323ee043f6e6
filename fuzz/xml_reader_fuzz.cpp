#include <cstdint>

#include "fuzz/read_then_save.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static files::SampleDocument read;
  read.notes.clear();  // the readers add to the notes
  const bool secondFileMode = size % 2 == 1;
  files::readSampleXmlText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.csd", read, secondFileMode);
  fuzz::expectSavesAndReopens(read);
  return 0;
}
