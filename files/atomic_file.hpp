#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Where the new text waits before it replaces the file: an unnamed file in the target's
// folder, which vanishes with the process that writes it, or a hidden file named
// ".NAME.<process>.<count>.tmp" beside the target where the file system has no unnamed
// files. Tests choose the named one to check that way too.
enum class TemporaryFile { Unnamed, Named };

// Replaces the file at path by contents. The text goes to a new file in the same folder,
// which is flushed to the disk and then renamed over the target, so that a failure at any
// point (disk full, no permission, a crash) leaves the previous file as it was. A target
// that is read-only is left alone. Named temporaries of the target that a process which no
// longer runs left behind are removed first.
// Returns the reason of a failure, or nothing.
std::optional<std::string> replaceFile(const std::string& path, std::string_view contents,
                                       TemporaryFile temporary = TemporaryFile::Unnamed);

// Why the file at path is not replaced: the user has made it read-only, even though its
// folder would allow it (without any write permission a file is read-only for the
// administrator too). Nothing for a file that may be replaced or does not exist.
std::optional<std::string> readOnlyReason(const std::string& path);

}  // namespace files
