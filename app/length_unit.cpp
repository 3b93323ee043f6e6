#include "app/length_unit.hpp"

#include <string_view>

namespace app {

namespace {

// The word after the phrase in the note, up to a blank, a comma, a semicolon or a closing
// bracket; nothing when the phrase is not there or no word follows it.
std::optional<std::string> wordAfter(std::string_view note, std::string_view phrase) {
  const size_t at = note.rfind(phrase);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = note.substr(at + phrase.size());
  const std::string_view word = rest.substr(0, rest.find_first_of(" ,;)"));
  if (word.empty()) return std::nullopt;
  return std::string(word);
}

}  // namespace

std::optional<std::string> lengthUnitOf(const std::vector<std::string>& notes) {
  for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
    auto unit = wordAfter(*note, "lengths in ");
    if (!unit) continue;
    // The numbers were converted into the sample's unit: that unit is the one after "converted to".
    if (auto converted = wordAfter(*note, "converted to ")) return converted;
    return unit;
  }
  return std::nullopt;
}

std::string lengthUnitText(const std::vector<std::string>& notes) {
  return lengthUnitOf(notes).value_or(UnnamedLengthUnit);
}

}  // namespace app
