#include "app/memory_tuning.hpp"

#include <cstdlib>  // brings in the C library's identification macros
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace app
