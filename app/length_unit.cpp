#include "app/length_unit.hpp"

namespace app {

namespace {

// The word after `lead` in the note, up to a space, comma or semicolon.
std::optional<std::string> wordAfter(const std::string& note, const std::string& lead) {
  const size_t at = note.find(lead);
  if (at == std::string::npos) return std::nullopt;
  const size_t start = at + lead.size();
  const size_t end = note.find_first_of(" ,;", start);
  std::string unit = note.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (unit.empty()) return std::nullopt;
  return unit;
}

}  // namespace

std::optional<std::string> lengthUnitOf(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) {
    if (auto unit = wordAfter(note, "converted to ")) return unit;
    if (auto unit = wordAfter(note, "lengths in ")) return unit;
  }
  return std::nullopt;
}

std::string lengthUnitText(const std::vector<std::string>& notes) {
  return lengthUnitOf(notes).value_or(UnknownLengthUnit);
}

}  // namespace app
