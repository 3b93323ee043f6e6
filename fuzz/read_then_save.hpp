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

inline void expectSavesAndReopens(files::SampleDocument& read) {
  static files::SampleDocument reopened;
  read.binsPerDecade = "5";
  const auto saved = files::sampleFileText(read, "fuzz.csd", granostereo::ProgramVersion);
  if (!saved.ok()) return;  // Save refuses such a sample with a message
  reopened.notes.clear();
  if (files::readSampleXmlText(*saved, "fuzz.csd", reopened, false).failed()) std::abort();
}

}  // namespace fuzz
