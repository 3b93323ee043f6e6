#include "files/legacy_reader.hpp"

#include <algorithm>
#include <vector>

#include "core/intake.hpp"
#include "core/number_text.hpp"
#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "files/file_bytes.hpp"
#include "files/file_messages.hpp"
#include "files/legacy_scanner.hpp"
#include "files/paths.hpp"

namespace files {

namespace {

constexpr double SecondDataSetSentinel = 2222222222.0;
constexpr double NotesSentinel = 3333333333.0;
constexpr int MaxFrequencyPairs = 50;
constexpr long long CustomScaleType = 2222222;

bool isNotesSentinel(double v) { return core::roundHalfEven(v) == NotesSentinel; }

// A track bar position from a fraction of its range.
int position(double tenths) { return static_cast<int>(std::clamp(core::roundHalfEven(tenths), 0.0, 10.0)); }

std::string_view withoutByteOrderMark(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// Values kept up to the grid's capacity; a value beyond it is counted as lost.
struct Column {
  explicit Column(int capacity) : capacity(capacity) {}
  void add(double v) {
    if (static_cast<int>(values.size()) < capacity) values.push_back(v);
    else overflow = true;
  }
  int capacity;
  std::vector<double> values;
  bool overflow = false;
};

enum class DataKind { Unknown, Raw, Frequency };

class LegacyReader {
 public:
  LegacyReader(std::string_view text, files::SampleDocument& controls, bool secondFileMode, SampleReadResult& result)
      : in(text), c(controls), secondFileMode(secondFileMode), result(result) {}

  void read(int version) {
    try {
      readHeader(version);
      readData();
    } catch (const UnexpectedData& failure) {
      result.error(msg::unexpectedData(failure.line));
    }
    fillGrids();
  }

  LegacyScanner in;

 private:
  void readHeader(int version) {
    readDimensions();
    fabricLetter(letter());
    c.fabricQuality = position((1.0 - in.requireNumber()) * 10.0);
    in.skipLine();
    orientationLetter(letter());
    readAreas();
    if (version == 10 || version == 13) readRoundnessAndScale(version);
    measurementLetter(letter());
  }

  // The first character of the next line; the line is used up.
  char letter() {
    if (in.atEnd()) throw UnexpectedData{in.line()};
    std::string_view line = in.readLine();
    return line.empty() ? '\0' : line.front();
  }

  void readDimensions() {
    const double S = in.requireNumber(), I = in.requireNumber(), L = in.requireNumber();
    in.skipLine();
    auto dimension = [&](double v) { return v == 0 ? std::string() : core::formatFixed(v, 2, c.decimalSeparator); };
    c.dimensions.set(1, 1, core::formatFixed(S, 2, c.decimalSeparator));
    c.dimensions.set(2, 1, dimension(I));
    c.dimensions.set(3, 1, dimension(L));
  }

  void fabricLetter(char letter) {
    if (auto f = std::string_view("MLF").find(letter); f != std::string_view::npos) c.fabric = static_cast<core::FabricType>(f);
  }

  void orientationLetter(char letter) {
    if (letter == 'P') c.sectionOrientation = core::SectionOrientation::Parallel;
    if (letter == 'N') c.sectionOrientation = core::SectionOrientation::Normal;
  }

  void measurementLetter(char letter) {
    // L, W and A name the first three measurement types.
    if (auto m = std::string_view("LWA").find(letter); m != std::string_view::npos)
      c.measurement = static_cast<core::MeasurementType>(m);
    valueColumn = letter == 'W' ? files::WidthColumn : files::LengthColumn;
  }

  void readAreas() {
    firstArea = in.requireNumber();
    std::string& area1 = secondFileMode ? c.measuredArea2 : c.measuredArea1;
    area1 = core::formatGeneral(firstArea, 15, c.decimalSeparator);
    if (in.lineHasMore()) {
      double second = in.requireNumber();
      if (second != 0 && !secondFileMode) c.measuredArea2 = core::formatGeneral(second, 15, c.decimalSeparator);
    }
    in.skipLine();
  }

  void readRoundnessAndScale(int version) {
    c.roundness = position(in.requireNumber() * 10.0);
    long long type = 10;
    if (version == 13) {
      type = in.requireInteger();
      result.log10ScaleValue = in.requireInteger();
    }
    in.skipLine();
    const long long value = result.log10ScaleValue;
    if (type == 10) {
      c.scale = core::SizeScaleKind::Log10;
    } else if (type == 2) {
      c.scale = core::SizeScaleKind::Log2;
      if (value >= 0 && value <= 2) c.log2Step = static_cast<int>(value);
    } else if (type == CustomScaleType) {
      c.scale = core::SizeScaleKind::Custom;
    } else {
      c.scale = core::SizeScaleKind::Linear;
      c.linearInterval = std::to_string(value);
    }
  }

  // Frequency pairs, then the first data set's values, the second's and the notes.
  void readData() {
    std::optional<double> single;
    for (int i = 0; i < MaxFrequencyPairs; ++i) {
      auto x = in.nextNumber();
      if (!x) break;
      if (!in.lineHasMore()) {
        single = x;
        break;
      }
      const double number = in.requireNumber();
      frequency.add(*x);
      frequencyNumbers.add(number);
    }
    if (single && *single == SecondDataSetSentinel) {
      kind = DataKind::Raw;
      in.skipLine();
      readSecondDataSet();
    } else if (single && isNotesSentinel(*single)) {
      kind = DataKind::Frequency;
      in.skipLine();
      readNotes();
    } else if (!single && in.onlyBlanksRemain()) {
      kind = DataKind::Frequency;
    } else {
      kind = DataKind::Raw;
      if (single && *single != 0) firstSet.add(*single);
      in.skipLine();
      readFirstDataSet();
    }
  }

  // One number a line; zero and negative values are passed over.
  void readFirstDataSet() {
    while (auto v = in.nextNumber()) {
      in.skipLine();
      if (*v == SecondDataSetSentinel) return readSecondDataSet();
      if (isNotesSentinel(*v)) return readNotes();
      if (*v > 0) firstSet.add(*v);
    }
  }

  // Up to 50 pairs that are not used, then one number a line, whatever its sign.
  void readSecondDataSet() {
    for (int i = 0; i < MaxFrequencyPairs; ++i) {
      auto x = in.nextNumber();
      if (!x) return;
      if (!in.lineHasMore()) {
        in.skipLine();
        if (isNotesSentinel(*x)) return readNotes();
        if (*x != 0) secondSet.add(*x);
        break;
      }
      in.requireNumber();
    }
    while (auto v = in.nextNumber()) {
      in.skipLine();
      if (isNotesSentinel(*v)) return readNotes();
      secondSet.add(*v);
    }
  }

  void readNotes() {
    while (!in.atEnd()) c.notes.emplace_back(in.readLine());
  }

  void fillGrids() {
    const char sep = c.decimalSeparator;
    // A failure among the first pairs still shows the pairs read so far.
    if (kind == DataKind::Unknown && !frequency.values.empty()) kind = DataKind::Frequency;
    if (kind == DataKind::Raw) {
      if (!secondFileMode) result.errorWeighting = true;
      c.dataPage = DataPage::FirstDataSet;
      core::TextGrid& grid = secondFileMode ? c.outlines2 : c.outlines1;
      int& count = secondFileMode ? result.ds2Count : result.ds1Count;
      count = writeValues(firstSet, grid, "outlines in the first data set");
      if (!secondFileMode) result.ds2Count = writeValues(secondSet, c.outlines2, "outlines in the second data set");
    } else if (kind == DataKind::Frequency) {
      result.errorWeighting = false;
      result.holdsFrequencyData = true;
      c.frequencyArea = core::formatGeneral(firstArea, 15, sep);
      c.dataPage = DataPage::FrequencyData;
      for (size_t r = 0; r < frequency.values.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        c.frequencyData.set(row, 0, core::formatGeneral(frequency.values[r], 10, sep));
        c.frequencyData.set(row, 1, core::formatGeneral(frequencyNumbers.values[r], 10, sep));
      }
      result.frequencyRowCount = static_cast<int>(frequency.values.size());
      if (frequency.overflow) result.warning(msg::tooManyRows(core::MaxFrequencyRows, "frequency rows"));
    }
  }

  int writeValues(const Column& column, core::TextGrid& grid, const char* what) {
    for (size_t r = 0; r < column.values.size(); ++r)
      grid.set(static_cast<int>(r) + 1, valueColumn, core::formatFixed(column.values[r], 4, c.decimalSeparator));
    if (column.overflow) result.warning(msg::tooManyRows(core::MaxOutlines, what));
    return static_cast<int>(column.values.size());
  }

  files::SampleDocument& c;
  bool secondFileMode;
  SampleReadResult& result;
  DataKind kind = DataKind::Unknown;
  int valueColumn = files::LengthColumn;
  double firstArea = 0;
  Column frequency{core::MaxFrequencyRows}, frequencyNumbers{core::MaxFrequencyRows};
  Column firstSet{core::MaxOutlines}, secondSet{core::MaxOutlines};
};

// The version of a header line "Granostereolab 1.3": the digits at the 16th and 18th
// places; a file without header is version 10.
std::optional<int> headerVersion(std::string_view firstLine) {
  if (firstLine.substr(0, 14) != "Granostereolab") return std::nullopt;
  auto digit = [&](size_t i) { return i < firstLine.size() && firstLine[i] >= '0' && firstLine[i] <= '9'; };
  if (!digit(15) || !digit(17)) throw UnexpectedData{1};
  return (firstLine[15] - '0') * 10 + (firstLine[17] - '0');
}

bool startsAsXml(std::string_view bytes) { return withoutByteOrderMark(bytes).substr(0, 5) == "<?xml"; }

}  // namespace

LegacyReadResult readLegacyText(std::string_view bytes, files::SampleDocument& controls, bool secondFileMode) {
  LegacyReadResult outcome;
  const std::string_view text = withoutByteOrderMark(bytes);
  if (startsAsXml(text)) {
    outcome.isXml = true;
    return outcome;
  }
  LegacyReader reader(text, controls, secondFileMode, outcome.read);
  int version = 10;
  try {
    auto header = headerVersion(reader.in.readLine());
    if (header) version = *header;
    else reader.in.restart();
  } catch (const UnexpectedData& failure) {
    outcome.read.error(msg::unexpectedData(failure.line));
    return outcome;
  }
  reader.read(version);
  return outcome;
}

LegacyReadResult testAndReadLegacyFile(const std::string& path, files::SampleDocument& controls, bool secondFileMode) {
  // The start tells an XML file, which is left whole to its own reader.
  auto bytes = readFileBytes(path, 8);
  if (bytes && !startsAsXml(*bytes)) bytes = readFileBytes(path);
  if (!bytes) {
    LegacyReadResult outcome;
    outcome.read.outcome = ReadOutcome::NotOpened;
    outcome.read.error(msg::cannotOpen(path));
    return outcome;
  }
  LegacyReadResult outcome = readLegacyText(*bytes, controls, secondFileMode);
  outcome.captionFileName = fileNameOf(path);
  return outcome;
}

}  // namespace files
