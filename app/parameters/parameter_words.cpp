/*
 * Parses the option texts for shape, scale, resolution floor and percentage into parameter values.
 * Each reader cuts its text at the separators, checks the pieces with the core number parsers and
 * returns either the value or an error quoting the text it refused. Accepted numbers mostly stay
 * text, trimmed but not reformatted, so that the sample can show them as typed.
 */
#include "app/parameters/parameter_words.hpp"

#include <algorithm>
#include <optional>

#include "core/number_text.hpp"
#include "core/sample.hpp"

namespace app {

namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The number as typed, when it is one above 0.
std::optional<std::string> positive(std::string_view text) {
  const std::string_view t = core::trimmed(text);
  auto value = core::parseNumber(t);
  // Written as a negated comparison so that a NaN would be refused too.
  if (!value || !(*value > 0)) return std::nullopt;
  return std::string(t);
}

// The parts of a text between the separator.
std::vector<std::string_view> split(std::string_view text, char separator) {
  // Empty parts are kept: "1::3" gives three parts with an empty middle one, and an empty text
  // gives one empty part. The callers therefore see a missing number as a part that fails, not as
  // a shorter list.
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

core::Status scaleRefused(std::string_view text) {
  return core::Status::error(
      "--scale is log10[:bins per decade 2 to 10], log2[:0.5, 1 or 2 phi], linear:WIDTH or "
      "custom:L1,L2,... (the upper limits), not " +
      quoted(text));
}

}  // namespace

core::Checked<std::array<std::string, 3>> readShape(std::string_view text) {
  const auto parts = split(text, ':');
  std::array<std::string, 3> shape;
  // The count is checked first, so parts[i] is read only when there are exactly three; the first
  // bad number ends the loop.
  bool ok = parts.size() == 3;
  for (size_t i = 0; ok && i < 3; ++i) {
    auto dimension = positive(parts[i]);
    ok = dimension.has_value();
    if (ok) shape[i] = *dimension;
  }
  if (!ok)
    return core::Status::error("--shape is short:intermediate:long, three numbers above 0 as 1:1.5:3, not " +
                               quoted(text));
  return shape;
}

core::Checked<ScaleChoice> readScale(std::string_view text) {
  // Without a colon, substr takes the whole text as the kind. hasValue tells "log10", which keeps
  // the default bins, from "log10:", which has a value to check.
  const size_t colon = text.find(':');
  const std::string_view kind = text.substr(0, colon);
  const std::string_view value = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
  const bool hasValue = colon != std::string_view::npos;
  ScaleChoice scale;
  if (kind == "log10") {
    scale.kind = core::SizeScaleKind::Log10;
    if (!hasValue) return scale;
    auto bins = core::parseInteger(value);
    if (!bins || *bins < 2 || *bins > 10) return scaleRefused(text);
    scale.binsPerDecade = static_cast<int>(*bins);
    return scale;
  }
  if (kind == "log2") {
    scale.kind = core::SizeScaleKind::Log2;
    if (!hasValue) return scale;
    // The items of the Log 2 page, in their order.
    static constexpr double phiSteps[] = {0.5, 1, 2};
    auto phi = core::parseNumber(value);
    // Replaces the default item with a mark for "no match". The value becomes an index, not a phi
    // size: "log2:0.5" gives 0 and "log2:2" gives 2. The exact comparison works because 0.5, 1 and
    // 2 have exact binary forms.
    scale.log2Step = -1;
    for (int item = 0; item < 3; ++item)
      if (phi && *phi == phiSteps[item]) scale.log2Step = item;
    if (scale.log2Step < 0) return scaleRefused(text);
    return scale;
  }
  if (kind == "linear") {
    scale.kind = core::SizeScaleKind::Linear;
    auto width = positive(value);
    if (!width) return scaleRefused(text);
    scale.linearInterval = *width;
    return scale;
  }
  if (kind == "custom") {
    scale.kind = core::SizeScaleKind::Custom;
    const auto limits = split(value, ',');
    // An empty value still splits into one part, so the count alone would not catch a missing
    // list; hasValue does.
    if (!hasValue || limits.size() > static_cast<size_t>(core::MaxCustomLimits)) return scaleRefused(text);
    for (std::string_view limit : limits) {
      auto number = positive(limit);
      if (!number) return scaleRefused(text);
      scale.limits.push_back(*number);
    }
    // The scale page takes its limits from the largest down.
    std::sort(scale.limits.begin(), scale.limits.end(),
              [](const std::string& a, const std::string& b) { return *core::parseNumber(a) > *core::parseNumber(b); });
    return scale;
  }
  return scaleRefused(text);
}

core::Status readResolutionFloor(std::string_view text, SampleParameters& parameters) {
  text = core::trimmed(text);
  if (text == "none") {
    // An empty text is a given value, unlike an unset optional: it replaces the sample's floor
    // with none.
    parameters.resolutionFloor = "";
    return {};
  }
  const bool pixels = text.ends_with("px");
  // The suffix is cut before parsing and positive() trims what is left, so "6px" and "6 px" both
  // give 6. A refusal leaves the parameters untouched.
  const std::string_view number = pixels ? text.substr(0, text.size() - 2) : text;
  auto value = positive(number);
  if (!value)
    return core::Status::error("--resolution-floor is a size above 0 in the sample's unit, pixels of equivalent circle "
                               "diameter as 6px, or none; not " +
                               quoted(text));
  if (pixels)
    parameters.resolutionFloorPixels = *core::parseNumber(*value);
  else
    parameters.resolutionFloor = *value;
  return {};
}

core::Checked<std::string> readPercent(std::string_view text, const std::string& name) {
  const std::string_view t = core::trimmed(text);
  auto value = core::parseNumber(t);
  // 0 is accepted and 100 is not.
  if (!value || *value < 0 || *value >= 100)
    return core::Status::error(name + " is a percentage from 0 up to below 100, not " + quoted(text));
  return std::string(t);
}

}  // namespace app
