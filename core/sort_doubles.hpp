#pragma once
// Sorts doubles in ascending order by a radix sort of their bit patterns: linear in their
// number and free of the mispredicted branches of comparisons, which dominate a comparison
// sort of the random sizes of the shape model.
#include <cstdint>
#include <vector>

namespace core {

// Sorts values (no NaNs, fewer than 2^32) ascending, as std::sort does; -0 and +0 may land in either order,
// as equal values may with std::sort. room is working space: sized to twice the values,
// it is taken from the system only when its capacity is short.
void sortDoubles(std::vector<double>& values, std::vector<uint64_t>& room);

}  // namespace core
