#pragma once
// How to cite the program: the reference the about box, the help and CITATION.cff give,
// its version the program's own.
#include <string>

namespace app {

inline constexpr const char* ProgramAuthor = "Tarnveld Geoscience";
inline constexpr int ReleaseYear = 2025;

// "Granostereolab (version 1.61, 2025). Tarnveld Geoscience. https://granostereolab.org/"
std::string citation();

// What to cite and why, for the about box: the program as above, with the correction
// method and the settings the results were made with.
std::string citationAdvice();

}  // namespace app
