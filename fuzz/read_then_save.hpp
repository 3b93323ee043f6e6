#pragma once
// One fuzz input: what a reader left in the window must save to a file that opens again.
// The windows are kept from one input to the next, as in the program: a fresh one per
// input would cost more than the read.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "files/legacy_reader.hpp"
#include "files/sample_writer.hpp"
#include "files/xml_sample_reader.hpp"
#include "granostereo/version.hpp"

namespace fuzz {

enum class Reader { Xml, Legacy };

// Reads the bytes with the reader (in second-file mode for an odd number of bytes) and
// saves what it read: the saved text, or nothing when Save refuses the sample with a
// message.
inline std::optional<std::string> readAndSave(std::string_view bytes, Reader reader) {
  static files::SampleDocument read;
  read.notes.clear();  // the readers add to the notes
  const bool secondFileMode = bytes.size() % 2 == 1;
  if (reader == Reader::Xml) files::readSampleXmlText(bytes, "fuzz.csd", read, secondFileMode);
  else files::readLegacyText(bytes, read, secondFileMode);
  read.binsPerDecade = "5";
  auto saved = files::sampleFileText(read, "fuzz.csd", granostereo::ProgramVersion);
  if (!saved.ok()) return std::nullopt;
  return std::move(saved).take();
}

// Whether a saved text opens again without failure.
inline bool reopens(const std::string& saved) {
  static files::SampleDocument reopened;
  reopened.notes.clear();
  return !files::readSampleXmlText(saved, "fuzz.csd", reopened, false).failed();
}

// The check of one input; a failure aborts, for libFuzzer to keep the input.
inline void expectSavesAndReopens(std::string_view bytes, Reader reader) {
  if (auto saved = readAndSave(bytes, reader); saved && !reopens(*saved)) std::abort();
}

}  // namespace fuzz
