#pragma once
// Numbers as an import writes them into the sample's notes and its messages.
#include <string>

#include "core/number_text.hpp"

namespace app {

inline constexpr int NoteDigits = 7;  // significant digits of the numbers in the notes

// A number of the notes, with the sample's decimal separator.
inline std::string noteNumber(double v, char separator) { return core::formatGeneral(v, NoteDigits, separator); }

}  // namespace app
