#pragma once
// What a reader left in the window must save to a file that opens again. The windows are
// kept from one input to the next, as in the program: a fresh one per input would cost
// more than the read.
#include <cstdlib>

#include "core/number_text.hpp"
#include "files/sample_writer.hpp"
#include "files/xml_sample_reader.hpp"
#include "granostereo/version.hpp"

namespace fuzz {

inline void expectSavesAndReopens(core::SampleControls& read) {
  static core::SampleControls reopened;
  read.binsbox = "5";
  std::string saved;
  try {
    saved = files::sampleFileText(read, "fuzz.csd", granostereo::ProgramVersion);
  } catch (const core::ConversionError&) {
    return;  // Save refuses such a sample with a message
  }
  reopened.notes.clear();
  if (files::readSampleXmlText(saved, "fuzz.csd", reopened, false).failed()) std::abort();
}

}  // namespace fuzz
