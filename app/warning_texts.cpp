/*
 * Words the warnings of a calculation as sentences and gives each kind a fixed identifier.
 * warningText takes counts and percentages from the warning but size limits from the results, so
 * both must come from the same calculation. A new kind needs a case in both switches, or it yields
 * an empty string.
 */
#include "app/warning_texts.hpp"

#include "core/number_text.hpp"

namespace app {

namespace {

std::string shownSize(double size, char sep) { return core::formatFixed(size, core::decimalsFor(size), sep); }

// "Interval 7 (0.251 to 0.398)", with the limits the interval table shows.
std::string intervalName(int i, const core::CsdResults& r, char sep) {
  // Limits run from the largest size down, so limit(i + 1) is the lower end and is written first.
  // i must be at least 1 and below the number of limits.
  return "Interval " + std::to_string(i) + " (" + shownSize(r.table().limit(i + 1), sep) + " to " +
         shownSize(r.table().limit(i), sep) + ")";
}

std::string percent(double value, char sep) { return core::formatFixed(value, 1, sep); }

}  // namespace

std::string warningText(const core::ResultWarning& w, const core::CsdResults& r, char sep) {
  using Kind = core::ResultWarning::Kind;
  switch (w.kind) {
    case Kind::Overcorrected:
      // The second sentence is added only if smaller intervals exist. With 10 limits there are 9
      // intervals: interval 8 gets it, interval 9 does not.
      return intervalName(w.interval, r, sep) +
             " is overcorrected: the larger crystals explain more sections than were counted in it." +
             (w.interval < r.limitCount() - 1 ? " The smaller intervals were not corrected and take no part in the results."
                                              : "");
    case Kind::VolumeDiffersFromAreaFraction:
      return "The volume of the CSD, " + percent(w.volumePercent, sep) + " \u00b1 " + percent(w.volumeError, sep) +
             " %, differs from the area fraction of the outlines on the section, " + percent(w.measured.percent, sep) +
             " \u00b1 " + percent(w.measured.error, sep) +
             " %, by more than their errors. Likely causes: a crystal shape too flat or too long for these "
             "sections, a fabric the model does not have, or small intervals overcorrected or overcounted. "
             "The full-kernel correction usually agrees with the measured fraction.";
    case Kind::OutlinesNotCounted:
      // The wording follows the count, "1 outline was" but "2 outlines were". The limit quoted is
      // the one the outlines fell beyond: the first for those above, the last for those below.
      return std::to_string(w.outlines) + (w.outlines == 1 ? " outline was" : " outlines were") +
             " not counted: " + (w.outlines == 1 ? "it is " : "they are ") +
             (w.above ? "larger than the largest size limit, " + shownSize(r.table().limit(1), sep) + "."
                      : "smaller than the smallest size limit, " + shownSize(r.table().limit(r.limitCount()), sep) + ".");
    case Kind::FewOutlines:
      return intervalName(w.interval, r, sep) + " is used with only " + std::to_string(w.outlines) +
             (w.outlines == 1 ? " outline" : " outlines") + ": its population density is uncertain.";
    case Kind::BelowEmptyInterval:
      return intervalName(w.interval, r, sep) + " is used although the interval above it holds no outline: "
             "its crystals may be too few to be measured reliably.";
  }
  return {};
}

// The result points to a string literal, so it stays valid and must not be freed.
const char* warningKindName(core::ResultWarning::Kind kind) {
  using Kind = core::ResultWarning::Kind;
  switch (kind) {
    case Kind::Overcorrected: return "overcorrected";
    case Kind::VolumeDiffersFromAreaFraction: return "volume_differs_from_area_fraction";
    case Kind::OutlinesNotCounted: return "outlines_not_counted";
    case Kind::FewOutlines: return "few_outlines";
    case Kind::BelowEmptyInterval: return "below_empty_interval";
  }
  return "";
}

}  // namespace app
