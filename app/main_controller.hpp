#pragma once
// One operation per window event, over the window state, through the Host.
#include "app/calculation_state.hpp"
#include "app/host.hpp"
#include "app/settings.hpp"
#include "app/window_state.hpp"
#include "core/regression.hpp"
#include "core/results_context.hpp"
#include "files/read_result.hpp"

namespace app {

class HttpGet;

class MainController {
 public:
  MainController(WindowState& window, Host& host) : w(window), host(host) {}

  WindowState& w;
  Host& host;
  CalculationState calc;
  // What the last Open read: the counts, the kind of data, how far it got.
  files::SampleReadResult lastRead;

  // Calculate (button CPD).
  void CPDClick();

  // Derived-result steps, run by Calculate and by a change of the interval selection.
  void CalcOrientation();
  void CalcDistribution(bool recompute);
  void ShowShapeAnalysis();
  bool updatePhaseAbundanceFactor();
  void ShowIntervalResults();
  void ShowSummaryParameters();
  void showWindowAreaPercent();
  void WeightedRegression();
  void ShowRegression();
  void DrawCsdCharts();

  // The orientation table and rose diagram, drawn by ShowIntervalResults.
  void showOrientationTableAndRose();

  // A key pressed in wid_len_table: Alt+M puts the model sections on the clipboard.
  void wid_len_tableKeyDown(bool alt, char key);

  // A click on a "Select" box of CSDData.
  void CSDDataCheckboxToggled(int column, int row, bool checked);

  // Sample workflows: Open (toolbar, and "Open *.csd" of the DS 2 page), the dialog-free
  // Open of a file named on the command line, Save, and New sample ("Clear").
  void Button3Click();
  void opencsd2Click();
  void openFromCommandLine(const std::string& argument);
  void Save_fileClick();
  void ClearButMainClick();

  // Start and close of the main window.
  AppSettings FormCreate(const SettingsStore& settings, int screenWidth, int screenHeight);
  void FormShow(const std::vector<std::string>& arguments);
  void FormClose(SettingsStore& settings, const WindowBounds& bounds);
  // What FormCreate read from the store.
  AppSettings appSettings;

  // The version check of FormShow, through http (none: no check), and a click on its
  // announcement: the download page opens and the program ends.
  HttpGet* http = nullptr;
  void checkVersion();
  void availClick();
  // The toolbar picture: the home page.
  void csd_urlClick();

  // Events of the input controls.
  void sampleEdited();  // any edit that only marks the sample as changed
  void FabricRadioClick();
  void QualityFabricChange();
  void CorrectionMethodChange();
  void lengthsSetEditText();  // a typed edit in lengths, lengths2, freq_data or custom

  // Commands of the grids; current rows are those of the grid worked on.
  void copydataClick(const TextGrid& grid);
  void Copyalldata1Click(const TextGrid& grid);
  void copy_LWClick(const TextGrid& grid);
  void Paste1Click(TextGrid& grid, int row, int column);
  void cleardataClick(TextGrid& grid, int& currentRow);
  void MenuItem1Click(TextGrid& grid, int topRow, int bottomRow, int& currentRow);
  void lengthsHeaderClick(TextGrid& grid, int column, int& currentRow);
  void lp1Click();
  void lp2Click();
  void LMDSpeedButton1Click();

 private:
  friend struct CalculateRun;
  bool prepare();
  void CalculateButtonClick();
  void readSampleParameters();
  void writeIntakeResults();
  bool readFrequencyData();
  bool correctAndShow();
  void rerunDerivedResults();
  void showAreaPercentage();
  void setProgress(int percent);
  core::ResultsContext resultsContext() const;
  bool stop(MessageKind kind, const std::string& text);
  bool hasOrientationData() const;
  void CalcDataSetDistribution(int dataSet, bool recompute);
  void reportProximityPass(int dataSet, int pass, int passes);
};

}  // namespace app
