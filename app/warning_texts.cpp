/*
 * Turns a result warning into a sentence for the user or into a fixed word for scripts.
 * warningText switches on the kind, reads the fields that kind uses, and builds the sentence from
 * small helpers that format sizes, percentages, counts and shapes with the caller's decimal
 * separator. Interval limits are looked up in the results passed along, so a warning must be shown
 * with the results it was made from. warningKindName is independent of the sentences, which can be
 * reworded without changing its words.
 */
#include "app/warning_texts.hpp"

#include "app/shape_estimate_texts.hpp"
#include "core/messages.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

// The number of decimals follows from each size by itself, so two limits in one sentence may show
// different numbers of decimals.
std::string shownSize(double size, char sep) { return core::formatFixed(size, core::decimalsFor(size), sep); }

// "Interval 7 (0.251 to 0.398)", with the limits the interval table shows.
std::string intervalName(int i, const core::CsdResults& r, char sep) {
  // Intervals count from 1 at the large end, and limits fall as their number rises: interval 7
  // runs from limit 8, its lower bound, up to limit 7. A valid i therefore lies between 1 and
  // limitCount() - 1.
  return "Interval " + std::to_string(i) + " (" + shownSize(r.table().limit(i + 1), sep) + " to " +
         shownSize(r.table().limit(i), sep) + ")";
}

// The value is in percent already and is not multiplied by 100; the callers write the sign
// themselves.
std::string percent(double value, char sep) { return core::formatFixed(value, 1, sep); }

// A factor with four significant digits: "1.071", "1065".
std::string ratio(double value, char sep) { return core::formatGeneral(value, 4, sep); }

// "12 outlines of data set 1", "1 frequency row".
std::string countOf(int count, core::DataLeftOut::Part part) {
  using Part = core::DataLeftOut::Part;
  // Only 1 takes the singular; 0 reads as "0 outlines".
  const bool one = count == 1;
  switch (part) {
    case Part::DataSet1:
    case Part::DataSet2:
      return std::to_string(count) + (one ? " outline of data set " : " outlines of data set ") +
             (part == Part::DataSet1 ? "1" : "2");
    case Part::FrequencyRows:
      return std::to_string(count) + (one ? " frequency row" : " frequency rows");
    case Part::CustomLimits:
      return std::to_string(count) + (one ? " custom size limit" : " custom size limits");
    // A whole file has no unit to count, so it shares the plain "value" wording after the switch.
    case Part::File:
      break;
  }
  return std::to_string(count) + (one ? " value" : " values");
}

// The leading space lets this follow a finished sentence directly.
constexpr const char* FromPartOfTheData = " These results are from part of the data.";

std::string leftOutText(const core::DataLeftOut& d) {
  using Reason = core::DataLeftOut::Reason;
  const bool one = d.count == 1;
  switch (d.reason) {
    case Reason::BeyondCapacity:
      return countOf(d.count, d.part) + (one ? " was" : " were") +
             " not read: the file holds more than the program can take." + FromPartOfTheData;
    case Reason::FileCutShort:
      return "The file could not be read past line " + std::to_string(d.line) + ": what follows was not read." +
             FromPartOfTheData;
    case Reason::LastLineCut:
      return "The file's last line, line " + std::to_string(d.line) +
             ", has no line end: the file may have been cut short there, and its last value may be incomplete." +
             " These results may be from part of the data.";
    case Reason::BelowEmptyRow:
      return countOf(d.count, d.part) + " below row " + std::to_string(d.line) + (one ? " was" : " were") +
             " not used: a data set ends at its first row without a size.";
    case Reason::NotPositive:
      return countOf(d.count, d.part) + " of 0 or less in the file" + (one ? " was" : " were") +
             " passed over, as the first data set of an older sample file is read.";
  }
  return {};
}

// "1 : 6 : 6, roundness 0"
std::string shapeText(const core::ShapeModel& shape, char sep) {
  return core::formatGeneral(shape.S, 4, sep) + " : " + core::formatGeneral(shape.I, 4, sep) + " : " +
         core::formatGeneral(shape.L, 4, sep) + ", roundness " + std::to_string(shape.roundness);
}

// The causes of a volume unlike the area fraction, the likeliest first, as synthetic rocks
// of known volume rank them: with the model shape right, the standard correction gives too
// much volume for six shapes of eight (cubes 15.8 % for 12.0 %) and the full kernel the
// truth; a model shape longer than the crystals gives too little with either method, a
// more equant one too much.
std::string volumeCauses(const core::ResultWarning& w) {
  // The direction of the difference picks the causes. 15.8 % against 12.0 % is larger, so the
  // standard method puts its own overestimate first, while the full kernel starts with a model
  // shape too equant; 9 % against 12 % starts with a shape too long or flat for either method.
  // Each clause ends in "; " so that the fabric, named last in every case, can close the list.
  const bool larger = w.volumePercent > w.measured.percent;
  const bool standard = w.method == core::CorrectionKind::Standard;
  std::string causes = "Likely causes, the likeliest first: ";
  if (larger && standard)
    causes +=
        "the standard correction's overestimate of the small crystals, which on synthetic rocks of known volume gives "
        "too much volume for most crystal shapes, where the full-kernel correction gives the truth (choose "
        "Correction method \"Full kernel\", or calc --method full-kernel); ";
  causes += larger ? "a model shape more equant than the crystals (try Estimate shape); "
                   : "a model shape longer or flatter than the crystals (try Estimate shape); ";
  causes +=
      larger ? "small intervals overcorrected or overcounted; " : "small intervals overcorrected or not counted; ";
  return causes + "a fabric the model does not have.";
}

}  // namespace

// The kind decides which fields of w are read, so those must be filled in by whoever makes the
// warning. The results serve only the kinds that name an interval or a size limit.
std::string warningText(const core::ResultWarning& w, const core::CsdResults& r, char sep) {
  using Kind = core::ResultWarning::Kind;
  switch (w.kind) {
    case Kind::Overcorrected:
      // The second sentence appears only when smaller intervals exist. Eight limits make seven
      // intervals: interval 5 gets it (5 < 7), interval 7, the smallest, does not.
      return intervalName(w.interval, r, sep) +
             " is overcorrected: the larger crystals explain more sections than were counted in it." +
             (w.interval < r.limitCount() - 1 ? " The smaller intervals were not corrected and take no part in the results."
                                              : "");
    case Kind::VolumeAboveHundred: {
      // Either volume or both can be above 100 %. The regression volume is named whenever it is
      // set, without a test of its own, so it must be set only when it exceeds 100; when the CSD
      // volume does not, it is the sentence's only subject.
      const bool csd = w.volumePercent > 100;
      const std::string csdVolume =
          "the volume of the CSD, " + percent(w.volumePercent, sep) + " \u00b1 " + percent(w.volumeError, sep) + " %,";
      const std::string regression =
          w.regressionVolume ? "the volume of the regression line, " + percent(*w.regressionVolume, sep) + " %," : "";
      std::string text = csd && w.regressionVolume ? csdVolume + " and " + regression + " are"
                         : csd                     ? csdVolume + " is"
                                                   : regression + " is";
      // Both phrases start with a lower-case "the" because the regression one can also stand after
      // "and"; whichever comes first gets its capital here.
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
      // This comparison must stay the same as the one in volumeCauses, or the sentence could say
      // "larger" and then list the causes of a smaller volume.
      return "The volume of the CSD, " + percent(w.volumePercent, sep) + " \u00b1 " + percent(w.volumeError, sep) +
             " %, is " + (w.volumePercent > w.measured.percent ? "larger" : "smaller") +
             " than the area fraction of the outlines on the section, " + percent(w.measured.percent, sep) +
             " \u00b1 " + percent(w.measured.error, sep) + " %, by more than their errors. " + volumeCauses(w);
    case Kind::OutlinesNotCounted:
      // One warning speaks for one side of the size scale: limit 1 is the largest, limit
      // limitCount() the smallest. Outlines lost at both ends need two warnings.
      return std::to_string(w.outlines) + (w.outlines == 1 ? " outline was" : " outlines were") +
             " not counted: " + (w.outlines == 1 ? "it is " : "they are ") +
             (w.above ? "larger than the largest size limit, " + shownSize(r.table().limit(1), sep) + "."
                      : "smaller than the smallest size limit, " + shownSize(r.table().limit(r.limitCount()), sep) + ".");
    case Kind::FewOutlines:
      return intervalName(w.interval, r, sep) + " is used with only " + std::to_string(w.outlines) +
             (w.outlines == 1 ? " outline" : " outlines") + ": its population density is uncertain.";
    case Kind::BelowEmptyInterval:
      // "Above" means the next larger sizes, which is the interval numbered one less.
      return intervalName(w.interval, r, sep) + " is used although the interval above it holds no outline: "
             "its crystals may be too few to be measured reliably.";
    case Kind::DataLeftOut:
      return leftOutText(w.leftOut);
    case Kind::AreaLargerThanPositions:
      // The area divides the counts, so an area too large by a factor lowers the numbers per area
      // by the same factor: 1200 measured over 1000 spanned gives "1.2 times". The spanned area
      // must not be zero.
      return "The measured area of data set " + std::to_string(w.dataSet) + ", " +
             core::formatGeneral(w.measuredArea, 6, sep) + ", is " + ratio(w.measuredArea / w.spannedArea, sep) +
             " times the area its outlines' positions span, " + core::formatGeneral(w.spannedArea, 6, sep) +
             ": an area in another unit than the lengths (\u00b5m\u00b2 for mm\u00b2), or of more of the section "
             "than was measured, makes the numbers per area and the volume too low by that factor.";
    case Kind::BelowResolutionFloor: {
      const bool one = w.interval == w.lastInterval;
      // A single interval is named with its limits, a run by numbers alone: 6 and 7 give
      // "Intervals 6 and 7", 5 through 7 give "Intervals 5 to 7". lastInterval must not be less
      // than interval, since numbers rise towards the small sizes.
      const std::string intervals =
          one ? intervalName(w.interval, r, sep)
              : "Intervals " + std::to_string(w.interval) + (w.lastInterval == w.interval + 1 ? " and " : " to ") +
                    std::to_string(w.lastInterval);
      const std::string floor = "the resolution floor, " + shownSize(w.floor, sep);
      // Intervals in use get a caution about their quality; those left out get the reason and the
      // way to tick them back in.
      if (w.used)
        return intervals + (one ? " is used although it lies below " : " are used although they lie below ") + floor +
               ": " + (one ? "its" : "their") + " sections are too few pixels across to be measured well.";
      return intervals + (one ? " lies below " : " lie below ") + floor + ": " + (one ? "its" : "their") +
             " sections are too few pixels across to be measured, so the automatic selection starts above " +
             (one ? "it. Tick it to use it." : "them. Tick them to use them.");
    }
    case Kind::IntervalsCutDown:
      return core::msg::TooManyBins;
    case Kind::SlowConvergence:
      // The note arrives as finished text, so the separator has no effect on it.
      return w.note;
    case Kind::AreaFractionAboveHundred:
      return "The outlines' areas add up to " + percent(w.measured.percent, sep) + " \u00b1 " +
             percent(w.measured.error, sep) +
             " % of the measured area, which is impossible: the measured area is too small, or in another unit "
             "than the outlines.";
  }
  return {};
}

// The words are written out rather than derived from the enumerators: VolumeAboveHundred gives
// "volume_above_100_percent". Renaming an enumerator thus leaves scripts working, while changing a
// word breaks those that match it. The pointers refer to string literals, which stay valid for the
// whole run and must not be freed.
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
    case Kind::DataLeftOut: return "data_left_out";
    case Kind::AreaLargerThanPositions: return "area_larger_than_positions";
    case Kind::AreaFractionAboveHundred: return "area_fraction_above_100_percent";
    case Kind::BelowResolutionFloor: return "below_resolution_floor";
    case Kind::IntervalsCutDown: return "intervals_cut_down";
    case Kind::SlowConvergence: return "slow_convergence";
  }
  // Reached only by a value outside the listed kinds, which gets an empty word rather than a null
  // pointer.
  return "";
}

}  // namespace app
