#pragma once
// The .csd sample file: the sample as an XML text, one element a line, CR LF.
#include <string>
#include <string_view>

#include "core/status.hpp"
#include "files/sample_document.hpp"

namespace files {

// The text of the file named fileName (without its folder) for the sample as it stands.
// Refused when the phase abundance or, for the Log 10 scale, the bins per decade is not a
// number: the file needs both as numbers.
core::Checked<std::string> sampleFileText(const SampleDocument& sample, std::string_view fileName,
                                          std::string_view programVersion);

// Saves the sample to the file at path; an empty vesicle percent becomes "0" first, in the
// sample too. The numbers are checked before the file is touched, and the file is replaced
// as a whole, so a failed save leaves the previous file intact. Not ok, with the message
// to show, when the file was not written.
core::Status writeSampleFile(SampleDocument& sample, const std::string& path, std::string_view programVersion);

}  // namespace files
