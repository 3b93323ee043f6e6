#include "files/legacy_reader.hpp"

#include <algorithm>
#include <new>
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

// The sentinels are numbers alone on a line that end one section of the data and start the next.
constexpr double SecondDataSetSentinel = 2222222222.0;
constexpr double NotesSentinel = 3333333333.0;
constexpr int MaxFrequencyPairs = 50;
constexpr long long CustomScaleType = 2222222;

// Rounding first lets a value such as 3333333333.2 count as the mark too; the mark of the second
// data set has to match exactly.
bool isNotesSentinel(double v) { return core::roundHalfEven(v) == NotesSentinel; }

// A track bar position from a fraction of its range.
int position(double tenths) { return static_cast<int>(std::clamp(core::roundHalfEven(tenths), 0.0, 10.0)); }

std::string_view withoutByteOrderMark(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// Values kept up to a table's capacity; a value beyond it is counted as lost.
struct Column {
  explicit Column(int capacity) : capacity(capacity) {}
  void add(double v) {
    if (static_cast<int>(values.size()) < capacity) values.push_back(v);
    else
      ++lost;
  }
  int capacity;
  std::vector<double> values;
  int lost = 0;
};

// Unknown lasts until readData has seen what follows the pairs; fillGrids settles the case where a
// failure came earlier.
enum class DataKind { Unknown, Raw, Frequency };

class LegacyReader {
 public:
  LegacyReader(std::string_view text, SampleDocument& sample, bool secondFileMode, SampleReadResult& result)
      : in(text), sample_(sample), secondFileMode_(secondFileMode), result_(result) {}

  // A file whose header cannot be read is no sample: the read stops there. Damaged data
  // after the header ends the read, and the Open goes on with the rows read before it.
  void read(int version) {
    try {
      readHeader(version);
    } catch (const UnexpectedData& failure) {
      result_.outcome = ReadOutcome::Incomplete;
      result_.error(msg::unexpectedData(failure.line));
      return;
    }
    try {
      readData();
    } catch (const UnexpectedData& failure) {
      result_.error(msg::unexpectedData(failure.line));
      result_.leftOut.push_back(
          {core::DataLeftOut::Reason::FileCutShort, core::DataLeftOut::Part::File, 0, failure.line});
    }
    fillGrids();
  }

  // Open to readLegacyText, which takes the header line from it before calling read.
  LegacyScanner in;

 private:
  void readHeader(int version) {
    readDimensions();
    fabricLetter(letter());
    // The file's fraction runs against the track bar: 0.3 gives (1 - 0.3) * 10 = 7, and anything
    // above 1 is clamped to 0.
    sample_.fabricQuality = position((1.0 - in.requireNumber()) * 10.0);
    in.skipLine();
    orientationLetter(letter());
    readAreas();
    if (version == 10 || version == 13) readRoundnessAndScale(version);
    measurementLetter(letter());
  }

  // The first character of the next line; the line is used up.
  char letter() {
    // A header cut short is an error, whereas an empty line gives '\0', which matches none of the
    // letters and leaves the setting unchanged.
    if (in.atEnd()) throw UnexpectedData{in.line()};
    std::string_view line = in.readLine();
    return line.empty() ? '\0' : line.front();
  }

  void readDimensions() {
    const double S = in.requireNumber(), I = in.requireNumber(), L = in.requireNumber();
    in.skipLine();
    // A zero in the second or third number leaves its cell empty; the first is written even when
    // it is 0.
    auto dimension = [&](double v) { return v == 0 ? std::string() : core::formatFixed(v, 2, sample_.decimalSeparator); };
    sample_.dimensions.set(1, 1, core::formatFixed(S, 2, sample_.decimalSeparator));
    sample_.dimensions.set(2, 1, dimension(I));
    sample_.dimensions.set(3, 1, dimension(L));
  }

  void fabricLetter(char letter) {
    // The place in "MLF" is the enum value, so the order of FabricType must follow these letters.
    if (auto f = std::string_view("MLF").find(letter); f != std::string_view::npos) sample_.fabric = static_cast<core::FabricType>(f);
  }

  void orientationLetter(char letter) {
    if (letter == 'P') sample_.sectionOrientation = core::SectionOrientation::Parallel;
    if (letter == 'N') sample_.sectionOrientation = core::SectionOrientation::Normal;
  }

  void measurementLetter(char letter) {
    // L, W and A name the first three measurement types.
    if (auto m = std::string_view("LWA").find(letter); m != std::string_view::npos)
      sample_.measurement = static_cast<core::MeasurementType>(m);
    // Any letter but W, A included, puts the values in the length column. writeValues relies on
    // this choice.
    valueColumn_ = letter == 'W' ? files::WidthColumn : files::LengthColumn;
  }

  void readAreas() {
    firstArea_ = in.requireNumber();
    // A file read as the second one supplies the second area with its first number; a further
    // number on the line is read but not used.
    std::string& area1 = secondFileMode_ ? sample_.measuredArea2 : sample_.measuredArea1;
    area1 = core::formatGeneral(firstArea_, 15, sample_.decimalSeparator);
    if (in.lineHasMore()) {
      double second = in.requireNumber();
      if (second != 0 && !secondFileMode_) sample_.measuredArea2 = core::formatGeneral(second, 15, sample_.decimalSeparator);
    }
    in.skipLine();
  }

  void readRoundnessAndScale(int version) {
    sample_.roundness = position(in.requireNumber() * 10.0);
    // Version 10 has no scale type on this line, so it falls to the Log10 branch.
    long long type = 10;
    if (version == 13) {
      type = in.requireInteger();
      result_.log10ScaleValue = in.requireInteger();
    }
    in.skipLine();
    const long long value = result_.log10ScaleValue;
    if (type == 10) {
      sample_.scale = core::SizeScaleKind::Log10;
    } else if (type == 2) {
      sample_.scale = core::SizeScaleKind::Log2;
      // A step outside 0 to 2 leaves the sample's step as it was.
      if (value >= 0 && value <= 2) sample_.log2Step = static_cast<int>(value);
    } else if (type == CustomScaleType) {
      sample_.scale = core::SizeScaleKind::Custom;
    } else {
      // Every other type is linear, with the value as interval: type 1 and value 5 give "5".
      sample_.scale = core::SizeScaleKind::Linear;
      sample_.linearInterval = std::to_string(value);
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
      frequency_.add(*x);
      frequencyNumbers_.add(number);
    }
    if (single && *single == SecondDataSetSentinel) {
      kind_ = DataKind::Raw;
      in.skipLine();
      readSecondDataSet();
    } else if (single && isNotesSentinel(*single)) {
      kind_ = DataKind::Frequency;
      in.skipLine();
      readNotes();
    } else if (!single && in.onlyBlanksRemain()) {
      kind_ = DataKind::Frequency;
    } else {
      kind_ = DataKind::Raw;
      if (single && *single != 0) firstSet_.push_back(*single);
      else if (single) ++passedOver_;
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
      if (*v > 0) firstSet_.push_back(*v);
      else ++passedOver_;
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
        if (*x != 0) secondSet_.push_back(*x);
        break;
      }
      in.requireNumber();
    }
    while (auto v = in.nextNumber()) {
      in.skipLine();
      if (isNotesSentinel(*v)) return readNotes();
      secondSet_.push_back(*v);
    }
  }

  void readNotes() {
    while (!in.atEnd()) sample_.notes.emplace_back(in.readLine());
  }

  void fillGrids() {
    const char sep = sample_.decimalSeparator;
    // A failure among the first pairs still shows the pairs read so far.
    if (kind_ == DataKind::Unknown && !frequency_.values.empty()) kind_ = DataKind::Frequency;
    if (kind_ == DataKind::Raw) {
      if (!secondFileMode_) result_.errorWeighting = true;
      sample_.dataPage = DataPage::FirstDataSet;
      core::TextGrid& grid = secondFileMode_ ? sample_.outlines2 : sample_.outlines1;
      int& count = secondFileMode_ ? result_.ds2Count : result_.ds1Count;
      count = writeValues(firstSet_, grid);
      if (!secondFileMode_) result_.ds2Count = writeValues(secondSet_, sample_.outlines2);
    } else if (kind_ == DataKind::Frequency) {
      result_.errorWeighting = false;
      result_.holdsFrequencyData = true;
      sample_.frequencyArea = core::formatGeneral(firstArea_, 15, sep);
      sample_.dataPage = DataPage::FrequencyData;
      for (size_t r = 0; r < frequency_.values.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        sample_.frequencyData.set(row, 0, core::formatGeneral(frequency_.values[r], 10, sep));
        sample_.frequencyData.set(row, 1, core::formatGeneral(frequencyNumbers_.values[r], 10, sep));
      }
      result_.frequencyRowCount = static_cast<int>(frequency_.values.size());
      if (frequency_.lost > 0) {
        result_.warning(msg::tooManyRows(core::MaxFrequencyRows, "frequency rows"));
        result_.leftOut.push_back(
            {core::DataLeftOut::Reason::BeyondCapacity, core::DataLeftOut::Part::FrequencyRows, frequency_.lost});
      }
    }
  }

  int writeValues(const std::vector<double>& values, core::TextGrid& grid) {
    const int count = static_cast<int>(values.size());
    growOutlineGrid(grid, count);
    for (int r = 1; r <= count; ++r)
      grid.set(r, valueColumn_, core::formatFixed(values[static_cast<size_t>(r - 1)], 4, sample_.decimalSeparator));
    if (&values == &firstSet_ && passedOver_ > 0) {
      const auto part =
          &grid == &sample_.outlines2 ? core::DataLeftOut::Part::DataSet2 : core::DataLeftOut::Part::DataSet1;
      result_.leftOut.push_back({core::DataLeftOut::Reason::NotPositive, part, passedOver_});
    }
    return count;
  }

  SampleDocument& sample_;
  bool secondFileMode_;
  SampleReadResult& result_;
  DataKind kind_ = DataKind::Unknown;
  int valueColumn_ = files::LengthColumn;
  double firstArea_ = 0;
  int passedOver_ = 0;  // values of 0 or less in the first data set
  Column frequency_{core::MaxFrequencyRows}, frequencyNumbers_{core::MaxFrequencyRows};
  std::vector<double> firstSet_, secondSet_;
};

// The version of a header line "Granostereolab 1.3": the digits at the 16th and 18th
// places; a file without header is version 10.
std::optional<int> headerVersion(std::string_view firstLine) {
  if (firstLine.substr(0, 14) != "Granostereolab") return std::nullopt;
  auto digit = [&](size_t i) { return i < firstLine.size() && firstLine[i] >= '0' && firstLine[i] <= '9'; };
  if (!digit(15) || !digit(17)) throw UnexpectedData{1};
  // "1.3" gives 1 * 10 + 3 = 13.
  return (firstLine[15] - '0') * 10 + (firstLine[17] - '0');
}

// The program ended every line it wrote with a line end: a last line without one may
// have been cut short, in the middle of a number even, and is said with its text.
void noteACutLastLine(std::string_view text, SampleReadResult& result) {
  if (text.empty() || text.back() == '\n' || text.back() == '\r') return;
  const size_t start = text.find_last_of("\r\n") + 1;  // 0 when there is one line
  const std::string_view last = core::trimmed(text.substr(start));
  if (last.empty()) return;
  int line = 1;
  for (size_t i = 0; i < start; ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
  result.warning(msg::lastLineCut(line, std::string(last)));
  result.leftOut.push_back({core::DataLeftOut::Reason::LastLineCut, core::DataLeftOut::Part::File, 0, line});
}

// The memory a read takes for each byte of its file: the bytes, the values and the grid
// rows of a file of one short number a line.
constexpr double LegacyReadMemoryPerByte = 16;

bool startsAsXml(std::string_view bytes) { return withoutByteOrderMark(bytes).substr(0, 5) == "<?xml"; }

}  // namespace

LegacyReadResult readLegacyText(std::string_view bytes, SampleDocument& sample, bool secondFileMode) {
  LegacyReadResult outcome;
  const std::string_view text = withoutByteOrderMark(bytes);
  if (startsAsXml(text)) {
    outcome.isXml = true;
    return outcome;
  }
  LegacyReader reader(text, sample, secondFileMode, outcome.read);
  int version = 10;
  try {
    auto header = headerVersion(reader.in.readLine());
    if (header) version = *header;
    else reader.in.restart();
  } catch (const UnexpectedData& failure) {
    outcome.read.outcome = ReadOutcome::Incomplete;
    outcome.read.error(msg::unexpectedData(failure.line));
    return outcome;
  }
  reader.read(version);
  if (!outcome.read.failed()) noteACutLastLine(text, outcome.read);
  return outcome;
}

LegacyReadResult testAndReadLegacyFile(const std::string& path, SampleDocument& sample, bool secondFileMode) {
  // The start tells an XML file, which is left whole to its own reader.
  auto bytes = readFileStart(path, 8);
  if (bytes.ok() && !startsAsXml(*bytes)) bytes = readFileBytes(path, LegacyReadMemoryPerByte);
  LegacyReadResult outcome;
  if (!bytes.ok()) {
    outcome.read.outcome = ReadOutcome::NotOpened;
    outcome.read.error(bytes.status().message());
    return outcome;
  }
  try {
    outcome = readLegacyText(*bytes, sample, secondFileMode);
  } catch (const std::bad_alloc&) {
    outcome = {};
    outcome.read.outcome = ReadOutcome::Incomplete;
    outcome.read.error(msg::outOfMemory(path));
  }
  outcome.captionFileName = fileNameOf(path);
  return outcome;
}

}  // namespace files
