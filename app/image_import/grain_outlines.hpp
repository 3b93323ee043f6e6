#pragma once
// The grains an edge rule counts, as the outlines of one data set: each image a section of
// the sample with its own pixel size and measured area (the counting frame's, or the
// region's), its grains measured by the chosen measure and converted to the sample's unit.
#include <span>
#include <string>

#include "app/image_import/image_grains.hpp"
#include "app/table_import.hpp"
#include "core/grains/grain_selection.hpp"

namespace app {

// What Length and Width of a grain are, and its Angle.
enum class GrainMeasure {
  EllipseAxes,        // ImageJ's Fit ellipse: major and minor axes, the major axis's angle
  FeretDiameters,     // the Feret diameter and the minimum caliper width, the Feret angle
  SmallestRectangle,  // the sides of the enclosing rectangle of smallest area, its long side's angle
  // The sizes the diameter of the circle of the grain's area with its holes filled (the
  // crystal's section, inclusions and all); Length, Width and Angle the ellipse's, for the
  // shape and orientation analyses.
  EquivalentDiameter,
};

// The measurement type whose sections the measure's lengths are.
core::MeasurementType measurementOf(GrainMeasure measure);
const char* measureName(GrainMeasure measure);

struct SelectedImage {
  const ImageGrains* image = nullptr;
  const core::GrainSelection* selection = nullptr;
  double pixelSize = 0;       // micrometres per pixel; 0 keeps the sample in pixels
  int64_t minimumPixels = 0;  // the grains of fewer pixels left out
};

// The counted grains of the images, in that order, placed side by side along X as tables
// are (each section a twentieth of its width right of the one before), with the notes that
// say what was done to each image, and the resolution floor of floorPixels (pixels of
// equivalent circle diameter; 0 for none) at the coarsest pixels. Refused when no grain is
// counted.
core::Checked<ImportedDataSet> outlinesOfImages(std::span<const SelectedImage> images, GrainMeasure measure,
                                                core::EdgeRule edge, double floorPixels, char decimalSeparator);

// "523 grains of 2 images counted into data set 1 (Ellipse Major axis): 40 outside the
// counting frame, 25 on its exclusion lines, 12 under 10 px left out."
std::string imageSummaryText(std::span<const SelectedImage> images, int dataSet, GrainMeasure measure);

// Why a grain is not counted, as the window's hover and the notes say it: "outside the
// counting frame", "on the counting frame's exclusion lines", "cut by the image's edge",
// "outside the measured region", "smaller than 10 px", "dropped by hand".
std::string dropReasonText(core::DropReason reason, int64_t minimumPixels);

// The grains left out, each reason with its count: "40 outside the counting frame, 25 on
// its exclusion lines"; empty when none.
std::string droppedText(const core::GrainSelection& selection, int64_t minimumPixels);

}  // namespace app
