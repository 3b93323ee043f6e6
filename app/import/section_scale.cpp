/*
 * Brings the lengths and measured area of one section into the sample's unit, using micrometres as
 * the common step between table, typed area and sample. The readers of typed text fill a
 * SectionScale, checkSectionScale tests it against both units, and sectionArea and areaNote then
 * compute and describe the area. The conversions do no checks of their own, so a scale has to pass
 * checkSectionScale before they are used.
 */
#include "app/import/section_scale.hpp"

#include "app/import/note_numbers.hpp"
#include "core/number_range.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

double micrometresPer(TableUnit unit, double pixelSize) {
  switch (unit) {
    case TableUnit::Pixel:
      return pixelSize;
    case TableUnit::Micrometre:
      return 1;
    case TableUnit::Millimetre:
      return 1000;
  }
  return 1;
}

// SampleUnit::Pixel would get the millimetre's 1000 here, so callers have to deal with samples in
// pixels before asking.
double micrometresPer(SampleUnit unit) { return unit == SampleUnit::Micrometre ? 1 : 1000; }

}  // namespace

const char* unitName(TableUnit unit) {
  switch (unit) {
    case TableUnit::Pixel:
      return "px";
    case TableUnit::Micrometre:
      return "\u00B5m";
    case TableUnit::Millimetre:
      return "mm";
  }
  return "";
}

const char* unitName(SampleUnit unit) {
  switch (unit) {
    case SampleUnit::Millimetre:
      return "mm";
    case SampleUnit::Micrometre:
      return "\u00B5m";
    case SampleUnit::Pixel:
      return "px";
  }
  return "";
}

double lengthScale(TableUnit unit, double pixelSize, SampleUnit sampleUnit) {
  if (sampleUnit == SampleUnit::Pixel) return 1;
  // With pixels of 0.5 µm and a sample in millimetres the factor is 0.5 / 1000 = 0.0005, so 2000
  // px become 1 mm.
  return micrometresPer(unit, pixelSize) / micrometresPer(sampleUnit);
}

core::Status checkSectionScale(const SectionScale& s, TableUnit unit, SampleUnit sampleUnit) {
  if (sampleUnit == SampleUnit::Pixel && unit != TableUnit::Pixel)
    return core::Status::error("Only a table in pixels makes a sample in pixels");
  const bool toLengths = unit == TableUnit::Pixel && sampleUnit != SampleUnit::Pixel;
  // Written as a negated comparison so that a NaN is refused along with 0 and negative sizes; the
  // area and image size tests below work the same way.
  if (toLengths && !(s.pixelSize > 0))
    return core::Status::error("A table in pixels needs the pixel size: the micrometres one pixel measures");
  if (s.areaSource == MeasuredAreaSource::Typed) {
    if (!(s.measuredArea > 0)) return core::Status::error("The measured area must be larger than 0");
    // Without a pixel size nothing links px² to µm² or mm². The sample's own unit passes because
    // it is px² here.
    if (sampleUnit == SampleUnit::Pixel && s.areaUnit != AreaUnit::Sample && s.areaUnit != AreaUnit::Pixel)
      return core::Status::error("A sample in pixels of unknown size takes its measured area in px\u00B2");
    if (s.areaUnit == AreaUnit::Pixel && unit != TableUnit::Pixel)
      return core::Status::error("A measured area in pixels goes with a table in pixels");
  }
  if (s.areaSource == MeasuredAreaSource::ImageSize && !(s.imageWidth > 0 && s.imageHeight > 0))
    return core::Status::error("The image width and height must be larger than 0");
  // Within the range of the calculations, as every number a sample holds.
  for (double v : {s.pixelSize, s.measuredArea, s.imageWidth, s.imageHeight})
    if (!core::withinRange(v)) return core::Status::error(core::tooLargeMessage(core::formatGeneral(v, NoteDigits)));
  // A 0 passes, since it marks a value that was not given; whether one is required was settled
  // above.
  for (double v : {s.pixelSize, s.measuredArea})
    if (v > 0 && v < core::SmallestDivisor)
      return core::Status::error(core::tooSmallMessage(core::formatGeneral(v, NoteDigits)));
  return {};
}

double areaInSampleUnit(double area, AreaUnit areaUnit, double pixelSize, SampleUnit sampleUnit) {
  double micrometres = 0;  // the side of the area's unit
  switch (areaUnit) {
    case AreaUnit::Sample:
      return area;
    case AreaUnit::Pixel:
      // Pixels that stay pixels need no factor, and returning here keeps micrometresPer from being
      // asked about a sample in pixels.
      if (sampleUnit == SampleUnit::Pixel) return area;
      micrometres = pixelSize;
      break;
    case AreaUnit::SquareMicrometre:
      micrometres = 1;
      break;
    case AreaUnit::SquareMillimetre:
      micrometres = 1000;
      break;
  }
  // The ratio is one of lengths, so it is applied twice: 3145728 px at 0.5 µm in a sample of
  // millimetres give a side of 0.0005 and an area of 0.786432 mm².
  const double side = micrometres / micrometresPer(sampleUnit);
  return area * side * side;
}

std::optional<double> sectionArea(const SectionScale& s, TableUnit unit, SampleUnit sampleUnit,
                                  double outlinesBoxArea) {
  switch (s.areaSource) {
    case MeasuredAreaSource::Empty:
      return std::nullopt;
    case MeasuredAreaSource::Typed:
      return areaInSampleUnit(s.measuredArea, s.areaUnit, s.pixelSize, sampleUnit);
    case MeasuredAreaSource::ImageSize: {
      const double scale = lengthScale(unit, s.pixelSize, sampleUnit);
      // Each side is scaled once: 2000 x 1500 px at 0.5 µm make 1 mm x 0.75 mm, which is 0.75 mm².
      return s.imageWidth * s.imageHeight * scale * scale;
    }
    case MeasuredAreaSource::Estimate:
      // Passed through unscaled, so the caller must supply it in the sample's unit squared.
      return outlinesBoxArea;
  }
  return std::nullopt;
}

std::string areaNote(const SectionScale& s, TableUnit unit, SampleUnit sampleUnit, double area, char sep) {
  const std::string inSample = noteNumber(area, sep) + " " + unitName(sampleUnit) + "\u00B2";
  switch (s.areaSource) {
    case MeasuredAreaSource::Empty:
      return "none";
    case MeasuredAreaSource::Typed:
      // Converting an area of 1 shows whether the typed unit equals the sample's: mm² in a sample
      // of millimetres gives 1 and the number is written once, while µm² gives a factor of about
      // 0.000001 and both forms are written.
      if (areaInSampleUnit(1, s.areaUnit, s.pixelSize, sampleUnit) == 1) return inSample + ", as typed";
      return inSample + ", typed as " + noteNumber(s.measuredArea, sep) + " " +
             (s.areaUnit == AreaUnit::Pixel              ? "px"
              : s.areaUnit == AreaUnit::SquareMicrometre ? "\u00B5m\u00B2"
                                                         : "mm\u00B2");
    case MeasuredAreaSource::ImageSize:
      return "the image of " + noteNumber(s.imageWidth, sep) + " x " + noteNumber(s.imageHeight, sep) + " " +
             unitName(unit);
    case MeasuredAreaSource::Estimate:
      return inSample + ", estimated from the outlines' positions";
  }
  return {};
}

core::Status readMeasuredArea(std::string_view text, SectionScale& section) {
  text = core::trimmed(text);
  if (text == "estimate") {
    section.areaSource = MeasuredAreaSource::Estimate;
    return {};
  }
  static const std::pair<std::string_view, AreaUnit> units[] = {{"px", AreaUnit::Pixel},
                                                                {"mm2", AreaUnit::SquareMillimetre},
                                                                {"mm\u00B2", AreaUnit::SquareMillimetre},
                                                                {"um2", AreaUnit::SquareMicrometre},
                                                                {"\u00B5m2", AreaUnit::SquareMicrometre},
                                                                {"\u00B5m\u00B2", AreaUnit::SquareMicrometre}};
  // A suffix is cut off when something stands before it, so "0.4mm2" leaves "0.4" with square
  // millimetres, and a bare "px" stays whole to be judged as a number. Text without a known suffix
  // keeps the sample's unit.
  std::string_view number = text;
  AreaUnit unit = AreaUnit::Sample;
  for (auto [suffix, named] : units)
    if (number.size() > suffix.size() && number.substr(number.size() - suffix.size()) == suffix) {
      number.remove_suffix(suffix.size());
      unit = named;
      break;
    }
  auto value = core::parseNumber(number, '.');
  if (!value || !(*value > 0))
    return core::Status::error(
        "A measured area is a number above 0, in the sample's unit squared or with its unit (3145728px, 0.4mm2, "
        "4e5um2), or estimate; not '" +
        std::string(text) + "'");
  // The section is written after the number has been accepted, so a refused text leaves its
  // earlier area in place.
  section.areaSource = MeasuredAreaSource::Typed;
  section.measuredArea = *value;
  section.areaUnit = unit;
  return {};
}

bool readImageSize(std::string_view text, SectionScale& section) {
  // The first separator splits the text: "2048x1536" is cut at position 4 into 2048 and 1536. As a
  // comma separates too, it cannot serve as a decimal mark here.
  const size_t at = text.find_first_of("xX*,");
  if (at == std::string_view::npos) return false;
  auto width = core::parseNumber(text.substr(0, at), '.');
  auto height = core::parseNumber(text.substr(at + 1), '.');
  // Zero and negative sizes are not turned down here; checkSectionScale refuses them.
  if (!width || !height) return false;
  section.areaSource = MeasuredAreaSource::ImageSize;
  section.imageWidth = *width;
  section.imageHeight = *height;
  return true;
}

}  // namespace app
