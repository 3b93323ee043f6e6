#include "app/length_unit.hpp"

namespace app {

namespace {

// The word after the last of the phrases in a note, up to a separator or the line's end.
std::optional<std::string> wordAfter(const std::string& note, const std::string& phrase) {
  const size_t at = note.rfind(phrase);
  if (at == std::string::npos) return std::nullopt;
  const size_t start = at + phrase.size();
  const size_t end = note.find_first_of(" ,;.)", start);
  std::string word = note.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (word.empty()) return std::nullopt;
  return word;
}

}  // namespace

std::optional<std::string> lengthUnitInNotes(const std::vector<std::string>& notes) {
  std::optional<std::string> unit;
  for (const std::string& note : notes) {
    // A conversion names the unit the lengths ended in after the one they came in.
    if (auto converted = wordAfter(note, "converted to ")) {
      unit = converted;
    } else if (auto named = wordAfter(note, "lengths in ")) {
      unit = named;
    }
  }
  return unit;
}

std::string lengthUnitOf(const std::vector<std::string>& notes) {
  return lengthUnitInNotes(notes).value_or(UnknownLengthUnit);
}

}  // namespace app
