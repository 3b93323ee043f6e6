#pragma once
// The names of the temporaries a writer leaves beside its target while it works,
// PREFIX<process>.<count>SUFFIX, and whether the process that wrote one has ended, so
// that what a killed writer left behind can be told from the work of one still running.
#include <optional>
#include <string_view>

namespace files {

// The process number in such a name, or nothing for any other name.
std::optional<long> temporaryOwner(std::string_view name, std::string_view prefix, std::string_view suffix);

bool processHasEnded(long process);

}  // namespace files
