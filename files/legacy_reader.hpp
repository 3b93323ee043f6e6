#pragma once
// The plain-text sample files of older versions, read only. Every file passes here first:
// the first line tells an XML sample file from a legacy one.
#include <string>
#include <string_view>

#include "files/sample_document.hpp"
#include "files/read_result.hpp"

namespace files {

struct LegacyReadResult {
  bool isXml = false;           // the file starts with "<?xml"; nothing else was read
  std::string captionFileName;  // the file name without its folder, once the file opened
  SampleReadResult read;
};

// Opens the file at path; a legacy file is read to its end into the sample.
// In second-file mode the file's first data set goes to DS 2 and DS 1 is left alone.
LegacyReadResult testAndReadLegacyFile(const std::string& path, SampleDocument& sample, bool secondFileMode);

// The same over the bytes of a file that has been opened.
LegacyReadResult readLegacyText(std::string_view bytes, SampleDocument& sample, bool secondFileMode);

}  // namespace files
