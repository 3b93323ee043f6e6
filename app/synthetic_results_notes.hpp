#pragma once
// The notes of a synthetic sample beside its truth: what the program calculates for it
// with each correction method, so that a method's bias on the rock is read as such and not
// taken for a fault.
#include <cstdint>
#include <string>
#include <vector>

#include "core/synthetic_rock.hpp"
#include "files/sample_document.hpp"

namespace app {

// Calculates the sample as the window does with its settings, once with each correction
// method, the random numbers from seed, and says the truth (C, the intercept ln n0 and the
// volume) and what each method gives (C and ln n0 of the regression over the intervals it
// selects, and the CSD's volume), a note line each.
std::vector<std::string> calculatedNotes(const files::SampleDocument& sample, const core::SyntheticRockSpec& recipe,
                                         uint32_t seed);

}  // namespace app
