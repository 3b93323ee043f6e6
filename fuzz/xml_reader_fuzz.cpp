/*
 * Sends each libFuzzer input through the XML reader, then saves and reopens it.
 */
#include <cstdint>

#include "fuzz/read_then_save.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::expectSavesAndReopens(std::string_view(reinterpret_cast<const char*>(data), size), fuzz::Reader::Xml);
  return 0;
}
