#pragma once
// "Import table...": the first rows of a results table, the columns the import takes
// (detected from ImageJ's names, each in a drop-down list), the unit of the table and its
// pixel size, the measured area (for several tables, each its own if chosen), the data set
// and the minimum size.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "app/table_import.hpp"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {

class ImportDialog : public QDialog {
  Q_OBJECT

 public:
  // tables: the files to import, as sections of one data set; preview: the first of them,
  // read; remembered: the choices of the last import; measurement: the sample's type.
  ImportDialog(const std::vector<std::string>& tables, const files::ResultTable& preview,
               const app::TableImportOptions& remembered, std::optional<core::MeasurementType> measurement,
               QWidget* parent = nullptr);

  // The choices as the dialog shows them, every column named.
  app::TableImportOptions options() const;
  // The same to remember: a column only where the user chose it (at this import or the
  // last) and it differs from the one detected; never one the dialog put there itself.
  app::TableImportOptions rememberedChoices() const;
  // Why Import cannot go yet (no column of lengths, no unit chosen); empty when it can.
  std::string missingChoice() const;

  // The rows the preview shows at most.
  static constexpr int PreviewRows = 10;

 private:
  QComboBox* columnChoice(const char* name, bool withNone);
  void showColumns(const app::ColumnNames& columns);
  app::ColumnNames chosenColumns() const;
  void followLength();
  void showChoices();
  // Each table's pixel size and measured area from the sections table; the reason when a
  // cell does not read.
  std::vector<app::SectionScale> sectionScales(std::string* problem) const;

  files::ResultTable preview_;
  std::string tableName_;
  app::ColumnNames detected_;
  std::optional<core::MeasurementType> measurement_;
  std::vector<QComboBox*> chosen_;  // the column lists the user (now or at the last import) chose in
  QPushButton* importButton_ = nullptr;

  QTableWidget* previewTable;
  QLabel* formatLabel;
  QComboBox* sizesChoice;
  QComboBox* lengthChoice;
  QComboBox* widthChoice;
  QComboBox* aspectRatioChoice;
  QComboBox* angleChoice;
  QComboBox* xChoice;
  QComboBox* yChoice;
  QComboBox* areaColumnChoice;
  QCheckBox* semiAxesCheck;
  QCheckBox* equivalentDiameterCheck;
  QComboBox* unitChoice;
  QDoubleSpinBox* pixelSizeSpin;
  QComboBox* sampleUnitChoice;
  QComboBox* measuredAreaChoice;
  QDoubleSpinBox* measuredAreaSpin;
  QDoubleSpinBox* imageWidthSpin;
  QDoubleSpinBox* imageHeightSpin;
  QCheckBox* eachTableCheck = nullptr;    // several tables: each its own pixel size and area
  QTableWidget* sectionsTable = nullptr;  // a row per table: name, pixel size, area, image size
  QComboBox* dataSetChoice;
  QDoubleSpinBox* minimumSizeSpin;
  QComboBox* minimumMeasureChoice;
  QLabel* measurementLabel;
};

}  // namespace ui
