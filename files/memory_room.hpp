#pragma once
// How much memory the program may still take, as far as the system tells, and the check
// made before a large allocation, so that an input too large to hold gets the program's
// own message rather than a failed allocation.
#include <cstdint>
#include <optional>
#include <string>

#include "core/status.hpp"

namespace files {

// The smallest of: the memory the system has available (MemAvailable), the room left
// under the process's address-space and data limits, and under its control group's memory
// limit. Nothing when the system tells none of them.
std::optional<uint64_t> memoryRoom();

// Whether bytes more fit in the room; otherwise the message that what (a file's name, in
// quotes, say) needs more memory than is free. Nothing known fits.
core::Status checkMemoryFor(uint64_t bytes, const std::string& what, std::optional<uint64_t> room = memoryRoom());

// The message of an allocation that failed all the same.
inline constexpr const char* NotEnoughMemory =
    "There is not enough memory for this, so it was stopped. Close other programs, or work on a smaller part of "
    "the data";

}  // namespace files
