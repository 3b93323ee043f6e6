#pragma once
// Files that belong together, the tables of one calculation, replaced in their folder so
// that nobody meets a set part new and part old without a word.
#include <optional>
#include <string>
#include <vector>

namespace files {

struct FileInSet {
  std::string name;  // a file name in the folder
  std::string contents;
};

// The note that a replacement stopped part way leaves in the folder: it names the files
// that may hold the new contents or the old ones.
inline constexpr const char* UnfinishedSetNote = "UNFINISHED-SET.txt";

// Writes every file of the set into a new hidden folder inside the folder, each flushed
// to the disk, and only then moves them over the files of the same names, one rename
// each, while the note UnfinishedSetNote names them; the note goes once the last one is
// in. A run killed before the moves leaves every old file as it was (its hidden folder
// is removed by the next replacement in that folder); one killed during them leaves the
// note. Nothing is written when a file of the set is read-only. The folder must exist.
// Returns the reason of a failure, or nothing.
std::optional<std::string> replaceFileSet(const std::string& folder, const std::vector<FileInSet>& set);

}  // namespace files
