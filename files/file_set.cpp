#include "files/file_set.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/atomic_file.hpp"
#include "files/temporary_names.hpp"

namespace files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view StagingPrefix = ".granostereo-set.";
constexpr std::string_view StagingSuffix = ".tmp";

std::string systemReason() { return std::strerror(errno); }

// A new hidden folder for the new set, named after this process so that a later run can
// tell whether its writer still runs.
std::optional<fs::path> makeStagingFolder(const fs::path& folder) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const fs::path path = folder / (std::string(StagingPrefix) + std::to_string(::getpid()) + "." +
                                    std::to_string(++counter) + std::string(StagingSuffix));
    if (::mkdir(path.c_str(), 0700) == 0) return path;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

void removeFolder(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// What writers killed before their moves left: the user's own folders of the pattern,
// once the process that made them has ended.
void removeStaleStagingFolders(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto owner = temporaryOwner(it->path().filename().string(), StagingPrefix, StagingSuffix);
    if (!owner || !processHasEnded(*owner)) continue;
    struct stat found {};
    if (::lstat(it->path().c_str(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == ::geteuid())
      removeFolder(it->path());
  }
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::string_view NoteListIndent = "  ";

std::string noteText(const std::vector<std::string>& names) {
  std::string text =
      "The program was stopped while it replaced these files by those of a new calculation: each of them may "
      "hold the new results or earlier ones. Calculate again to write them all anew.\n";
  for (const std::string& name : names) text += std::string(NoteListIndent) + name + "\n";
  return text;
}

// The files an earlier note names.
std::vector<std::string> namesInNote(const fs::path& note) {
  std::vector<std::string> names;
  std::ifstream in(note);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(NoteListIndent)) names.push_back(line.substr(NoteListIndent.size()));
  return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> replaceFileSet(const std::string& folderPath, const std::vector<FileInSet>& set) {
  const fs::path folder = folderPath.empty() ? fs::path(".") : fs::path(folderPath);
  for (const FileInSet& file : set)
    if (auto reason = readOnlyReason((folder / file.name).string())) return file.name + ": " + *reason;
  removeStaleStagingFolders(folder);
  const auto staging = makeStagingFolder(folder);
  if (!staging) return systemReason();

  std::vector<std::string> names;
  for (const FileInSet& file : set) {
    const fs::path staged = *staging / file.name;
    if (auto reason = replaceFile(staged.string(), file.contents)) {
      removeFolder(*staging);
      return reason;
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat existing {};
    if (::stat((folder / file.name).c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
      ::chmod(staged.c_str(), existing.st_mode & 07777);
    if (!contains(names, file.name)) names.push_back(file.name);
  }

  // From the first move on, the note says that the set may be part new, part old; it keeps
  // the files an earlier stopped run named.
  const fs::path note = folder / UnfinishedSetNote;
  const std::vector<std::string> earlier = namesInNote(note);
  std::vector<std::string> listed = earlier;
  for (const std::string& name : names)
    if (!contains(listed, name)) listed.push_back(name);
  if (auto reason = replaceFile(note.string(), noteText(listed))) {
    removeFolder(*staging);
    return reason;
  }
  for (const std::string& name : names)
    if (::rename((*staging / name).c_str(), (folder / name).c_str()) != 0)
      return systemReason() + "; " + UnfinishedSetNote + " names the files that may be part new, part old";
  syncFolder(folder);

  std::vector<std::string> remaining;
  for (const std::string& name : earlier)
    if (!contains(names, name)) remaining.push_back(name);
  if (remaining.empty())
    ::unlink(note.c_str());
  else
    (void)replaceFile(note.string(), noteText(remaining));
  ::rmdir(staging->c_str());
  syncFolder(folder);
  return std::nullopt;
}

}  // namespace files
