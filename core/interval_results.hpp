#pragma once
// The results tables: ResultsGrid, the "Corr Fact" column of CSDData, and PD_Table.
#include "core/results_context.hpp"

namespace core {

inline constexpr const char* OverText = "Over";
inline constexpr const char* MinusInfinityText = "-Infinity";

void fillResultsGrid(const ResultsContext& r, TextGrid& ResultsGrid, TextGrid& CSDData);
void fillPdTable(const ResultsContext& r, TextGrid& PD_Table);

}  // namespace core
