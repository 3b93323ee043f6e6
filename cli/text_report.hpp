#pragma once
// The results of one run as a report to read: the messages and every results page (the
// interval table, results, summary, regression, lognormal, fractal, histogram, shape,
// orientation and distribution tables) with the warnings.
#include <ostream>

#include "cli/sample_run.hpp"

namespace cli {

void writeTextReport(std::ostream& out, const SampleRun& run);

// The boxes the run showed, one a line: "Error: ...".
void writeMessages(std::ostream& out, const SampleRun& run);

}  // namespace cli
