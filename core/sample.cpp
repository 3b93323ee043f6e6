/*
 * Maps the sample's enumerated choices to captions, keys and letters, and derives plain numbers
 * from its shape, roundness, fabric and vesicle settings. Apart from clearOutlines, the functions
 * change nothing and depend only on their arguments.
 */
#include "core/sample.hpp"

#include <algorithm>
#include <cmath>

namespace core {

const char* measurementCaption(MeasurementType t) {
  // Indexed by the enum's numeric value, so the order must follow MeasurementType.
  static const char* const captions[] = {"Box Length",         "Box Width",      "Ellipse Major axis",
                                         "Ellipse Minor axis", "Maximum length", "Equivalent circle diameter"};
  return captions[static_cast<int>(t)];
}

const char* measurementKey(MeasurementType t) {
  static const char* const keys[] = {"Box_Len", "Box_Wid", "Ell_Major", "Ell_Minor", "Max_len", "Eq_Diam"};
  return keys[static_cast<int>(t)];
}

char fabricLetter(FabricType f) { return "MLF"[static_cast<int>(f)]; }
char orientationLetter(SectionOrientation o) { return "PN"[static_cast<int>(o)]; }

const char* correctionCaption(CorrectionKind c) { return c == CorrectionKind::FullKernel ? "Full kernel" : "Standard"; }

double equivalentDiameter(double length, double width, double area, bool hasArea, bool hasWidth) {
  // A negative area counts as 0, which keeps the root real.
  if (hasArea) return 2 * std::sqrt(std::max(area, 0.0) / 3.141592653589793);
  // An ellipse with axes 4 and 1 has the area of a circle of diameter 2.
  if (hasWidth) return std::sqrt(length * width);
  return length;
}

double intersectionSize(const OutlineRecord& o, MeasurementType t) {
  if (t == MeasurementType::EquivalentDiameter) return equivalentDiameter(o.length, o.width, o.area, true, true);
  return isWidthMeasure(t) ? o.width : o.length;
}

void DataSet::clearOutlines() {
  rows_.clear();
  // Reset with the rows, so that outlines() and count agree.
  count = 0;
}

float vesicleFactor(double vesiclePercent) { return static_cast<float>(1.0 - vesiclePercent / 100.0); }

double sizeFactor(MeasurementType t, const ShapeModel& shape) {
  float divisor = isWidthMeasure(t) ? shape.S : shape.I;
  return static_cast<double>(shape.L / divisor);
}

// Roundness 0 gives 0.0001, not 0; 5 gives 0.5.
double roundnessFactor(int roundness) { return roundness < 1 ? 0.0001 : roundness / 10.0; }

double volumeFactor(double roundnessFactor, const ShapeModel& shape) {
  double L = shape.L;
  // The block's volume L I S over L cubed, shrunk by rounding: at factor 1 the bracket is about
  // 0.5236.
  return (1.0 - roundnessFactor * 0.4764012244017012) * static_cast<double>(shape.I) * static_cast<double>(shape.S) / (L * L);
}

// Quality 10 gives 1e-7 instead of 0; 7 gives 0.3.
double fabricWeakness(int fabricQuality) { return fabricQuality == 10 ? 1e-7 : 1.0 - fabricQuality / 10.0; }

float diagonal(const ShapeModel& shape) {
  return std::sqrt(shape.S * shape.S + shape.I * shape.I + shape.L * shape.L);
}

}  // namespace core
