#pragma once
// Data of the sample that take no part in its results, and why: beyond a capacity of the
// program, after the point where its file could no longer be read, or left out by a rule
// of reading. Where data that should have been used could not be, the results are from
// part of the data, and a Calculate of them is never called completed.
namespace core {

struct DataLeftOut {
  enum class Reason {
    BeyondCapacity,  // the file held more than the program holds: count more
    FileCutShort,    // the file could not be read past line `line`
    LastLineCut,     // the file's last line, `line`, has no line end: it may be cut short
    BelowEmptyRow,   // count rows below row `line`, the first without a size (the intake ends there)
    NotPositive,     // count values of 0 or less, which an older file's first data set passes over
  };
  enum class Part { DataSet1, DataSet2, FrequencyRows, CustomLimits, File };

  Reason reason = Reason::BeyondCapacity;
  Part part = Part::File;
  int count = 0;  // how many left out, where known
  int line = 0;   // the line or row concerned

  bool operator==(const DataLeftOut&) const = default;
};

// Whether the data left out should have been used: the results are then from part of
// the data. Rows below an empty row and values of 0 or less are left out by rule.
inline bool leavesResultsPartial(const DataLeftOut& leftOut) {
  return leftOut.reason == DataLeftOut::Reason::BeyondCapacity || leftOut.reason == DataLeftOut::Reason::FileCutShort ||
         leftOut.reason == DataLeftOut::Reason::LastLineCut;
}

}  // namespace core
