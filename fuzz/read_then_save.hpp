#pragma once
// One fuzz input: what a reader left in the window must save to a file that opens again.
// Each input starts from a fresh sample, as opening a file does, so that its outcome, and
// a crash, depend on that input alone and come again from the file libFuzzer saves.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/legacy_reader.hpp"
#include "files/sample_writer.hpp"
#include "files/xml_sample_reader.hpp"
#include "granostereo/version.hpp"

namespace fuzz {

enum class Reader { Xml, Legacy };

// Makes the sample equal to a new one. Its grids are set back at the cost of the rows the
// last input changed: a new sample of twenty thousand rows a data set, or a copy of one,
// costs a hundred times the read. The other members are copied from a new sample.
inline void startFresh(files::SampleDocument& sample) {
  static const files::SampleDocument fresh;
  static const files::SampleDocument freshWithoutGrids = [] {
    files::SampleDocument s;
    s.dimensions = s.customLimits = s.outlines1 = s.outlines2 = s.frequencyData = core::TextGrid();
    return s;
  }();
  core::TextGrid dimensions = std::move(sample.dimensions), customLimits = std::move(sample.customLimits),
                 outlines1 = std::move(sample.outlines1), outlines2 = std::move(sample.outlines2),
                 frequencyData = std::move(sample.frequencyData);
  sample = freshWithoutGrids;
  sample.dimensions = std::move(dimensions);
  sample.customLimits = std::move(customLimits);
  sample.outlines1 = std::move(outlines1);
  sample.outlines2 = std::move(outlines2);
  sample.frequencyData = std::move(frequencyData);
  sample.dimensions.resetTo(fresh.dimensions);
  sample.customLimits.resetTo(fresh.customLimits);
  sample.outlines1.resetTo(fresh.outlines1);
  sample.outlines2.resetTo(fresh.outlines2);
  sample.frequencyData.resetTo(fresh.frequencyData);
}

// Reads the bytes with the reader (in second-file mode for an odd number of bytes) into a
// fresh sample and saves what it read: the saved text, or nothing when Save refuses the
// sample with a message.
inline std::optional<std::string> readAndSave(std::string_view bytes, Reader reader) {
  static files::SampleDocument read;
  startFresh(read);
  const bool secondFileMode = bytes.size() % 2 == 1;
  if (reader == Reader::Xml) files::readSampleXmlText(bytes, "fuzz.csd", read, secondFileMode);
  else files::readLegacyText(bytes, read, secondFileMode);
  read.binsPerDecade = "5";
  auto saved = files::sampleFileText(read, "fuzz.csd", granostereo::ProgramVersion);
  if (!saved.ok()) return std::nullopt;
  return std::move(saved).take();
}

// Whether a saved text opens again, into a fresh sample, without failure.
inline bool reopens(const std::string& saved) {
  static files::SampleDocument reopened;
  startFresh(reopened);
  return !files::readSampleXmlText(saved, "fuzz.csd", reopened, false).failed();
}

// The check of one input; a failure aborts, for libFuzzer to keep the input.
inline void expectSavesAndReopens(std::string_view bytes, Reader reader) {
  if (auto saved = readAndSave(bytes, reader); saved && !reopens(*saved)) std::abort();
}

}  // namespace fuzz
