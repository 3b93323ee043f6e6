#pragma once
// Every allocation of the benchmark program is counted (operator new is replaced), so
// that a benchmark can check that its hot path allocates nothing.

namespace bench {

long allocationCount();

}  // namespace bench
