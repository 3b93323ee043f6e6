#pragma once
// The results of one run as a report to read: every results page (the interval table,
// results, summary, regression, lognormal, fractal, histogram, shape, orientation and
// distribution tables) with the warnings; and, for standard error, what the run said.
#include <ostream>

#include "cli/sample_run.hpp"

namespace cli {

void writeTextReport(std::ostream& out, const SampleRun& run);

// The boxes the run showed and the warnings of its results, one a line after the file's
// name: "FILE: Error: ...", "FILE: Warning: ...".
void writeDiagnostics(std::ostream& err, const SampleRun& run);

}  // namespace cli
