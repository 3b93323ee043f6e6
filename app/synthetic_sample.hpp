#pragma once
// A synthetic rock typed into the data input page, as a user would enter a measured
// sample: the example samples and the end-to-end checks of the correction start here.
#include <algorithm>

#include "core/sample.hpp"
#include "core/synthetic_rock.hpp"
#include "files/sample_document.hpp"

namespace app {

// Sets the measurement type, the crystal shape (roundness 0 for blocks, 10 for
// ellipsoids), the fabric (Massive without one; Foliated, or Lineated for a lineation
// alone, both Parallel with quality 10), the measured area of DS 1 and its outline rows
// (Length, Width, Area, Angle, X-centre, Y-centre with 4 decimals), and a line of notes
// that says what the rock is; sections too small to show in 4 decimals are left out, as
// nobody could measure them. DS 2 is emptied.
void writeSyntheticSample(const core::SyntheticRockSpec& recipe, const core::SyntheticRock& rock,
                          core::MeasurementType measurement, files::SampleDocument& sample);

// The most sections a synthetic sample asked for about `outlines` holds (its frame shrunk to
// hold no more): the outlines asked for, or the rows an outline grid shows when that is more.
inline size_t largestSyntheticSample(int outlines) {
  return static_cast<size_t>(std::max(outlines, files::ShownOutlineRows));
}

}  // namespace app
