#pragma once
// The "Data input" page: the sample parameters at left, the raw-data and frequency-data
// pages at right. Every control writes its value into the window state when the user
// changes it and shows the state again on refresh.
#include <QWidget>

#include "app/workbench.hpp"
#include "ui/dispatch.hpp"
#include "ui/grid_view.hpp"
#include "ui/sample_pictures.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace ui {

class InputPage : public QWidget {
  Q_OBJECT

 public:
  InputPage(app::Workbench& workbench, Dispatch run, QWidget* parent = nullptr);
  void refresh();
  // Enables or disables the controls that start an operation.
  void setOperationsEnabled(bool enabled);

 private:
  QWidget* buildParameters();
  QWidget* buildDataPages();
  QWidget* buildScalePages();
  QWidget* buildOutlinePage(int dataSet);
  GridView* outlineGrid(core::TextGrid& grid, int& currentRow, bool titleMarks);
  QLineEdit* edit(std::string& text, const std::string& hint, bool essential = false);
  // An edit that only marks the sample as changed.
  void sampleEdited();
  void selectFieldToFix();

  app::Workbench& workbench_;
  app::WindowState& w;
  Dispatch run;

  // The controls that refresh shows the window state in; Qt owns them.
  QScrollArea* parametersArea;
  QComboBox* measurementChoice;
  MeasurementPicture* measurementPicture;
  GridView* dimensionsGrid;
  QSlider* roundnessSlider;
  ShapePicture* shapePicture;
  QButtonGroup* fabricChoice;
  QWidget* fabricDetails;
  QSlider* fabricQualitySlider;
  QLabel* fabricQualityLabel;
  QButtonGroup* orientationChoice;
  QCheckBox* phaseAbundanceCheck;
  QLineEdit* phaseAbundanceEdit;
  QLineEdit* vesiclePercentEdit;
  QLineEdit* resolutionFloorEdit;
  QComboBox* correctionChoice;
  QTabWidget* scaleTabs;
  QSpinBox* binsPerDecadeSpin;
  QListWidget* log2StepList;
  QLineEdit* linearIntervalEdit;
  GridView* customLimitsGrid;
  QPlainTextEdit* notesEdit;

  QTabWidget* dataTabs;
  QLineEdit* measuredArea1Edit;
  QLineEdit* measuredArea2Edit;
  QLineEdit* frequencyAreaEdit;
  QLabel* pointCount1Label;
  QLabel* pointCount2Label;
  GridView* outlines1Grid;
  GridView* outlines2Grid;
  GridView* frequencyGrid;
  QPushButton* openSecondDataSetButton;
};

}  // namespace ui
