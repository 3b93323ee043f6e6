#pragma once
// Reads a .csd sample file into the input sample.
#include <string>
#include <string_view>

#include "files/sample_document.hpp"
#include "files/read_result.hpp"

namespace files {

// Reads the file at path. In second-file mode the file's parameters, scale and notes are
// read as usual, but its first data set goes to DS 2 and DS 1 is left alone.
SampleReadResult readSampleXml(const std::string& path, SampleDocument& sample, bool secondFileMode);

// The same over the bytes of a file; path only names the file in messages.
SampleReadResult readSampleXmlText(std::string_view bytes, const std::string& path, SampleDocument& sample,
                                   bool secondFileMode);

}  // namespace files
