#include "app/warning_texts.hpp"

#include "app/shape_estimate_texts.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

std::string shownSize(double size, char sep) { return core::formatFixed(size, core::decimalsFor(size), sep); }

// "Interval 7 (0.251 to 0.398)", with the limits the interval table shows.
std::string intervalName(int i, const core::CsdResults& r, char sep) {
  return "Interval " + std::to_string(i) + " (" + shownSize(r.table().limit(i + 1), sep) + " to " +
         shownSize(r.table().limit(i), sep) + ")";
}

std::string percent(double value, char sep) { return core::formatFixed(value, 1, sep); }

// "1 : 6 : 6, roundness 0"
std::string shapeText(const core::ShapeModel& shape, char sep) {
  return core::formatGeneral(shape.S, 4, sep) + " : " + core::formatGeneral(shape.I, 4, sep) + " : " +
         core::formatGeneral(shape.L, 4, sep) + ", roundness " + std::to_string(shape.roundness);
}

}  // namespace

std::string warningText(const core::ResultWarning& w, const core::CsdResults& r, char sep) {
  using Kind = core::ResultWarning::Kind;
  switch (w.kind) {
    case Kind::Overcorrected:
      return intervalName(w.interval, r, sep) +
             " is overcorrected: the larger crystals explain more sections than were counted in it." +
             (w.interval < r.limitCount() - 1 ? " The smaller intervals were not corrected and take no part in the results."
                                              : "");
    case Kind::VolumeAboveHundred: {
      const bool csd = w.volumePercent > 100;
      const std::string csdVolume =
          "the volume of the CSD, " + percent(w.volumePercent, sep) + " \u00b1 " + percent(w.volumeError, sep) + " %,";
      const std::string regression =
          w.regressionVolume ? "the volume of the regression line, " + percent(*w.regressionVolume, sep) + " %," : "";
      std::string text = csd && w.regressionVolume ? csdVolume + " and " + regression + " are"
                         : csd                     ? csdVolume + " is"
                                                   : regression + " is";
      text[0] = 'T';
      return text +
             " above 100 %, which is impossible: the crystals cannot take more room than the whole rock. Likely "
             "causes: the standard correction's overestimate of the small crystals (the full-kernel correction "
             "does not have it), a crystal shape too flat or too long for these sections (try Estimate shape), a "
             "measured area too small or in another unit than the lengths, or small intervals overcorrected or "
             "overcounted.";
    }
    case Kind::ShapeRejected:
      return "The outlines' width/length ratios reject the model shape " + shapeText(w.shape, sep) + ": " +
             ratioTestText(w.shapeTest, sep) +
             ". The correction takes every crystal to have this shape: try Estimate shape on the Shape page, or "
             "the fabric and section orientation of the rock.";
    case Kind::VolumeDiffersFromAreaFraction:
      return "The volume of the CSD, " + percent(w.volumePercent, sep) + " \u00b1 " + percent(w.volumeError, sep) +
             " %, differs from the area fraction of the outlines on the section, " + percent(w.measured.percent, sep) +
             " \u00b1 " + percent(w.measured.error, sep) +
             " %, by more than their errors. Likely causes: a crystal shape too flat or too long for these "
             "sections, a fabric the model does not have, or small intervals overcorrected or overcounted. "
             "The full-kernel correction usually agrees with the measured fraction.";
    case Kind::OutlinesNotCounted:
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

const char* warningKindName(core::ResultWarning::Kind kind) {
  using Kind = core::ResultWarning::Kind;
  switch (kind) {
    case Kind::Overcorrected: return "overcorrected";
    case Kind::VolumeDiffersFromAreaFraction: return "volume_differs_from_area_fraction";
    case Kind::OutlinesNotCounted: return "outlines_not_counted";
    case Kind::FewOutlines: return "few_outlines";
    case Kind::BelowEmptyInterval: return "below_empty_interval";
    case Kind::VolumeAboveHundred: return "volume_above_100_percent";
    case Kind::ShapeRejected: return "shape_rejected_by_ratios";
  }
  return "";
}

}  // namespace app
