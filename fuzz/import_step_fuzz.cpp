/*
 * Hands each libFuzzer input to the table import check, which aborts on failure.
 */
#include <cstdint>

#include "fuzz/import_step.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::expectImportsNumbersOrRefuses(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
