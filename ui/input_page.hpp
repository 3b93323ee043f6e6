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
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace ui {

class InputPage : public QWidget {
  Q_OBJECT

 public:
  InputPage(app::Workbench& workbench, Dispatch run, QWidget* parent = nullptr);
  void refresh();

  QComboBox* Measurement;
  MeasurementPicture* inter_pic;
  GridView* Model_Dim;
  QSlider* roundness;
  ShapePicture* cryimage;
  QButtonGroup* FabricRadio;
  QWidget* GroupBox2;
  QSlider* QualityFabric;
  QLabel* QFVal;
  QButtonGroup* OrientationRadio;
  QCheckBox* vpa_correct;
  QLineEdit* vpa_box;
  QLineEdit* vesicle_percent;
  QComboBox* CorrectionMethod;
  QTabWidget* scale_choice;
  QSpinBox* binsbox;
  QListWidget* binsbox2;
  QLineEdit* int_box;
  GridView* custom;
  QPushButton* LMDSpeedButton1;
  QPushButton* LMDSpeedButton2;
  QPlainTextEdit* notes;

  QTabWidget* rawfreq;
  QLineEdit* AreaMM;
  QLineEdit* areamm2;
  QLineEdit* area_freq;
  QLabel* Numpoint;
  QLabel* numpoint2;
  GridView* lengths;
  GridView* lengths2;
  GridView* freq_data;
  QToolButton* fp1;
  QToolButton* lp1;
  QToolButton* fp2;
  QToolButton* lp2;
  QPushButton* opencsd2;

 private:
  QWidget* buildParameters();
  QWidget* buildDataPages();
  QWidget* buildScalePages();
  QWidget* buildOutlinePage(int dataSet);
  GridView* outlineGrid(core::TextGrid& grid, int& currentRow, bool titleMarks);
  QLineEdit* edit(std::string& text, const std::string& hint, bool essential = false);

  app::Workbench& workbench_;
  app::WindowState& w;
  Dispatch run;
};

}  // namespace ui
