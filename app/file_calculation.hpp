#pragma once
// A sample file opened and calculated as the window does, without a display: for the
// command line and for comparing samples.
#include <optional>
#include <string>

#include "app/workbench.hpp"

namespace app {

enum class CalculationOutcome { Completed, Stopped, Unreadable };

struct CalculationChoices {
  // Otherwise the frequency data when the file holds them, else the first data set.
  std::optional<files::DataPage> dataPage;
  std::optional<core::CorrectionKind> method;  // otherwise the file's
};

// Opens the file in the workbench's window and calculates it; the host has seen every box.
CalculationOutcome openAndCalculate(Workbench& workbench, const std::string& path, const CalculationChoices& choices);

}  // namespace app
