#pragma once
// The result warnings in the program's words, naming intervals by their shown limits.
#include <string>

#include "core/csd_results.hpp"
#include "core/result_warnings.hpp"

namespace app {

std::string warningText(const core::ResultWarning& warning, const core::CsdResults& results, char decimalSeparator);

// The kind of a warning as a word that scripts can rely on.
const char* warningKindName(core::ResultWarning::Kind kind);

}  // namespace app
