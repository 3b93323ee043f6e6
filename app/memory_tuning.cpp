#include "app/memory_tuning.hpp"

#include <cstdlib>  // brings in the C library's identification macros
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Setting the trim threshold alone stops glibc from raising its mmap threshold as large
  // blocks are freed: every block of 128 KiB or more would be mapped and unmapped again
  // each time, its pages touched afresh. Blocks up to the largest threshold glibc takes,
  // 32 MiB, come from the heap instead and are reused; larger ones are still mapped.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace app
