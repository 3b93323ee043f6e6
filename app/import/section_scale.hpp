#pragma once
// The scale and measured area of each section of a sample: several tables (or images) of one
// sample may be measured at their own magnification, over their own region. Shared by the
// imports of results tables and of images.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.hpp"

namespace app {

// The unit of a table's lengths, positions and areas (areas in that unit squared).
enum class TableUnit { Pixel, Micrometre, Millimetre };
// The unit the sample is written in; a table in pixels of unknown size stays in pixels.
enum class SampleUnit { Millimetre, Micrometre, Pixel };
// Where a section's measured area comes from: none, a typed number, the size of its image
// or region of interest, or the program's estimate from the outlines' positions.
enum class MeasuredAreaSource { Empty, Typed, ImageSize, Estimate };
// The unit of a typed area: the sample's unit squared, pixels, or a unit of its own.
enum class AreaUnit { Sample, Pixel, SquareMicrometre, SquareMillimetre };

struct SectionScale {
  double pixelSize = 0;  // micrometres per pixel, for a table in pixels
  MeasuredAreaSource areaSource = MeasuredAreaSource::Empty;
  double measuredArea = 0;  // typed, in areaUnit
  AreaUnit areaUnit = AreaUnit::Sample;
  double imageWidth = 0, imageHeight = 0;  // of the image or region, in the table's unit
};

const char* unitName(TableUnit unit);
const char* unitName(SampleUnit unit);

// The factor from a section's lengths to the sample's: 1 for pixels that stay pixels.
double lengthScale(TableUnit unit, double pixelSize, SampleUnit sampleUnit);

// The section's own consistency: a pixel size where pixels become lengths, positive sizes
// and areas, an area in a unit the sample can take.
core::Status checkSectionScale(const SectionScale& section, TableUnit unit, SampleUnit sampleUnit);

// A typed area in the sample's unit squared.
double areaInSampleUnit(double area, AreaUnit areaUnit, double pixelSize, SampleUnit sampleUnit);

// The measured area of one section in the sample's unit squared, from its scale; the area
// its outlines span (the box of squares of side Length around their centres, the estimate
// of the positions) when estimated. Nothing for an empty source.
std::optional<double> sectionArea(const SectionScale& section, TableUnit unit, SampleUnit sampleUnit,
                                  double outlinesBoxArea);

// How the note names the section's measured area: "2.5 mm², as typed", "the image of 2000
// x 1500 px", "1.25 mm², estimated from the outlines' positions".
std::string areaNote(const SectionScale& section, TableUnit unit, SampleUnit sampleUnit, double area,
                     char decimalSeparator);

// A measured area as typed: a number in the sample's unit squared, with its unit
// ("3145728px", "0.4mm2", "4e5um2"), or "estimate"; written with a point. Sets the
// section's area, or says which forms it takes.
core::Status readMeasuredArea(std::string_view text, SectionScale& section);

// An image size "2048x1536" (or with "X", "*" or ",") into the section's image size.
bool readImageSize(std::string_view text, SectionScale& section);

}  // namespace app
