/*
 * Builds the sample's XML text in memory, then puts it in place of the file. The numbers are
 * checked first, and the results decide whether the phase abundance is written and which Log 10
 * scale value is. The sections are then appended to one shared Lines buffer in a fixed sequence:
 * parameters, scale, outlines or frequency data, notes. Cell texts go out as the grids hold them,
 * not reformatted, so a decimal comma stays a comma in the file.
 */
#include "files/sample_writer.hpp"


#include "core/number_text.hpp"
#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "files/atomic_file.hpp"
#include "files/file_messages.hpp"
#include "files/paths.hpp"
#include "files/xml_escape.hpp"

namespace files {

namespace {

using core::TextGrid;

// Collects the file's text in one string. line takes its text as it is, so a caller that puts a
// value in it must escape the value first; element escapes the value but not before and after.
class Lines {
 public:
  void line(std::string_view text) {
    out += text;
    out += "\r\n";
  }
  // <tag>before value after</tag>, the value escaped.
  void element(std::string_view tag, std::string_view value, std::string_view before = "",
               std::string_view after = "") {
    out += '<';
    out += tag;
    out += '>';
    out += before;
    appendEscapedXml(out, value);
    out += after;
    out += "</";
    out += tag;
    out += ">\r\n";
  }
  std::string out;
};

std::string_view measurementKey(std::optional<core::MeasurementType> measurement) {
  return measurement ? core::measurementKey(*measurement) : "";
}

// The numbers the file needs as numbers: the phase abundance (a blank one means none) and,
// for the Log 10 scale, the bins per decade.
struct CheckedNumbers {
  bool hasPhaseVolume = false;
  long long binsPerDecade = 0;
};

// Fails on the first text that is not a number. A blank, zero or negative abundance leaves
// hasPhaseVolume false. The bins per decade are read only for the Log 10 scale, so a bad text
// there cannot stop a save under another scale.
core::Checked<CheckedNumbers> checkNumbers(const SampleDocument& c) {
  CheckedNumbers numbers;
  if (!core::isBlank(c.phaseAbundance)) {
    auto phaseVolume = core::readNumber(c.phaseAbundance, c.decimalSeparator);
    if (!phaseVolume.ok()) return phaseVolume.status();
    numbers.hasPhaseVolume = *phaseVolume > 0;
  }
  if (c.scale == core::SizeScaleKind::Log10) {
    auto bins = core::readInteger(c.binsPerDecade);
    if (!bins.ok()) return bins.status();
    numbers.binsPerDecade = *bins;
  }
  return numbers;
}

// Decides where a data set ends: a row holding just an area or a note counts as its end.
bool hasLengthOrWidth(const TextGrid& grid, int row) {
  return !grid.empty(row, files::LengthColumn) || !grid.empty(row, files::WidthColumn);
}

// The outline rows a data set writes: from row 1 while a row has a Length or a Width.
int rowsWritten(const TextGrid& grid) {
  int rows = 0;
  while (hasLengthOrWidth(grid, rows + 1)) ++rows;
  return rows;
}

void writeParameters(Lines& l, const SampleDocument& c, const CheckedNumbers& numbers, std::string_view fileName) {
  l.line("<sample_data>");
  l.element("name", fileName);
  l.element("short", c.dimensions.cell(1, 1));
  l.element("inter", c.dimensions.cell(2, 1));
  l.element("long", c.dimensions.cell(3, 1));
  l.element("fabric", std::string(1, core::fabricLetter(c.fabric)));
  l.element("quality", std::to_string(c.fabricQuality));
  l.element("orientation", std::string(1, core::orientationLetter(c.sectionOrientation)));
  l.element("roundness", std::to_string(c.roundness));
  if (c.correctToPhaseAbundance) l.line("<vpa_correction>correct</vpa_correction>");
  // The text goes out as typed; the parsed number only decided whether to write it. Without the
  // element, a new sample being filled by the reader keeps its default "0".
  if (numbers.hasPhaseVolume) l.element("phase_vol", c.phaseAbundance);
  l.element("vesicle_correction", c.vesiclePercent);
  // Only the method beside the standard one is named, so that a standard sample is saved
  // as it always was.
  if (c.correctionMethod == core::CorrectionKind::FullKernel)
    l.line("<correction_method>full_kernel</correction_method>");
  if (!core::isBlank(c.resolutionFloor)) l.element("resolution_floor", c.resolutionFloor);
  l.line("</sample_data>");
}

// Row 1 is written even when blank, and the first blank row after it ends the list. The quotes
// keep a decimal comma inside its item: "0,5","1" is read back as two sizes, not three.
std::string customList(const TextGrid& custom) {
  std::string list;
  for (int r = 1;; ++r) {
    list += '"' + escapeXml(custom.cell(r, 0)) + '"';
    if (custom.empty(r + 1, 0)) return list;
    list += ',';
  }
}

void writeScale(Lines& l, const SampleDocument& c, const CheckedNumbers& numbers) {
  l.line("<scale>");
  switch (c.scale) {
    case core::SizeScaleKind::Log2:
      l.line("<scale_type>log2</scale_type>");
      l.element("scale_val", std::to_string(c.log2Step));
      break;
    case core::SizeScaleKind::Linear:
      l.line("<scale_type>lin</scale_type>");
      l.element("interval", c.linearInterval);
      break;
    case core::SizeScaleKind::Custom:
      l.line("<scale_type>custom</scale_type>");
      // The items are escaped already; the quotes and commas are the list's own.
      l.out += "<bin_list> " + customList(c.customLimits) + "</bin_list>\r\n";
      break;
    case core::SizeScaleKind::Log10:
      l.line("<scale_type>log10</scale_type>");
      // Stored as two less than the bins: 5 per decade is written as 3. The reader hands the
      // stored value on in log10ScaleValue without adding the two itself.
      l.element("scale_val", std::to_string(numbers.binsPerDecade - 2));
  }
  l.line("</scale>");
}

void writeFrequencyData(Lines& l, const SampleDocument& c) {
  l.line("<number_area>");
  l.element("area1", c.frequencyArea);
  l.element("data_type", measurementKey(c.measurement));
  // The test comes after the row, so one bin is written even for an empty grid; the reader finds
  // no size in it and skips it.
  for (int r = 1;; ++r) {
    l.line("<bin>");
    l.element("bin_size", c.frequencyData.cell(r, 0), " ");
    l.element("num1", c.frequencyData.cell(r, 1), " ");
    l.line("</bin>");
    if (c.frequencyData.empty(r + 1, 0)) break;
  }
  l.line("</number_area> ");
}

void writeDataSet(Lines& l, std::string_view tag, const TextGrid& grid, const std::string& area,
                  std::optional<core::MeasurementType> measurement) {
  l.line("<" + std::string(tag) + ">");
  l.element("area", area);
  l.line("<data_type><col1>" + escapeXml(measurementKey(measurement)) + "</col1></data_type>");
  l.line("<data_type><col2></col2></data_type>");
  struct Optional {
    const char* tag;
    int column;
  };
  static constexpr Optional optionalCells[] = {
      {"orient", files::AngleColumn}, {"X", files::XColumn}, {"Y", files::YColumn}, {"note", files::NotesColumn}};
  // The blank after each value is undone on reading: numbers are trimmed and a note loses one
  // trailing blank, so a note that itself ends in a blank keeps it.
  for (int r = 1;; ++r) {
    l.line("<outline>");
    // Width and Area always, even "0" or empty: the reader keeps a column by its first row.
    l.element("col1", grid.cell(r, files::LengthColumn), "", " ");
    l.element("col2", grid.cell(r, files::WidthColumn), "", " ");
    l.element("col3", grid.cell(r, files::AreaColumn), "", " ");
    for (const Optional& cell : optionalCells)
      if (!grid.empty(r, cell.column)) l.element(cell.tag, grid.cell(r, cell.column), "", " ");
    l.line("</outline>");
    if (!hasLengthOrWidth(grid, r + 1)) break;
  }
  l.line("</" + std::string(tag) + ">");
}

}  // namespace

core::Checked<std::string> sampleFileText(const SampleDocument& c, std::string_view fileName,
                                          std::string_view programVersion) {
  const auto numbers = checkNumbers(c);
  if (!numbers.ok()) return numbers.status();
  Lines l;
  // Room for the whole text at once: growing a text of megabytes step by step would copy
  // it again and again.
  l.out.reserve(4096 + 200 * static_cast<size_t>(rowsWritten(c.outlines1) + rowsWritten(c.outlines2)));
  l.line("<?xml version=\"1.0\"?>");
  l.line("<CSD_data>");
  l.line("<Granostereolab> " + std::string(programVersion) + " </Granostereolab>");
  writeParameters(l, c, *numbers, fileName);
  writeScale(l, c, *numbers);
  // A file holds outlines or frequency data, not both: outlines in the first data set win, and the
  // second set is written only beside the first.
  if (hasLengthOrWidth(c.outlines1, 1)) {
    writeDataSet(l, "size1", c.outlines1, c.measuredArea1, c.measurement);
    if (hasLengthOrWidth(c.outlines2, 1)) writeDataSet(l, "size2", c.outlines2, c.measuredArea2, c.measurement);
  } else {
    writeFrequencyData(l, c);
  }
  l.line("<notes>");
  for (const std::string& note : c.notes) l.element("li", note);
  l.line("</notes>");
  l.line("</CSD_data>");
  // l.out is a member, not a local variable, so without the move the whole text would be copied
  // into the result.
  return std::move(l.out);
}

core::Status writeSampleFile(SampleDocument& sample, const std::string& path, std::string_view programVersion) {
  if (core::isBlank(sample.vesiclePercent)) sample.vesiclePercent = "0";
  // Built after a blank vesicle percent became "0", so file and sample agree; a refusal returns
  // before replaceFile is called.
  const auto text = sampleFileText(sample, fileNameOf(path), programVersion);
  if (!text.ok()) return core::Status::error(msg::notSaved(path, text.status().message()));
  if (auto reason = replaceFile(path, *text)) return core::Status::error(msg::notSaved(path, *reason));
  return {};
}

}  // namespace files
