#pragma once
// The sample as plain data: the parameters and measurements that Calculate reads
// from the window, and the values derived from them.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/size_scale.hpp"

namespace core {

inline constexpr int MaxFrequencyRows = 49;
inline constexpr int MaxCustomLimits = 50;
inline constexpr int ModelSampleCount = 20000;  // sections of the shape model

// The equivalent circle diameter comes from the outline's Area, the others from its Length
// or Width.
enum class MeasurementType {
  BoxLength = 0,
  BoxWidth = 1,
  EllipseMajor = 2,
  EllipseMinor = 3,
  MaxLength = 4,
  EquivalentDiameter = 5
};
inline constexpr MeasurementType LastMeasurement = MeasurementType::EquivalentDiameter;
enum class FabricType { Massive = 0, Lineated = 1, Foliated = 2 };
enum class SectionOrientation { Parallel = 0, Normal = 1 };
enum class InputMode { Raw, Frequency };
// How the numbers per area become numbers per volume: the interval-by-interval unfolding,
// or the full-kernel fit beside it.
enum class CorrectionKind { Standard = 0, FullKernel = 1 };

// True for the two measures whose intersection size is the Width column.
inline bool isWidthMeasure(MeasurementType t) { return t == MeasurementType::BoxWidth || t == MeasurementType::EllipseMinor; }
const char* measurementCaption(MeasurementType t);
const char* measurementKey(MeasurementType t);
char fabricLetter(FabricType f);
char orientationLetter(SectionOrientation o);
// The name of a correction method as the data input page lists it: "Standard" or "Full kernel".
const char* correctionCaption(CorrectionKind c);

// Crystal dimensions: L along x, I along y, S along z.
struct ShapeModel {
  float S = 1.0f;
  float I = 0.0f;
  float L = 0.0f;
  int roundness = 0;  // 0 block .. 10 ellipsoid
};

struct OutlineRecord {
  double length = 0;
  double width = 0;
  double area = 0;
  double angle = 0;  // degrees; -1 when the cell was empty
  double x = 0;
  double y = 0;
};

// The intersection size of an outline: the diameter of the circle of its Area, its Width
// for the width measures, else its Length.
double intersectionSize(const OutlineRecord& o, MeasurementType t);

// The diameter of the circle of the outline's area: from its Area when there are areas,
// else from the ellipse of its Length and Width, else its Length.
double equivalentDiameter(double length, double width, double area, bool hasArea, bool hasWidth);

struct DataSet {
  double measuredArea = 0;
  double effectiveArea = 0;
  int count = 0;  // outlines read at the last Calculate: rows 1..count
  bool hasWidth = false;
  bool hasArea = false;
  bool hasPosition = false;
  bool hasAngle = false;
  bool present = false;

  // The outline of grid row 1, 2, ...; rows never written read as zeros. Writing a row
  // makes room for it.
  OutlineRecord& outline(int row) {
    const auto index = static_cast<size_t>(row - 1);
    if (index >= rows_.size()) rows_.resize(index + 1);
    return rows_[index];
  }
  const OutlineRecord& outline(int row) const {
    static const OutlineRecord none;
    const auto index = static_cast<size_t>(row - 1);
    return index < rows_.size() ? rows_[index] : none;
  }
  // The outlines read: rows 1..count.
  std::span<const OutlineRecord> outlines() const {
    return {rows_.data(), std::min(static_cast<size_t>(count), rows_.size())};
  }
  // Room for rows 1..rows, so that filling them moves nothing.
  void reserve(int rows) { rows_.reserve(static_cast<size_t>(rows)); }
  void clearOutlines();

 private:
  std::vector<OutlineRecord> rows_;
};

struct FrequencyRow {
  double upperLimit = 0;
  std::optional<double> number;
};

struct Sample {
  MeasurementType measurement = MeasurementType::BoxLength;
  ShapeModel shape;
  FabricType fabric = FabricType::Massive;
  int fabricQuality = 10;
  SectionOrientation orientation = SectionOrientation::Parallel;
  bool correctToPhaseAbundance = false;
  double phaseAbundance = 0;  // percent
  double vesiclePercent = 0;
  SizeScale scale;
  InputMode inputMode = InputMode::Raw;
  std::array<DataSet, 2> dataSets;
  std::vector<FrequencyRow> frequencyRows;
  double frequencyArea = 0;
  CorrectionKind correction = CorrectionKind::Standard;
  std::optional<double> resolutionFloor;  // in the length unit, for a sample measured on images
};

// Derived values (computed at Calculate).
float vesicleFactor(double vesiclePercent);
double sizeFactor(MeasurementType t, const ShapeModel& shape);
double roundnessFactor(int roundness);
double volumeFactor(double roundnessFactor, const ShapeModel& shape);
double fabricWeakness(int fabricQuality);
float diagonal(const ShapeModel& shape);

}  // namespace core
