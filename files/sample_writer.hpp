#pragma once
// The .csd sample file: the input controls as an XML text, one element a line, CR LF.
#include <optional>
#include <string>
#include <string_view>

#include "core/sample_controls.hpp"

namespace files {

// The text of the file named fileName (without its folder) for the controls as they
// stand. Throws core::ConversionError when the phase abundance or, for the Log 10 scale,
// the bins per decade is not a number: the file needs both as numbers.
std::string sampleFileText(const core::SampleControls& controls, std::string_view fileName,
                           std::string_view programVersion);

// Saves the controls to the file at path; an empty vesicle percent becomes "0" first, in
// the controls too. The numbers are checked before the file is touched, and the file is
// replaced as a whole, so a failed save leaves the previous file intact.
// Returns the message to show when the file was not written.
std::optional<std::string> writeSampleFile(core::SampleControls& controls, const std::string& path,
                                           std::string_view programVersion);

}  // namespace files
