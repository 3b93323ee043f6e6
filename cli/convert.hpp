#pragma once
#include <ostream>
#include <string>

namespace cli {

// Opens the sample file in (XML or legacy) and saves it as the .csd file out; a file that
// could not be read to its end without a message leaves out as it was. The boxes shown go
// to err. Returns the exit code.
int convert(const std::string& in, const std::string& out, std::ostream& err);

}  // namespace cli
