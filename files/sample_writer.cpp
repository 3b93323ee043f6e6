#include "files/sample_writer.hpp"


#include "core/intake.hpp"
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

std::string_view measurementKey(int index) {
  if (index < 0 || index > 4) return "";
  return core::measurementKey(static_cast<core::MeasurementType>(index));
}

char fabricLetter(int index) {
  if (index < 0 || index > 2) index = 0;
  return core::fabricLetter(static_cast<core::FabricType>(index));
}

// A blank phase abundance means none.
bool hasPhaseVolume(const core::SampleControls& c) {
  return !core::isBlank(c.vpa_box) && core::requireNumber(c.vpa_box, c.decimalSeparator) > 0;
}

bool hasLengthOrWidth(const TextGrid& grid, int row) {
  return !grid.empty(row, core::ColLength) || !grid.empty(row, core::ColWidth);
}

// The outline rows a data set writes: from row 1 while a row has a Length or a Width.
int rowsWritten(const TextGrid& grid) {
  int rows = 0;
  while (hasLengthOrWidth(grid, rows + 1)) ++rows;
  return rows;
}

void writeParameters(Lines& l, const core::SampleControls& c, std::string_view fileName) {
  l.line("<sample_data>");
  l.element("name", fileName);
  l.element("short", c.Model_Dim.cell(1, 1));
  l.element("inter", c.Model_Dim.cell(2, 1));
  l.element("long", c.Model_Dim.cell(3, 1));
  l.element("fabric", std::string(1, fabricLetter(c.FabricRadio)));
  l.element("quality", std::to_string(c.QualityFabric));
  l.element("orientation", c.OrientationRadio == 0 ? "P" : "N");
  l.element("roundness", std::to_string(c.roundness));
  if (c.vpa_correct) l.line("<vpa_correction>correct</vpa_correction>");
  if (hasPhaseVolume(c)) l.element("phase_vol", c.vpa_box);
  l.element("vesicle_correction", c.vesicle_percent);
  // Only the method beside the standard one is named, so that a standard sample is saved
  // as it always was.
  if (c.CorrectionMethod == static_cast<int>(core::CorrectionKind::FullKernel))
    l.line("<correction_method>full_kernel</correction_method>");
  l.line("</sample_data>");
}

std::string customList(const TextGrid& custom) {
  std::string list;
  for (int r = 1;; ++r) {
    list += '"' + escapeXml(custom.cell(r, 0)) + '"';
    if (custom.empty(r + 1, 0)) return list;
    list += ',';
  }
}

void writeScale(Lines& l, const core::SampleControls& c) {
  l.line("<scale>");
  switch (static_cast<core::SizeScaleKind>(c.scale_choice)) {
    case core::SizeScaleKind::Log2:
      l.line("<scale_type>log2</scale_type>");
      l.element("scale_val", std::to_string(c.binsbox2));
      break;
    case core::SizeScaleKind::Linear:
      l.line("<scale_type>lin</scale_type>");
      l.element("interval", c.int_box);
      break;
    case core::SizeScaleKind::Custom:
      l.line("<scale_type>custom</scale_type>");
      // The items are escaped already; the quotes and commas are the list's own.
      l.out += "<bin_list> " + customList(c.custom) + "</bin_list>\r\n";
      break;
    default:
      l.line("<scale_type>log10</scale_type>");
      l.element("scale_val", std::to_string(core::requireInteger(c.binsbox) - 2));
  }
  l.line("</scale>");
}

void writeFrequencyData(Lines& l, const core::SampleControls& c) {
  l.line("<number_area>");
  l.element("area1", c.area_freq);
  l.element("data_type", measurementKey(c.Measurement));
  for (int r = 1;; ++r) {
    l.line("<bin>");
    l.element("bin_size", c.freq_data.cell(r, 0), " ");
    l.element("num1", c.freq_data.cell(r, 1), " ");
    l.line("</bin>");
    if (c.freq_data.empty(r + 1, 0)) break;
  }
  l.line("</number_area> ");
}

void writeDataSet(Lines& l, std::string_view tag, const TextGrid& grid, const std::string& area, int measurement) {
  l.line("<" + std::string(tag) + ">");
  l.element("area", area);
  l.line("<data_type><col1>" + escapeXml(measurementKey(measurement)) + "</col1></data_type>");
  l.line("<data_type><col2></col2></data_type>");
  struct Optional {
    const char* tag;
    int column;
  };
  static constexpr Optional optionalCells[] = {
      {"orient", core::ColAngle}, {"X", core::ColX}, {"Y", core::ColY}, {"note", core::ColNotes}};
  for (int r = 1;; ++r) {
    l.line("<outline>");
    // Width and Area always, even "0" or empty: the reader keeps a column by its first row.
    l.element("col1", grid.cell(r, core::ColLength), "", " ");
    l.element("col2", grid.cell(r, core::ColWidth), "", " ");
    l.element("col3", grid.cell(r, core::ColArea), "", " ");
    for (const Optional& cell : optionalCells)
      if (!grid.empty(r, cell.column)) l.element(cell.tag, grid.cell(r, cell.column), "", " ");
    l.line("</outline>");
    if (!hasLengthOrWidth(grid, r + 1)) break;
  }
  l.line("</" + std::string(tag) + ">");
}

}  // namespace

std::string sampleFileText(const core::SampleControls& c, std::string_view fileName, std::string_view programVersion) {
  Lines l;
  // Room for the whole text at once: growing a text of megabytes step by step would copy
  // it again and again.
  l.out.reserve(4096 + 200 * static_cast<size_t>(rowsWritten(c.lengths) + rowsWritten(c.lengths2)));
  l.line("<?xml version=\"1.0\"?>");
  l.line("<CSD_data>");
  l.line("<Granostereolab> " + std::string(programVersion) + " </Granostereolab>");
  writeParameters(l, c, fileName);
  writeScale(l, c);
  if (hasLengthOrWidth(c.lengths, 1)) {
    writeDataSet(l, "size1", c.lengths, c.AreaMM, c.Measurement);
    if (hasLengthOrWidth(c.lengths2, 1)) writeDataSet(l, "size2", c.lengths2, c.areamm2, c.Measurement);
  } else {
    writeFrequencyData(l, c);
  }
  l.line("<notes>");
  for (const std::string& note : c.notes) l.element("li", note);
  l.line("</notes>");
  l.line("</CSD_data>");
  return std::move(l.out);
}

std::optional<std::string> writeSampleFile(core::SampleControls& controls, const std::string& path,
                                           std::string_view programVersion) {
  if (core::isBlank(controls.vesicle_percent)) controls.vesicle_percent = "0";
  std::string text;
  try {
    text = sampleFileText(controls, fileNameOf(path), programVersion);
  } catch (const core::ConversionError& e) {
    return msg::notSaved(path, e.what());
  }
  if (auto reason = replaceFile(path, text)) return msg::notSaved(path, *reason);
  return std::nullopt;
}

}  // namespace files
