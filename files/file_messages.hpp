#pragma once
// The texts the sample files report to the user.
#include <cstdint>
#include <string>

namespace files::msg {

// The reason, the system's or NotAPlainFile, follows the guess that the old text made.
inline std::string cannotOpen(const std::string& path, const std::string& reason) {
  return "I can't open the file \"" + path +
         "\" - This may be because there are non-ASCII letters in the folder or filename (" + reason + ")";
}

// Why a folder entry that is neither a file nor a folder is not read.
inline constexpr const char* NotAPlainFile = "Not a plain file but a device or a pipe";

// A file refused as needing more memory than there is, the need rounded up to whole
// megabytes and the memory free rounded down, so that the one always reads larger.
inline std::string tooLargeToHold(const std::string& path, uintmax_t needed, uintmax_t available) {
  constexpr uintmax_t megabyte = uintmax_t{1} << 20;
  return "The file \"" + path + "\" was not read: reading it needs about " +
         std::to_string((needed + megabyte - 1) / megabyte) + " MB of memory, and only " +
         std::to_string(available / megabyte) + " MB are free";
}

// A read that ran out of memory all the same.
inline std::string outOfMemory(const std::string& path) {
  return "The file \"" + path + "\" was not read: the memory ran out while reading it";
}

// A file cut short, grown or rewritten while it was read (how, in the words of what
// follows "it held N bytes when it was opened"): what was read is not used.
inline std::string changedWhileRead(const std::string& path, uintmax_t sizeAtOpening, const std::string& how) {
  return "The file \"" + path + "\" changed while it was read: it held " + std::to_string(sizeAtOpening) +
         " bytes when it was opened, " + how + ". Nothing of it was used: open it again once it is complete";
}

inline std::string lastLineCut(int line, const std::string& text) {
  return "The last line of the file, line " + std::to_string(line) + " (\"" + text +
         "\"), has no line end: the file may have been cut short there, and its last value may be incomplete";
}

inline std::string unexpectedData(int line) { return "Unexpected data in data file at or near line " + std::to_string(line); }

inline std::string notWellFormed(const std::string& path, const std::string& reason) {
  return "The file \"" + path + "\" is not a readable sample file: " + reason;
}

inline std::string missingElement(const std::string& element) { return "The file has no " + element + " element"; }

inline std::string notAWholeNumber(const std::string& element, const std::string& text) {
  return "The " + element + " element of the file is not a whole number: '" + text + "'";
}

inline std::string tooManyRows(int capacity, const std::string& what) {
  return "The file holds more than " + std::to_string(capacity) + " " + what + "; the rest were not read";
}

inline std::string notSaved(const std::string& path, const std::string& reason) {
  return "The sample was not saved to \"" + path + "\": " + reason;
}

}  // namespace files::msg
