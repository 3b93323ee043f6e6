/*
 * Works out how many micrometres a pixel covers, from a plain resolution or from calibration text.
 * One entry point converts a resolution and holds back values that image programs write by
 * default; the other looks in the description for ImageJ's marker first and OME's second, with the
 * small parsers above it. Sizes come out in micrometres, and a unit or number that cannot be used
 * gives no size rather than a guess.
 */
#include "files/images/image_calibration.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace files::images {

namespace {

// Micrometres in one of the length units calibrations are written in; 0 for none known.
double micrometresPer(std::string unit) {
  std::erase_if(unit, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
  std::transform(unit.begin(), unit.end(), unit.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  // The micro sign and the Greek mu look alike but differ in their UTF-8 bytes, and the last three
  // spellings are the sign left as an escape in undecoded text. Lower case has been applied, so
  // "&#xB5;m" matches too.
  if (unit == "micron" || unit == "microns" || unit == "um" || unit == "\xc2\xb5m" || unit == "\xce\xbcm" ||
      unit == "\\u00b5m" || unit == "&#181;m" || unit == "&#xb5;m")
    return 1;
  if (unit == "nm") return 1e-3;
  if (unit == "mm") return 1e3;
  if (unit == "cm") return 1e4;
  if (unit == "m") return 1e6;
  if (unit == "inch" || unit == "in") return 25400;
  return 0;
}

// The text after "key=" up to the end of its line, or nothing.
std::optional<std::string> imageJValue(std::string_view description, std::string_view key) {
  size_t at = 0;
  while (at < description.size()) {
    const size_t end = std::min(description.find('\n', at), description.size());
    const std::string_view line = description.substr(at, end - at);
    // The key must open the line and meet its "=" at once: "unit" finds "unit=um" but not
    // "yunit=um". The size test comes first, so that the index stays inside the line.
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=')
      return std::string(line.substr(key.size() + 1));
    at = end + 1;
  }
  return std::nullopt;
}

// The value of the XML attribute name="..." of the first element that has it.
std::optional<std::string> xmlAttribute(std::string_view text, std::string_view name) {
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]));
    size_t q = at + name.size();
    // The space before and the "=" after keep PhysicalSizeX from matching inside
    // PhysicalSizeXUnit.
    if (!starts || q + 1 >= text.size() || text[q] != '=' || (text[q + 1] != '"' && text[q + 1] != '\'')) continue;
    const char quote = text[q + 1];
    const size_t end = text.find(quote, q + 2);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(q + 2, end - q - 2));
  }
  return std::nullopt;
}

std::optional<double> positiveNumber(const std::string& text) {
  try {
    size_t used = 0;
    const double v = std::stod(text, &used);
    // stod also accepts "inf" and "nan", which are refused here; text without a number makes it
    // throw, which ends as no value.
    if (used > 0 && std::isfinite(v) && v > 0) return v;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

ResolutionReading resolutionPixelSize(double xPerUnit, double yPerUnit, double micrometresPerUnit) {
  ResolutionReading reading;
  // Written as a negation so that NaN is refused as well.
  if (!(xPerUnit > 0) || !(yPerUnit > 0) || !std::isfinite(xPerUnit) || !std::isfinite(yPerUnit)) return reading;
  const double perInchX = xPerUnit * 25400 / micrometresPerUnit, perInchY = yPerUnit * 25400 / micrometresPerUnit;
  // The 1% margin allows for rounding between units: 72 pixels per inch stored as 2835 per metre
  // comes back as 72.009.
  auto near = [](double a, double b) { return std::fabs(a - b) < 0.01 * b; };
  for (double fallback : {72.0, 96.0})
    if (near(perInchX, fallback) && near(perInchY, fallback)) reading.programDefault = true;
  if (xPerUnit == 1 && yPerUnit == 1) reading.programDefault = true;
  if (!reading.programDefault)
    reading.size = FilePixelSize{micrometresPerUnit / xPerUnit, micrometresPerUnit / yPerUnit};
  return reading;
}

std::optional<FilePixelSize> describedPixelSize(std::string_view description, double xPerUnit, double yPerUnit) {
  if (description.substr(0, 7) == "ImageJ=") {
    const auto unit = imageJValue(description, "unit");
    const double scale = unit ? micrometresPer(*unit) : 0;
    if (scale > 0 && xPerUnit > 0 && yPerUnit > 0) return FilePixelSize{scale / xPerUnit, scale / yPerUnit};
    return std::nullopt;
  }
  if (description.find("<OME") != std::string_view::npos) {
    const auto x = xmlAttribute(description, "PhysicalSizeX");
    const auto y = xmlAttribute(description, "PhysicalSizeY");
    const auto sx = x ? positiveNumber(*x) : std::nullopt;
    // A missing height takes the width's number, and below its unit too: 500 with "nm" alone gives
    // 0.5 by 0.5 micrometres. A height that is present but unusable gives no size.
    const auto sy = y ? positiveNumber(*y) : sx;
    if (!sx || !sy) return std::nullopt;
    // OME's unit is the micrometre unless the file names another.
    const auto ux = xmlAttribute(description, "PhysicalSizeXUnit");
    const auto uy = xmlAttribute(description, "PhysicalSizeYUnit");
    const double scaleX = ux ? micrometresPer(*ux) : 1, scaleY = uy ? micrometresPer(*uy) : scaleX;
    if (!(scaleX > 0) || !(scaleY > 0)) return std::nullopt;
    return FilePixelSize{*sx * scaleX, *sy * scaleY};
  }
  return std::nullopt;
}

}  // namespace files::images
