#include "files/xml_sample_reader.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <new>

#include "core/intake.hpp"
#include "core/number_text.hpp"
#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "files/file_bytes.hpp"
#include "files/file_messages.hpp"

namespace files {

namespace {

using pugi::xml_node;
using Text = std::optional<std::string_view>;

// The file cannot be read further; the message says why.
struct ReadFailure {
  std::string message;
};

// The value of the element's first child when that is text; an empty element has none.
// A first text child that the parser embedded in the element is its value.
Text text(xml_node element) {
  if (element.type() != pugi::node_element) return std::nullopt;
  if (std::string_view embedded = element.value(); !embedded.empty()) return embedded;
  xml_node first = element.first_child();
  if (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata) return std::nullopt;
  std::string_view value = first.value();
  if (value.empty()) return std::nullopt;
  return value;
}

Text childText(xml_node parent, const char* name) { return text(parent.child(name)); }

xml_node requireChild(xml_node parent, const char* name) {
  xml_node child = parent.child(name);
  if (!child) throw ReadFailure{msg::missingElement(name)};
  return child;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The measurement type of a key; nothing for a key the program does not know.
std::optional<core::MeasurementType> measurementOf(std::string_view key) {
  static constexpr std::string_view keys[] = {"Box_len", "Box_wid", "Ell_Major", "Ell_Minor", "Max_len", "Eq_Diam"};
  key = core::trimmed(key);
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i)
    if (equalsIgnoringCase(key, keys[i])) return static_cast<core::MeasurementType>(i);
  return std::nullopt;
}

// The writer leaves one blank after each outline value; a note keeps the rest as it is.
std::string withoutWritersBlank(std::string_view note) {
  if (!note.empty() && note.back() == ' ') note.remove_suffix(1);
  return std::string(note);
}

// Splits a list of items separated by commas, each possibly in double quotes.
std::vector<std::string_view> listItems(std::string_view list) {
  std::vector<std::string_view> items;
  size_t i = 0;
  for (;;) {
    while (i < list.size() && list[i] == ' ') ++i;
    size_t end;
    if (i < list.size() && list[i] == '"') {
      size_t close = list.find('"', i + 1);
      if (close == std::string_view::npos) close = list.size();
      items.push_back(list.substr(i + 1, close - i - 1));
      end = list.find(',', close);
    } else {
      end = list.find(',', i);
      items.push_back(list.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
    }
    if (end == std::string_view::npos) return items;
    i = end + 1;
  }
}

class XmlSampleReader {
 public:
  XmlSampleReader(SampleDocument& sample, bool secondFileMode, SampleReadResult& result)
      : sample_(sample), secondFileMode_(secondFileMode), result_(result) {}

  void read(xml_node root) {
    readNotes(root.child("notes"));
    readParameters(requireChild(root, "sample_data"));
    readScale(requireChild(root, "scale"));
    xml_node frequency = root.child("number_area");
    if (frequency) readFrequencyData(frequency);
    if (!secondFileMode_ && !frequency) {
      xml_node first = root.child("size1");
      if (!first) throw ReadFailure{msg::missingElement("size1 or number_area")};
      result_.errorWeighting = true;
      result_.ds1Count = readDataSet(first, sample_.outlines1, sample_.measuredArea1);
    }
    if (xml_node source = root.child(secondFileMode_ ? "size1" : "size2"))
      result_.ds2Count = readDataSet(source, sample_.outlines2, sample_.measuredArea2);
  }

 private:
  // A number as the user's locale writes it: the decimal point becomes the user's
  // separator, blanks around it go. "NaN" (written "NaN " in an outline) is what earlier
  // versions stored where nothing was measured: an empty field. Any other text stays as
  // the file holds it, for the page to show and Calculate to quote.
  std::string number(std::string_view value) const {
    std::string t(core::trimmed(value));
    if (t == "NaN") return {};
    const char sep = sample_.decimalSeparator;
    const char other = sep == ',' ? '.' : sep == '.' ? ',' : sep;
    if (size_t at = t.find(other); other != sep && at != std::string::npos) t[at] = sep;
    return t;
  }

  void setNumber(std::string& target, Text value) const {
    if (value) target = number(*value);
  }

  // A track bar position: a whole number, held to 0..10.
  void setPosition(int& target, xml_node parent, const char* name) const {
    Text value = childText(parent, name);
    if (!value) return;
    auto n = core::parseInteger(*value);
    if (!n) throw ReadFailure{msg::notAWholeNumber(name, std::string(*value))};
    target = static_cast<int>(std::clamp<long long>(*n, 0, 10));
  }

  void readNotes(xml_node notes) {
    for (xml_node line : notes.children())
      if (Text t = text(line)) sample_.notes.emplace_back(*t);
  }

  void readParameters(xml_node p) {
    for (int row = 1; const char* name : {"short", "inter", "long"}) {
      if (Text t = childText(p, name)) sample_.dimensions.set(row, 1, number(*t));
      ++row;
    }
    Text fabric = childText(p, "fabric");
    if (!fabric) throw ReadFailure{msg::missingElement("fabric")};
    if (auto f = std::string_view("MLF").find(fabric->front()); f != std::string_view::npos)
      sample_.fabric = static_cast<core::FabricType>(f);
    setPosition(sample_.fabricQuality, p, "quality");
    if (Text o = childText(p, "orientation")) {
      if (o->front() == 'P') sample_.sectionOrientation = core::SectionOrientation::Parallel;
      if (o->front() == 'N') sample_.sectionOrientation = core::SectionOrientation::Normal;
    }
    setPosition(sample_.roundness, p, "roundness");
    setNumber(sample_.phaseAbundance, childText(p, "phase_vol"));
    setNumber(sample_.vesiclePercent, childText(p, "vesicle_correction"));
    if (Text v = childText(p, "vpa_correction"); v && core::trimmed(*v) == "correct") sample_.correctToPhaseAbundance = true;
    if (Text m = childText(p, "correction_method"); m && core::trimmed(*m) == "full_kernel")
      sample_.correctionMethod = core::CorrectionKind::FullKernel;
    setNumber(sample_.resolutionFloor, childText(p, "resolution_floor"));
  }

  void readScale(xml_node scale) {
    // In the order of SizeScaleKind.
    static constexpr std::string_view types[] = {"log10", "log2", "lin", "custom"};
    std::optional<core::SizeScaleKind> type;
    if (Text t = childText(scale, "scale_type")) {
      auto found = std::find(std::begin(types), std::end(types), core::trimmed(*t));
      if (found != std::end(types)) sample_.scale = *(type = static_cast<core::SizeScaleKind>(found - std::begin(types)));
    }
    if (Text v = childText(scale, "scale_val")) {
      auto n = core::parseInteger(*v);
      if (!n) throw ReadFailure{msg::notAWholeNumber("scale_val", std::string(*v))};
      result_.log10ScaleValue = *n;
      if (type == core::SizeScaleKind::Log2 && *n >= 0 && *n <= 2) sample_.log2Step = static_cast<int>(*n);
    }
    setNumber(sample_.linearInterval, childText(scale, "interval"));
    if (Text list = childText(scale, "bin_list")) {
      auto items = listItems(*list);
      if (static_cast<int>(items.size()) > core::MaxCustomLimits) {
        result_.warning(msg::tooManyRows(core::MaxCustomLimits, "custom size limits"));
        result_.leftOut.push_back({core::DataLeftOut::Reason::BeyondCapacity, core::DataLeftOut::Part::CustomLimits,
                                   static_cast<int>(items.size()) - core::MaxCustomLimits});
      }
      for (int row = 1; row <= core::MaxCustomLimits && row <= static_cast<int>(items.size()); ++row)
        sample_.customLimits.set(row, 0, number(items[static_cast<size_t>(row) - 1]));
    }
  }

  void readFrequencyData(xml_node area) {
    result_.errorWeighting = false;
    result_.holdsFrequencyData = true;
    setNumber(sample_.frequencyArea, childText(area, "area1"));
    if (Text key = childText(area, "data_type")) sample_.measurement = measurementOf(*key);
    int row = 0;
    for (xml_node bin = area.child("bin"); bin; bin = bin.next_sibling()) {
      Text size = childText(bin, "bin_size");
      if (!size) continue;
      if (row == core::MaxFrequencyRows) {
        result_.warning(msg::tooManyRows(core::MaxFrequencyRows, "frequency rows"));
        int rest = 0;
        for (; bin; bin = bin.next_sibling()) rest += childText(bin, "bin_size") ? 1 : 0;
        result_.leftOut.push_back(
            {core::DataLeftOut::Reason::BeyondCapacity, core::DataLeftOut::Part::FrequencyRows, rest});
        break;
      }
      ++row;
      sample_.frequencyData.set(row, 0, number(*size));
      if (Text n = childText(bin, "num1")) sample_.frequencyData.set(row, 1, number(*n));
    }
    result_.frequencyRowCount = row;
  }

  // The outlines into the grid's rows from 1; an outline without a length adds its other
  // values to the row that the next outline fills. Returns the number of rows filled.
  int readDataSet(xml_node source, core::TextGrid& grid, std::string& area) {
    setNumber(area, childText(source, "area"));
    if (Text key = childText(source.child("data_type"), "col1")) sample_.measurement = measurementOf(*key);
    int row = 1;
    auto put = [&](int column, std::string_view text) {
      growOutlineGrid(grid, row);
      grid.set(row, column, text);
    };
    auto putNumber = [&](int column, Text value) {
      if (value) put(column, number(*value));
    };
    for (xml_node outline = source.child("outline"); outline; outline = outline.next_sibling()) {
      Text length = childText(outline, "col1");
      putNumber(files::LengthColumn, length);
      putNumber(files::WidthColumn, childText(outline, "col2"));
      putNumber(files::AreaColumn, childText(outline, "col3"));
      // An outline as wide as long has no direction.
      if (Text angle = childText(outline, "orient"); angle && grid.cell(row, files::WidthColumn) != grid.cell(row, files::LengthColumn))
        putNumber(files::AngleColumn, angle);
      putNumber(files::XColumn, childText(outline, "X"));
      putNumber(files::YColumn, childText(outline, "Y"));
      if (Text note = childText(outline, "note")) put(files::NotesColumn, withoutWritersBlank(*note));
      if (length) ++row;
    }
    return row - 1;
  }

  SampleDocument& sample_;
  bool secondFileMode_;
  SampleReadResult& result_;
};

std::string parseFailure(const pugi::xml_parse_result& parsed) {
  return std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
}

// Reads the parsed document into the sample.
SampleReadResult readDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                              const std::string& path, SampleDocument& sample, bool secondFileMode) {
  SampleReadResult result;
  xml_node root = document.document_element();
  if (parsed.status == pugi::status_out_of_memory) {
    result.outcome = ReadOutcome::NotParsed;
    result.error(msg::outOfMemory(path));
    return result;
  }
  if (!parsed || !root) {
    result.outcome = ReadOutcome::NotParsed;
    result.error(msg::notWellFormed(path, parsed ? "it holds no element" : parseFailure(parsed)));
    return result;
  }
  try {
    XmlSampleReader(sample, secondFileMode, result).read(root);
  } catch (const ReadFailure& failure) {
    result.outcome = ReadOutcome::Incomplete;
    result.error(failure.message);
  } catch (const std::bad_alloc&) {
    result.outcome = ReadOutcome::Incomplete;
    result.error(msg::outOfMemory(path));
  }
  return result;
}

// Whitespace between elements is not element text; no document type is read, so no
// entities beyond the predefined ones are expanded. Text kept in its element rather than
// in a node of its own halves the memory of a large sample.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_embed_pcdata;

// The memory a read takes for each byte of its file: the bytes, the parsed document and the
// grids the outlines go to, measured on samples of a million outlines as this program
// writes them, with room for files laid out more densely.
constexpr double XmlReadMemoryPerByte = 6;

}  // namespace

SampleReadResult readSampleXmlText(std::string_view bytes, const std::string& path, SampleDocument& sample,
                                   bool secondFileMode) {
  pugi::xml_document document;
  auto parsed = document.load_buffer(bytes.data(), bytes.size(), ParseOptions);
  return readDocument(document, parsed, path, sample, secondFileMode);
}

SampleReadResult readSampleXml(const std::string& path, SampleDocument& sample, bool secondFileMode) {
  auto read = readFileBytes(path, XmlReadMemoryPerByte);
  if (!read.ok()) {
    SampleReadResult result;
    result.outcome = ReadOutcome::NotOpened;
    result.error(read.status().message());
    return result;
  }
  // Parsed where the bytes lie, without a copy of the file.
  std::string bytes = std::move(read).take();
  pugi::xml_document document;
  auto parsed = document.load_buffer_inplace(bytes.data(), bytes.size(), ParseOptions);
  return readDocument(document, parsed, path, sample, secondFileMode);
}

}  // namespace files
