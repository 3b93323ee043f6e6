#pragma once
// The memory the process may still take, and whether an input that needs so much of it can
// be held: a file too large to hold is refused with a message before its read fills the
// memory, rather than ending the program when the memory runs out.
#include <cstdint>
#include <optional>
#include <string>

#include "core/status.hpp"

namespace files {

// The bytes the process can still take, as far as the system tells: the least of the
// memory the machine has available, the room left under the memory limit of the process's
// control group, and the room left in its address space. Nothing when none is known.
std::optional<std::uint64_t> availableMemory();

// An error saying that the file at path was not read, when reading it needs more memory
// than is available (`available`, or availableMemory() when not given); otherwise ok.
core::Status checkMemoryFor(const std::string& path, std::uint64_t needed,
                            std::optional<std::uint64_t> available = availableMemory());

}  // namespace files
