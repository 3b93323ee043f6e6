#pragma once
// The correction method as the command line names it: "standard" or "full-kernel".
#include <string>

#include "core/sample.hpp"

namespace cli {

inline core::CorrectionKind correctionKind(const std::string& name) {
  return name == "full-kernel" ? core::CorrectionKind::FullKernel : core::CorrectionKind::Standard;
}

}  // namespace cli
