#pragma once
// What reading a sample file tells the Open workflow besides the sample it filled.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/data_left_out.hpp"

namespace files {

enum class MessageKind { Error, Warning };

struct FileMessage {
  MessageKind kind;
  std::string text;
  bool operator==(const FileMessage&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const FileMessage& m) {
    return out << (m.kind == MessageKind::Error ? "error: " : "warning: ") << m.text;
  }
};

// How far a read got: read to its end (possibly with a message), or stopped.
enum class ReadOutcome {
  Read,
  NotOpened,   // the file could not be opened
  NotParsed,   // the XML parser rejected it; nothing was filled
  Incomplete,  // a required element or header line was missing or wrong; what came before it was filled
};

struct SampleReadResult {
  int ds1Count = 0;
  int ds2Count = 0;
  int frequencyRowCount = 0;
  bool holdsFrequencyData = false;
  std::optional<bool> errorWeighting;  // nothing: the read leaves it as it was
  long long log10ScaleValue = 3;       // bins per decade minus 2
  ReadOutcome outcome = ReadOutcome::Read;
  std::vector<FileMessage> messages;   // to show, in order
  // What of the file the read could not take or passed over, by the window's data sets.
  std::vector<core::DataLeftOut> leftOut;

  bool failed() const { return outcome != ReadOutcome::Read; }
  void error(std::string text) { messages.push_back({MessageKind::Error, std::move(text)}); }
  void warning(std::string text) { messages.push_back({MessageKind::Warning, std::move(text)}); }
};

}  // namespace files
