#pragma once
#include <ostream>
#include <string>

namespace cli {

// Opens the sample file in (XML or legacy) and saves it as the .csd file out. The boxes
// shown go to err. Returns the exit code.
int convert(const std::string& in, const std::string& out, std::ostream& err);

}  // namespace cli
