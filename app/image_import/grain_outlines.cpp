/*
 * Builds one data set out of the counted grains of several images and words the notes that explain
 * it. Each image's selection says which grains count; their pixel measures are scaled to
 * millimetres, or kept in pixels when no pixel size is known, and shifted along X so that the
 * sections lie side by side. Measured areas add up over the images, and the resolution floor
 * follows from the coarsest one. The same drop reasons are worded once here and used for the
 * notes, the summary and single grains.
 */
#include "app/image_import/grain_outlines.hpp"

#include <algorithm>

#include "app/import/note_numbers.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

std::string plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The words continue a phrase such as "12 grains", so they must read on from a count and carry no
// full stop.
const char* ruleName(core::EdgeRule edge) {
  switch (edge) {
    case core::EdgeRule::CountingFrame:
      return "counted by the unbiased counting frame";
    case core::EdgeRule::DropEdgeGrains:
      return "counted whole, those cut by the edge dropped";
    case core::EdgeRule::KeepAll:
      return "all counted, those cut by the edge as they are";
  }
  return "";
}

// Lengths and centres take the scale once, areas twice, angles not at all. At 0.002 mm a pixel, a
// length of 50 px becomes 0.1 mm and an area of 1000 px becomes 0.004 mm².
ImportedOutline outlineOf(const core::GrainMeasures& g, GrainMeasure measure, double scale) {
  ImportedOutline o;
  switch (measure) {
    case GrainMeasure::EllipseAxes:
    case GrainMeasure::EquivalentDiameter:
      o.length = g.major;
      o.width = g.minor;
      o.angle = g.angle;
      break;
    case GrainMeasure::FeretDiameters:
      o.length = g.feret;
      o.width = g.minFeret;
      o.angle = g.feretAngle;
      break;
    case GrainMeasure::SmallestRectangle:
      o.length = g.boxLength;
      o.width = g.boxWidth;
      o.angle = g.boxAngle;
      break;
  }
  o.length *= scale;
  o.width *= scale;
  // Only the equivalent diameter counts the holes as part of the grain; the other measures keep
  // the area of the grain's own pixels.
  const int64_t pixels = measure == GrainMeasure::EquivalentDiameter ? g.filledArea : g.area;
  o.area = double(pixels) * scale * scale;
  o.angle = angleFromImageJ(o.angle);
  o.x = g.x * scale;
  o.y = g.y * scale;
  return o;
}

// The region's place and size in the notes: "1699 x 1199 px from (1, 300)".
std::string regionText(const core::PixelRect& r) {
  // right and bottom lie one past the region: left 1 and right 1700 give a width of 1699.
  return std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top) + " px from (" +
         std::to_string(r.left) + ", " + std::to_string(r.top) + ")";
}

}  // namespace

// EquivalentDiameter shares its Length, Width and Angle with EllipseAxes, so the measurement type
// is what tells the two apart later. A value outside the enumeration falls back to the ellipse.
core::MeasurementType measurementOf(GrainMeasure measure) {
  switch (measure) {
    case GrainMeasure::EllipseAxes:
      return core::MeasurementType::EllipseMajor;
    case GrainMeasure::FeretDiameters:
      return core::MeasurementType::MaxLength;
    case GrainMeasure::SmallestRectangle:
      return core::MeasurementType::BoxLength;
    case GrainMeasure::EquivalentDiameter:
      return core::MeasurementType::EquivalentDiameter;
  }
  return core::MeasurementType::EllipseMajor;
}

const char* measureName(GrainMeasure measure) {
  switch (measure) {
    case GrainMeasure::EllipseAxes:
      return "the axes of the ellipse of the grain's moments (ImageJ's Fit ellipse)";
    case GrainMeasure::FeretDiameters:
      return "the Feret diameter and the minimum caliper width";
    case GrainMeasure::SmallestRectangle:
      return "the sides of the smallest enclosing rectangle";
    case GrainMeasure::EquivalentDiameter:
      return "the axes of the ellipse of the grain's moments (ImageJ's Fit ellipse); sizes the equivalent circle "
             "diameter of the grain's area with its holes filled";
  }
  return "";
}

// minimumPixels matters for TooSmall alone; the other reasons ignore it.
std::string dropReasonText(core::DropReason reason, int64_t minimumPixels) {
  switch (reason) {
    case core::DropReason::None:
      return "counted";
    case core::DropReason::OutsideFrame:
      return "outside the counting frame";
    case core::DropReason::ExclusionLine:
      return "on the counting frame's exclusion lines";
    case core::DropReason::CutByEdge:
      return "cut by the edge";
    case core::DropReason::OutsideRegion:
      return "outside the measured region";
    case core::DropReason::TooSmall:
      return "smaller than " + std::to_string(minimumPixels) + " px";
    case core::DropReason::ByHand:
      return "dropped by hand";
  }
  return "";
}

std::string droppedText(const core::GrainSelection& s, int64_t minimumPixels) {
  std::string text;
  // Starts at 1, so the entry at index 0 is never listed; reasons without grains are passed over,
  // and the separator is added only once some text stands before it.
  for (int r = 1; r < core::DropReasonCount; ++r) {
    const int n = s.dropped[static_cast<size_t>(r)];
    if (n == 0) continue;
    text += (text.empty() ? "" : ", ") + std::to_string(n) + " " +
            dropReasonText(static_cast<core::DropReason>(r), minimumPixels);
  }
  return text;
}

// Works through the images in order, since the place of each section depends on the one before.
// Any refusal returns the status instead of a data set, so no partly filled result gets out.
core::Checked<ImportedDataSet> outlinesOfImages(std::span<const SelectedImage> images, GrainMeasure measure,
                                                core::EdgeRule edge, double floorPixels, char sep) {
  ImportedDataSet d;
  d.hasWidth = d.hasArea = d.hasAngle = d.hasPosition = true;
  d.measurement = measurementOf(measure);
  // The first image sets the unit for all. A mixture is refused below because lengths in pixels
  // and in millimetres cannot stand in one data set.
  const bool inPixels = !images.empty() && images.front().pixelSize == 0;
  const char* unit = inPixels ? "px" : "mm";
  double measuredArea = 0, right = 0, previousWidth = 0;
  for (size_t k = 0; k < images.size(); ++k) {
    const SelectedImage& s = images[k];
    if ((s.pixelSize == 0) != inPixels)
      return core::Status::error(
          "The images are either all of known pixel size or all in pixels: " + std::string("\"") + s.image->name +
          "\" is " + (inPixels ? "of known pixel size" : "of unknown pixel size"));
    // Micrometres per pixel become millimetres per pixel: 2.5 gives 0.0025.
    const double scale = inPixels ? 1 : s.pixelSize / 1000;
    const double width = s.image->labels.width * scale;
    // Sections 10 and 8 mm wide put the second at 10 + 10 / 20 = 10.5 and a third at 18.5 + 8 / 20
    // = 18.9, so the sections never overlap.
    const double offset = k == 0 ? 0 : right + previousWidth / 20;
    size_t counted = 0;
    for (size_t g = 0; g < s.image->grains.grains.size(); ++g) {
      // The selection is asked by the grain's index, so it must have been made from this same list
      // of grains in this same order.
      if (!s.selection->counts(g)) continue;
      ImportedOutline o = outlineOf(s.image->grains.grains[g], measure, scale);
      o.x += offset;
      d.outlines.push_back(o);
      ++counted;
    }
    // The area is that of the region the selection measured, not of the whole image, and it is
    // added even when the image has no counted grain.
    const double area = double(s.selection->measuredRegion.area()) * scale * scale;
    measuredArea += area;
    std::string note = "Imported from " + s.image->name + " (" + imageDescription(*s.image) +
                       "): " + plural(counted, "grain", "grains") + " " + ruleName(edge) + ", over " +
                       regionText(s.selection->measuredRegion) + " = " + noteNumber(area, sep) + " " + unit + "\u00B2";
    const std::string dropped = droppedText(*s.selection, s.minimumPixels);
    if (!dropped.empty()) note += "; left out: " + dropped;
    note += inPixels ? "; lengths in px, of unknown size"
                     : "; 1 px = " + noteNumber(s.pixelSize, sep) + " \u00B5m; lengths in mm";
    if (offset != 0) note += "; X-centre + " + noteNumber(offset, sep) + " " + unit + ", beside the section before";
    d.notes.push_back(std::move(note));
    // The image's own notes follow its import note directly, which keeps the notes grouped by
    // image.
    d.notes.insert(d.notes.end(), s.image->notes.begin(), s.image->notes.end());
    // The right edge comes from the full image width, so grains anywhere in the image stay clear
    // of the next section.
    right = offset + width;
    previousWidth = width;
  }
  // Checked after the loop: an image without counted grains is accepted as long as another one has
  // some.
  if (d.outlines.empty())
    return core::Status::error(images.size() == 1 ? "No grain of \"" + images.front().image->name + "\" is counted"
                                                  : std::string("No grain of the images is counted"));
  d.measuredArea = measuredArea;
  d.notes.push_back(std::string("Length and Width: ") + measureName(measure));
  d.notes.push_back("Measured area: " + noteNumber(measuredArea, sep) + " " + unit + "\u00B2" +
                    (images.size() > 1 ? ", the sum of the sections'" : ""));
  // The floor of the coarsest pixels: below it some section is drawn too coarsely.
  if (floorPixels > 0) {
    // A floor of 10 px over images of 2 and 5 µm a pixel gives 10 * 5 / 1000 = 0.05 mm. In pixels
    // all sizes are 0 and the floor is floorPixels itself.
    double coarsest = 0;  // micrometres per pixel
    for (const SelectedImage& s : images) coarsest = std::max(coarsest, s.pixelSize);
    d.resolutionFloor = floorPixels * (inPixels ? 1 : coarsest / 1000);
    d.notes.push_back("Resolution floor: " + noteNumber(*d.resolutionFloor, sep) + " " + unit + ", " +
                      noteNumber(floorPixels, sep) + " px of equivalent circle diameter" +
                      (inPixels ? "" : " at " + noteNumber(coarsest, sep) + " \u00B5m a pixel") +
                      "; the automatic selection starts above it");
  }
  return d;
}

// Adds up the counts of all images by reason, so each reason appears once however many images had
// it. The pixel limit named in the text is the first image's.
std::string imageSummaryText(std::span<const SelectedImage> images, int dataSet, GrainMeasure measure) {
  size_t counted = 0;
  core::GrainSelection all;
  const int64_t minimum = images.empty() ? 0 : images.front().minimumPixels;
  for (const SelectedImage& s : images) {
    counted += static_cast<size_t>(s.selection->counted);
    for (size_t r = 0; r < all.dropped.size(); ++r) all.dropped[r] += s.selection->dropped[r];
  }
  std::string text = plural(counted, "grain", "grains") + " of " + plural(images.size(), "image", "images") +
                     " imported into data set " + std::to_string(dataSet) + " (" +
                     core::measurementCaption(measurementOf(measure)) + ")";
  const std::string dropped = droppedText(all, minimum);
  return text + (dropped.empty() ? "." : "; left out: " + dropped + ".");
}

}  // namespace app
