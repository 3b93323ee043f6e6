#pragma once
// The input side of a sample as the "Data input" page holds it: texts, item indices,
// positions and grids, exactly as the user typed or a file put them. Calculate reads
// numbers from these texts; the sample files write and read them as they stand.
#include <string>
#include <vector>

#include "core/text_grid.hpp"

namespace core {

struct SampleControls {
  SampleControls();

  char decimalSeparator = '.';  // of the user's locale

  int Measurement = 0;  // item index, -1 when none is selected
  TextGrid Model_Dim{4, 2};  // rows 1..3 "Short", "Inter", "Long"; column 1 the values
  int roundness = 0;
  int FabricRadio = 0;
  int QualityFabric = 10;
  int OrientationRadio = 0;
  bool vpa_correct = false;
  std::string vpa_box = "0";
  std::string vesicle_percent = "0";
  int scale_choice = 0;  // Log 10, Log 2, Linear, Custom
  std::string binsbox = "5";
  int binsbox2 = 1;  // -1 when no item is selected
  std::string int_box = "0";
  TextGrid custom{51, 1};
  std::vector<std::string> notes;  // one item per line
  int CorrectionMethod = 0;  // "Standard", "Full kernel"

  int rawfreq = 0;  // "Raw Data - DS 1", "Raw Data DS 2", "Frequency data"
  std::string AreaMM, areamm2, area_freq;
  TextGrid lengths{20002, 8};
  TextGrid lengths2{20002, 8};
  TextGrid freq_data{50, 2};

  // Writes the captions and row numbers of the input grids.
  void layOutInputGrids();
};

}  // namespace core
