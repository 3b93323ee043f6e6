/*
 * Holds only constants: pointers to string literals, which live as long as the program, so nobody
 * copies or frees them. Being inline constexpr, they can be included from several source files and
 * still have one definition. Limits named in the wording, such as 50 intervals or 1E15, are plain
 * text and do not follow the constants that calculations use, so the two must be changed together.
 */
#pragma once
// The system's own message texts that the calculation reports.
namespace core::msg {

inline constexpr const char* TooManyBins = "There are too many bins. Please use a wider interval. Cut down to 49";
inline constexpr const char* NoCustomBins = "You must put in custom bin sizes";
inline constexpr const char* LinearIntervalNotPositive = "The linear size interval must be greater than 0";
// The 50 equals SelectableRows in core/interval_selection.hpp, the number of rows that can be
// ticked.
inline constexpr const char* MaximumIntervals = "There is a maximum of 50 data intervals - please change parameters";
inline constexpr const char* DescendingOrder = "Data must be entered in decending size order - Please reenter";
inline constexpr const char* SmallestIntervalEmpty = "The smallest size interval must have zero crystals";

inline constexpr const char* NoPhaseAbundance = "Please enter a volumetric phase abundance";
inline constexpr const char* VesiclePercent = "Vesicle percent must be less than 100";
inline constexpr const char* NoLengthData = "No length data available";
inline constexpr const char* NoWidthData = "No width data available";
inline constexpr const char* NoInterval = "Please specify an interval";
inline constexpr const char* NoDimensions = "Please enter block or ellipsoid dimensions";
inline constexpr const char* NoArea = "Please enter area measured";
// The equivalent circle diameter without the outlines' areas.
inline constexpr const char* NoAreaData =
    "No area data available: the equivalent circle diameter is that of the circle of each outline's area";
// The second data set has its own texts for area, zero and negative sizes, so that the user knows
// which input to correct.
inline constexpr const char* NoArea2 = "Please enter area measured in second dataset";
inline constexpr const char* IntersectionZero = "Intersection is zero";
inline constexpr const char* IntersectionZero2 = "Second data set: Intersection is zero";
inline constexpr const char* IntersectionNegative = "Intersection is negative";
inline constexpr const char* IntersectionNegative2 = "Second data set: Intersection is negative";
inline constexpr const char* ConversionProblem =
    "I have a problem with the conversion of the size data in this line. Perhaps the decimal separator (dot or comma) is not correct here.";
// The message of an allocation that failed all the same.
inline constexpr const char* NotEnoughMemory =
    "There is not enough memory for this, so it was stopped. Close other programs, or work on a smaller part of "
    "the data";

// The 1E15 is LargestNumber of core/number_range.hpp. The text ends in a colon, so it reads as
// complete only with the line in question after it.
inline constexpr const char* OutOfRange =
    "A number in this line is larger than the program calculates with (numbers up to 1E15):";
inline constexpr const char* ResultsNotFinite =
    "The results are not finite numbers: the sizes, areas or crystal dimensions are too far apart for the "
    "calculations. Check their units";

// The line break inside multi-line messages.
inline constexpr const char* LineBreak = "\r\n";

}  // namespace core::msg
