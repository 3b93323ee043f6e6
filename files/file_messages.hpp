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

// The size of a file refused as larger than any sample, in whole megabytes rounded up so
// that it always reads larger than the bound.
inline std::string tooLarge(const std::string& path, uintmax_t bytes, uintmax_t largest) {
  constexpr uintmax_t megabyte = uintmax_t{1} << 20;
  return "The file \"" + path + "\" was not read: at " + std::to_string((bytes + megabyte - 1) / megabyte) +
         " MB it is larger than a sample file can be (" + std::to_string(largest / megabyte) + " MB at most)";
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
