/*
 * Hands each libFuzzer input unchanged to the image check, which aborts on failure.
 */
#include <cstdint>

#include "fuzz/read_image.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::expectImageReadsWholeOrRefuses(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
