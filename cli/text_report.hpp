#pragma once
// The results of one run as a report to read: the messages, the interval table, the
// results table, the summary parameters and the regression.
#include <ostream>

#include "cli/sample_run.hpp"

namespace cli {

void writeTextReport(std::ostream& out, const SampleRun& run);

// The boxes the run showed, one a line: "Error: ...".
void writeMessages(std::ostream& out, const SampleRun& run);

}  // namespace cli
