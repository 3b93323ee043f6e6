#pragma once
// The granostereo command: "calc" runs Calculate on sample files (or results tables) and
// prints the results, "convert" saves a sample file (XML or legacy) as a .csd file,
// "import" writes a sample file from results tables, "plot" draws a figure of samples
// through the drawing program beside it, and "synthesize", "shape" and "validate".
#include <ostream>

namespace cli {

// Exit codes: 0 when every Calculate ran to its end, 1 when one stopped (its messages say
// why), 2 for a usage error or a file that cannot be read.
enum ExitCode { Completed = 0, Stopped = 1, Unusable = 2 };

int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace cli
