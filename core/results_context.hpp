#pragma once
// What every derived result reads: the per-interval results of the last Calculate and
// how they are shown (size factor, phase-abundance factor, selection).
#include "core/size_scale.hpp"
#include "core/text_grid.hpp"
#include "core/unfolding.hpp"

namespace core {

struct ResultsContext {
  const IntervalTable& table;
  double k = 1;                // sizeFactor
  float f = 1;                 // phase-abundance size factor
  bool errorVariants = false;  // N_V min/max exist (page "Raw Data - DS 1" at Calculate)
  IntervalFlags selected{};    // rows 1..50
  char sep = '.';

  int B() const { return table.N; }  // boundaries; intervals 1..B-1
  const SizeInterval& at(int i) const { return table.at(i); }
  double N(int i) const { return table.at(i).numberPerVolume; }
  double Nmin(int i) const { return table.lower[static_cast<size_t>(i)].numberPerVolume; }
  double Nmax(int i) const { return table.upper[static_cast<size_t>(i)].numberPerVolume; }
  double scale() const { return k * f; }  // every size is shown multiplied by this
  // Population density of N (or of an error variant) in interval i.
  double density(double numberPerVolume, int i) const { return numberPerVolume / (table.at(i).width * k * f); }
  bool isSelected(int i) const { return i >= 1 && i <= 50 && selected[static_cast<size_t>(i)]; }
};

// IsSelected for every row: the "Select" text of CSDData is exactly "1".
IntervalFlags readSelection(const TextGrid& CSDData);

}  // namespace core
