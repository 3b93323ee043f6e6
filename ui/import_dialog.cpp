/*
 * Asks how result tables are to be read, showing the first of them as a preview, and gives the
 * answers as TableImportOptions. The constructor fills the fields from the detected columns and
 * the remembered choices. Later changes that matter to the state of the dialog lead to
 * showChoices(), which enables the fields that apply, names the measurement type and holds Import
 * back while missingChoice() has something to say. After that, options() gives the choices for
 * this import, and rememberedChoices() the same with just those columns the user set apart from
 * the detection.
 */
#include "ui/import_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/import_choices.hpp"
#include "core/number_text.hpp"
#include "files/paths.hpp"
#include "ui/object_names.hpp"

namespace ui {

namespace {

// Just the text shown: the entry's data is an empty name, and the code goes by the data, so a
// table column that is really called "(none)" can still be told apart.
const QString NoColumn = "(none)";

// In the order of the choices they stand for.
const QStringList TableUnits{"pixels", "\u00B5m", "mm"};
// The order differs from that of TableUnits, so a row of one list must not be used with the other:
// row 0 is mm here and pixels there.
const QStringList SampleUnits{"mm", "\u00B5m"};

// The range starts at 0, so a negative size or area cannot be typed, and 0 is what a field shows
// until it is filled.
QDoubleSpinBox* numberSpin(const char* name, int decimals, double maximum) {
  auto* spin = named(new QDoubleSpinBox, name);
  spin->setDecimals(decimals);
  spin->setRange(0, maximum);
  spin->setMinimumWidth(150);
  return spin;
}

QComboBox* choice(const char* name, const QStringList& items) {
  auto* combo = named(new QComboBox, name);
  combo->addItems(items);
  return combo;
}

// Reads the entry's data, not its text, so "(none)" gives an empty name. A list without a current
// entry gives an empty name too.
std::string nameAt(const QComboBox* combo) { return combo->currentData().toString().toStdString(); }

// A name that the list does not have leaves the present entry as it is. An empty name finds the
// "(none)" entry by its data and selects it.
void showName(QComboBox* combo, const std::string& name) {
  const int at = combo->findData(QString::fromStdString(name));
  if (at >= 0) combo->setCurrentIndex(at);
}

// Any separator other than these three is described as a table of one column.
QString separatorName(char separator) {
  switch (separator) {
    case '\t':
      return "tab-separated";
    case ';':
      return "semicolon-separated";
    case ',':
      return "comma-separated";
  }
  return "one column";
}

// A remembered column that this table does not have is detected instead.
app::ColumnChoices presentIn(const files::ResultTable& table, app::ColumnChoices choices) {
  // A choice has three states: unset asks for detection, an empty name means that the user wants
  // no such column, and a name asks for that column. Only a name missing from this table is unset:
  // a remembered "Feret" is dropped when the table has just "Major", while a chosen "(none)" is
  // kept.
  for (app::ColumnChoice* c :
       {&choices.length, &choices.width, &choices.aspectRatio, &choices.angle, &choices.x, &choices.y, &choices.area})
    if (*c && !(*c)->empty() && !table.findColumn(**c)) c->reset();
  return choices;
}

}  // namespace

// There must be at least one table, since the first gives the name used in the detection, and the
// preview is expected to be that of the same table. The fields are filled before the signals are
// connected, so showChoices() runs once at the end instead of on half-filled fields.
ImportDialog::ImportDialog(const std::vector<std::string>& tables, const files::ResultTable& preview,
                           const app::TableImportOptions& remembered, std::optional<core::MeasurementType> measurement,
                           QWidget* parent)
    : QDialog(parent), preview_(preview), tableName_(files::fileNameOf(tables.front())), measurement_(measurement) {
  setWindowTitle("Import table");
  setModal(true);

  QStringList names;
  for (const std::string& table : tables) names << QString::fromStdString(files::fileNameOf(table));
  auto* tablesLabel =
      named(new QLabel(names.join(", ") +
                       (tables.size() > 1 ? QString(": %1 sections into one data set").arg(tables.size()) : QString())),
            "tablesLabel");
  tablesLabel->setStyleSheet("font-weight: bold;");
  tablesLabel->setWordWrap(true);
  formatLabel = named(new QLabel(QString("%1 rows, %2, decimal %3%4")
                                     .arg(preview.rowCount())
                                     .arg(separatorName(preview.separator))
                                     .arg(preview.decimalSeparator == ',' ? "comma" : "point")
                                     .arg(preview.skippedIndexColumn ? "; the row numbers are left out" : "")),
                      "formatLabel");

  previewTable = named(new QTableWidget, "previewTable");
  // A long table shows its first PreviewRows rows; a shorter one shows all it has.
  const int rows = static_cast<int>(std::min<size_t>(preview.rowCount(), PreviewRows));
  previewTable->setRowCount(rows);
  previewTable->setColumnCount(static_cast<int>(preview.columns.size()));
  QStringList headers;
  for (const std::string& column : preview.columns) headers << QString::fromStdString(column);
  previewTable->setHorizontalHeaderLabels(headers);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < previewTable->columnCount(); ++c)
      previewTable->setItem(r, c,
                            new QTableWidgetItem(QString::fromStdString(
                                std::string(preview.cell(static_cast<size_t>(r), static_cast<size_t>(c))))));
  previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  previewTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  previewTable->verticalHeader()->setDefaultSectionSize(previewTable->fontMetrics().height() + 4);
  previewTable->setMinimumHeight(8 * (previewTable->fontMetrics().height() + 4));

  sizesChoice = choice("sizesChoice", {"Length and width columns", "Area and aspect ratio"});
  // "(none)" in the lengths stands for a column not chosen yet: Import waits for one.
  lengthChoice = columnChoice("lengthChoice", true);
  widthChoice = columnChoice("widthChoice", true);
  aspectRatioChoice = columnChoice("aspectRatioChoice", true);
  angleChoice = columnChoice("angleChoice", true);
  xChoice = columnChoice("xChoice", true);
  yChoice = columnChoice("yChoice", true);
  areaColumnChoice = columnChoice("areaColumnChoice", true);
  semiAxesCheck = named(new QCheckBox("Semi-axes: lengths and widths \u00D7 2"), "semiAxesCheck");
  equivalentDiameterCheck =
      named(new QCheckBox("Sizes: the equivalent circle diameter of the areas"), "equivalentDiameterCheck");
  auto* columns = new QFormLayout;
  columns->addRow("Sizes from", sizesChoice);
  columns->addRow("Length", lengthChoice);
  columns->addRow("Width", widthChoice);
  columns->addRow("Aspect ratio", aspectRatioChoice);
  columns->addRow("", semiAxesCheck);
  columns->addRow("Angle", angleChoice);
  columns->addRow("X-centre", xChoice);
  columns->addRow("Y-centre", yChoice);
  columns->addRow("Area", areaColumnChoice);
  columns->addRow("", equivalentDiameterCheck);
  auto* columnsBox = new QGroupBox("Columns");
  columnsBox->setLayout(columns);

  unitChoice = choice("unitChoice", TableUnits);
  // The placeholder is seen while the list has no current entry, which is the state set below when
  // the table's names do not state the unit.
  unitChoice->setPlaceholderText("Choose: a table does not say it");
  pixelSizeSpin = numberSpin("pixelSizeSpin", 6, 1e6);
  pixelSizeSpin->setSuffix(" \u00B5m");
  sampleUnitChoice = choice("sampleUnitChoice", SampleUnits);
  // The rows are cast to app::MeasuredAreaSource, so their order is that of the enumeration.
  measuredAreaChoice =
      choice("measuredAreaChoice", {"Empty: type it on the Data input page", "Typed", "Image or ROI size"});
  measuredAreaSpin = numberSpin("measuredAreaSpin", 6, 1e12);
  imageWidthSpin = numberSpin("imageWidthSpin", 3, 1e9);
  imageHeightSpin = numberSpin("imageHeightSpin", 3, 1e9);
  auto* imageSize = new QHBoxLayout;
  imageSize->addWidget(imageWidthSpin);
  imageSize->addWidget(new QLabel("\u00D7"));
  imageSize->addWidget(imageHeightSpin);
  dataSetChoice = choice("dataSetChoice",
                         {"Data set 1: a new sample with this window's settings", "Data set 2: beside data set 1"});
  minimumSizeSpin = numberSpin("minimumSizeSpin", 6, 1e6);
  minimumMeasureChoice = choice("minimumMeasureChoice", {"of the equivalent circle diameter", "of the length"});
  auto* units = new QFormLayout;
  units->addRow("Table's unit", unitChoice);
  units->addRow("Pixel size", pixelSizeSpin);
  units->addRow("Sample in", sampleUnitChoice);
  units->addRow("Measured area", measuredAreaChoice);
  units->addRow("", measuredAreaSpin);
  units->addRow("Image size", imageSize);
  units->addRow("Into", dataSetChoice);
  auto* minimumSize = new QHBoxLayout;
  minimumSize->addWidget(minimumSizeSpin);
  minimumSize->addWidget(minimumMeasureChoice, 1);
  units->addRow("Minimum size", minimumSize);
  auto* unitsBox = new QGroupBox("Units, area and data set");
  unitsBox->setLayout(units);

  measurementLabel = named(new QLabel, "measurementLabel");
  measurementLabel->setWordWrap(true);
  auto* buttons = new QDialogButtonBox;
  importButton_ = named(buttons->addButton("Import", QDialogButtonBox::AcceptRole), "importButton");
  importButton_->setDefault(true);
  named(buttons->addButton(QDialogButtonBox::Cancel), "cancelButton");

  QGroupBox* sectionsBox = nullptr;
  // With a single table neither the check box nor the table of sections is made, which is why
  // later code tests these pointers before using them.
  if (tables.size() > 1) {
    eachTableCheck = named(new QCheckBox("Each table its own pixel size and measured area"), "eachTableCheck");
    sectionsTable = named(new QTableWidget(static_cast<int>(tables.size()), 4), "sectionsTable");
    sectionsTable->setHorizontalHeaderLabels(
        {"Table", "Pixel size (\u00B5m)", "Measured area (2.5, 3145728px, 0.4mm2, estimate)", "Image size (W x H)"});
    for (int row = 0; row < sectionsTable->rowCount(); ++row) {
      auto* name = new QTableWidgetItem(names.value(row));
      // The name cannot be edited, because sectionScales() puts it in front of its messages to say
      // which table is meant.
      name->setFlags(name->flags() & ~Qt::ItemIsEditable);
      sectionsTable->setItem(row, 0, name);
      // Each cell gets an item at once, so that the code filling in pixel sizes can use item()
      // without testing for null.
      for (int column = 1; column < 4; ++column) sectionsTable->setItem(row, column, new QTableWidgetItem);
    }
    sectionsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sectionsTable->horizontalHeader()->setStretchLastSection(true);
    sectionsTable->verticalHeader()->setDefaultSectionSize(sectionsTable->fontMetrics().height() + 4);
    sectionsTable->setMaximumHeight(5 * (sectionsTable->fontMetrics().height() + 4));
    auto* sections = new QVBoxLayout;
    sections->addWidget(eachTableCheck);
    sections->addWidget(sectionsTable);
    sectionsBox = new QGroupBox("Sections");
    sectionsBox->setLayout(sections);
  }

  auto* choices = new QHBoxLayout;
  choices->addWidget(columnsBox, 1);
  choices->addWidget(unitsBox, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tablesLabel);
  layout->addWidget(formatLabel);
  layout->addWidget(previewTable, 1);
  layout->addLayout(choices);
  if (sectionsBox) layout->addWidget(sectionsBox);
  layout->addWidget(measurementLabel);
  layout->addWidget(buttons);

  // The remembered choices where they fit this table, the columns found by name elsewhere.
  detected_ = app::detectedColumns(preview_, tableName_);
  // Choices that do not fit this table are unset first, so that one missing column does not keep
  // the others from being applied.
  const app::ColumnChoices applicable = presentIn(preview_, remembered.columns);
  auto chosen = app::chooseColumns(preview_, tableName_, applicable);
  // When the remembered choices still do not give a usable set of columns, the detected ones are
  // shown and none of the remembered ones counts as chosen.
  showColumns(chosen.ok() ? *chosen : detected_);
  if (chosen.ok()) {
    // A remembered column that was applied counts as the user's own choice, a remembered "(none)"
    // included. Without this, rememberedChoices() would forget it after the next import unless the
    // user picked it again.
    const std::pair<const app::ColumnChoice*, QComboBox*> applied[] = {{&applicable.length, lengthChoice},
                                                                       {&applicable.width, widthChoice},
                                                                       {&applicable.aspectRatio, aspectRatioChoice},
                                                                       {&applicable.angle, angleChoice},
                                                                       {&applicable.x, xChoice},
                                                                       {&applicable.y, yChoice},
                                                                       {&applicable.area, areaColumnChoice}};
    for (auto [choice, combo] : applied)
      if (*choice) chosen_.push_back(combo);
  }
  semiAxesCheck->setChecked(remembered.semiAxes);
  // This comes from the measurement type of the present sample, not from the remembered choices.
  equivalentDiameterCheck->setChecked(measurement_ == core::MeasurementType::EquivalentDiameter);
  // The unit, the image size and the area belong to this table: its names may state the
  // unit; otherwise it is asked.
  const std::optional<app::TableUnit> unit = app::unitNamedIn(preview_);
  // With no unit named the list is left without an entry (-1), and missingChoice() holds Import
  // back until the user picks one, so a wrong unit is not taken over silently.
  unitChoice->setCurrentIndex(unit ? static_cast<int>(*unit) : -1);
  pixelSizeSpin->setValue(remembered.pixelSize);
  sampleUnitChoice->setCurrentIndex(static_cast<int>(remembered.sampleUnit));
  measuredAreaChoice->setCurrentIndex(static_cast<int>(remembered.areaSource));
  // Data sets count from 1 and rows from 0; options() adds the 1 again.
  dataSetChoice->setCurrentIndex(remembered.dataSet - 1);
  minimumSizeSpin->setValue(remembered.minimumSize);
  minimumMeasureChoice->setCurrentIndex(static_cast<int>(remembered.minimumMeasure));

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only the user's pick sends activated. The partner columns that followLength() sets by code
  // therefore do not count as chosen by the user, and the next table is free to detect its own.
  connect(lengthChoice, &QComboBox::activated, this, [this] { followLength(); });
  for (QComboBox* combo :
       {lengthChoice, widthChoice, aspectRatioChoice, angleChoice, xChoice, yChoice, areaColumnChoice})
    connect(combo, &QComboBox::activated, this, [this, combo] {
      // A list is noted once, however often the user changes it; what it holds is read later, when
      // the choices are remembered.
      if (std::find(chosen_.begin(), chosen_.end(), combo) == chosen_.end()) chosen_.push_back(combo);
    });
  // Here the signal is currentIndexChanged, which also comes when code sets an entry, so the state
  // stays right after followLength() has changed the width.
  for (QComboBox* combo : {sizesChoice, lengthChoice, widthChoice, aspectRatioChoice, areaColumnChoice, unitChoice,
                           sampleUnitChoice, measuredAreaChoice, dataSetChoice})
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { showChoices(); });
  for (QCheckBox* check : {semiAxesCheck, equivalentDiameterCheck})
    connect(check, &QCheckBox::toggled, this, [this] { showChoices(); });
  if (sectionsTable) {
    // The sections start from the pixel size for all tables.
    connect(eachTableCheck, &QCheckBox::toggled, this, [this](bool each) {
      // Ticking the box fills the pixel sizes still empty and leaves typed ones alone; with 0.25
      // set for all tables, each empty cell becomes 0.25. Unticking runs no round of the loop, so
      // the cells keep their text for the next time.
      for (int row = 0; each && row < sectionsTable->rowCount(); ++row)
        if (sectionsTable->item(row, 1)->text().isEmpty() && pixelSizeSpin->value() > 0)
          sectionsTable->item(row, 1)->setText(QString::number(pixelSizeSpin->value()));
      // Needed even when no cell was filled, since the fields for all tables have to be switched
      // off or on.
      showChoices();
    });
    connect(sectionsTable, &QTableWidget::itemChanged, this, [this] { showChoices(); });
  }
  // Nothing has called it so far, so this sets the first enabled fields, units and the Import
  // button.
  showChoices();
  resize(900, 640);
}

// Each entry carries the column's name as its data, which nameAt() and showName() work with.
// Columns without a name are left out, because an empty name already stands for no column.
QComboBox* ImportDialog::columnChoice(const char* name, bool withNone) {
  auto* combo = named(new QComboBox, name);
  if (withNone) combo->addItem(NoColumn, QString(""));
  for (const std::string& column : preview_.columns)
    if (!column.empty()) combo->addItem(QString::fromStdString(column), QString::fromStdString(column));
  return combo;
}

void ImportDialog::showColumns(const app::ColumnNames& n) {
  // The names themselves tell which way the sizes are given: a set with an aspect ratio is one of
  // area and aspect ratio, any other one of length and width.
  sizesChoice->setCurrentIndex(n.aspectRatio.empty() ? 0 : 1);
  showName(lengthChoice, n.length);
  showName(widthChoice, n.width);
  // ImageJ's aspect ratio stands ready for "Area and aspect ratio" even while unused.
  if (auto ratio = preview_.findColumn("AR"); n.aspectRatio.empty() && ratio)
    showName(aspectRatioChoice, preview_.columns[*ratio]);
  showName(aspectRatioChoice, n.aspectRatio);
  showName(angleChoice, n.angle);
  showName(xChoice, n.x);
  showName(yChoice, n.y);
  showName(areaColumnChoice, n.area);
}

// Reads the lists of the chosen way alone. The other way's names stay empty although its disabled
// lists may still show columns, so switching back and forth loses nothing the user picked.
app::ColumnNames ImportDialog::chosenColumns() const {
  app::ColumnNames n;
  if (sizesChoice->currentIndex() == 0) {
    n.length = nameAt(lengthChoice);
    n.width = nameAt(widthChoice);
  } else {
    n.aspectRatio = nameAt(aspectRatioChoice);
  }
  n.angle = nameAt(angleChoice);
  n.x = nameAt(xChoice);
  n.y = nameAt(yChoice);
  n.area = nameAt(areaColumnChoice);
  return n;
}

// Another column of lengths brings its partner and its angle, as the detection pairs them.
void ImportDialog::followLength() {
  // Only the length is set; the other choices stay unset, which leaves it to chooseColumns() to
  // find the width and angle that go with it. If that fails, both lists keep what they show.
  app::ColumnChoices choices;
  choices.length = nameAt(lengthChoice);
  if (auto paired = app::chooseColumns(preview_, tableName_, choices); paired.ok()) {
    showName(widthChoice, paired->width);
    showName(angleChoice, paired->angle);
  }
  showChoices();
}

// Works out the whole state from the fields each time, so it may be called after any change and in
// any order. It changes which fields are enabled and what the labels say but no choice, so it does
// not set itself off again.
void ImportDialog::showChoices() {
  const bool byColumns = sizesChoice->currentIndex() == 0;
  lengthChoice->setEnabled(byColumns);
  widthChoice->setEnabled(byColumns);
  semiAxesCheck->setEnabled(byColumns);
  aspectRatioChoice->setEnabled(!byColumns);
  // The check box exists for several tables only, so a single table always takes the fields for
  // all tables.
  const bool eachTable = eachTableCheck && eachTableCheck->isChecked();
  if (sectionsTable) sectionsTable->setEnabled(eachTable);
  // A pixel size is needed only for lengths in pixels; with sizes of their own, the tables take it
  // from the sections instead.
  pixelSizeSpin->setEnabled(!eachTable && unitChoice->currentIndex() == static_cast<int>(app::TableUnit::Pixel));
  measuredAreaChoice->setEnabled(!eachTable);
  const auto source = static_cast<app::MeasuredAreaSource>(measuredAreaChoice->currentIndex());
  measuredAreaSpin->setEnabled(!eachTable && source == app::MeasuredAreaSource::Typed);
  imageWidthSpin->setEnabled(!eachTable && source == app::MeasuredAreaSource::ImageSize);
  imageHeightSpin->setEnabled(!eachTable && source == app::MeasuredAreaSource::ImageSize);
  const QString sampleUnit = SampleUnits.value(sampleUnitChoice->currentIndex());
  // Pixels are shortened to "px" behind a number. With no unit chosen the row is -1, for which
  // value() gives an empty text instead of failing.
  const QString tableUnit = unitChoice->currentIndex() == 0 ? "px" : TableUnits.value(unitChoice->currentIndex());
  measuredAreaSpin->setSuffix(" " + sampleUnit + "\u00B2");
  minimumSizeSpin->setSuffix(" " + sampleUnit);
  imageWidthSpin->setSuffix(" " + tableUnit);
  imageHeightSpin->setSuffix(" " + tableUnit);
  const bool intoSecond = dataSetChoice->currentIndex() == 1;
  // Data set 2 keeps the measurement type of data set 1.
  equivalentDiameterCheck->setEnabled(!intoSecond);
  // For data set 2 the type is the one already in use, or BoxLength when there is none yet. For
  // data set 1 it follows from the columns and options as they stand now, so the label changes
  // with them.
  const core::MeasurementType type = intoSecond ? measurement_.value_or(core::MeasurementType::BoxLength)
                                                : app::measurementOf(chosenColumns(), options(), measurement_);
  // This must come after the fields were enabled above, because missingChoice() looks at whether
  // the box for the equivalent diameter is enabled.
  const std::string missing = missingChoice();
  measurementLabel->setText(
      QString(intoSecond ? "Measurement type stays %1 (that of data set 1)" : "Measurement type of the sample: %1")
          .arg(core::measurementCaption(type)) +
      (missing.empty() ? QString() : "\n" + QString::fromStdString(missing)));
  // The button waits for the same text that the label and its tool tip show, so the user can read
  // why it is disabled.
  importButton_->setEnabled(missing.empty());
  importButton_->setToolTip(missing.empty() ? QString() : QString::fromStdString(missing));
}

// Gives the first thing that keeps the import from starting, or an empty text when it can start.
// The columns come first, then the unit, then the sections, so the user is led through them one at
// a time.
std::string ImportDialog::missingChoice() const {
  // The wording depends on the detection: if it found neither lengths nor an aspect ratio, the
  // table itself lacks the usual columns; otherwise the user has set the list to "(none)".
  if (sizesChoice->currentIndex() == 0 && nameAt(lengthChoice).empty())
    return detected_.length.empty() && detected_.aspectRatio.empty()
               ? "The table has no column of ImageJ's lengths (Major, Feret, or Area with AR): choose the column of "
                 "lengths."
               : "Choose the column of lengths.";
  if (sizesChoice->currentIndex() == 1 && nameAt(aspectRatioChoice).empty())
    return "Choose the column of aspect ratios.";
  if (sizesChoice->currentIndex() == 1 && nameAt(areaColumnChoice).empty())
    return "Sizes from an aspect ratio need the outlines' areas: choose the column of areas.";
  // A ticked box that is disabled does not count, since for data set 2 options() leaves the
  // setting out.
  if (equivalentDiameterCheck->isEnabled() && equivalentDiameterCheck->isChecked() && nameAt(areaColumnChoice).empty())
    return "The equivalent circle diameter is that of the outlines' areas: choose the column of areas.";
  if (unitChoice->currentIndex() < 0) return "Choose the table's unit: a table does not say what its lengths are in.";
  std::string problem;
  if (eachTableCheck && eachTableCheck->isChecked()) sectionScales(&problem);
  return problem;
}

// Reads one entry for each table, in the order of the rows. It needs the table of sections, so
// callers first test the check box, and problem must point to an empty text: the first message is
// kept and later ones are dropped. Reading goes on after a problem, so the other rows are still
// filled.
std::vector<app::SectionScale> ImportDialog::sectionScales(std::string* problem) const {
  std::vector<app::SectionScale> sections(static_cast<size_t>(sectionsTable->rowCount()));
  // A number with either decimal separator, as the user may type it.
  auto cell = [this](int row, int column) {
    const QTableWidgetItem* item = sectionsTable->item(row, column);
    // A comma becomes a point, so "0,25" is read as 0.25. It is not taken as a thousands
    // separator: "1,024" means 1.024.
    return item ? item->text().trimmed().replace(',', '.').toStdString() : std::string();
  };
  const bool pixels = unitChoice->currentIndex() == static_cast<int>(app::TableUnit::Pixel);
  for (int row = 0; row < sectionsTable->rowCount(); ++row) {
    app::SectionScale& section = sections[static_cast<size_t>(row)];
    const std::string table = sectionsTable->item(row, 0)->text().toStdString() + ": ";
    const std::string pixelSize = cell(row, 1), area = cell(row, 2), image = cell(row, 3);
    if (pixels) {
      // The pixel size is required just for lengths in pixels; with another unit the cell is not
      // looked at. Written as not greater than 0, the test also refuses a value that is not a
      // number, and an unreadable cell leaves 0.
      auto size = core::parseNumber(pixelSize, '.');
      if ((!size || !(*size > 0)) && problem->empty())
        *problem = table + "type the pixel size, the micrometres one pixel measures.";
      section.pixelSize = size.value_or(0);
    }
    // Leaving both cells empty is allowed; filling both is not, as each would give the section an
    // area of its own.
    if (!area.empty() && !image.empty() && problem->empty())
      *problem = table + "give either the measured area or the image size, not both.";
    // The text is read before problem is tested, so the section gets its area even if an earlier
    // row has already given the message. The image size below is handled in the same order.
    if (!area.empty())
      if (auto status = app::readMeasuredArea(area, section); !status.ok() && problem->empty())
        *problem = table + status.message() + ".";
    if (!image.empty() && !app::readImageSize(image, section) && problem->empty())
      *problem = table + "the image size is the width and height, as 2048 x 1536.";
  }
  return sections;
}

// Gives the fields as they stand, complete or not, since showChoices() also calls it while the
// user is still choosing.
app::TableImportOptions ImportDialog::options() const {
  app::TableImportOptions o;
  const app::ColumnNames n = chosenColumns();
  // A list set to "(none)" gives an empty name, which is a choice, whereas the columns of the way
  // not chosen stay unset.
  if (sizesChoice->currentIndex() == 0) {
    o.columns.length = n.length;
    o.columns.width = n.width;
    o.semiAxes = semiAxesCheck->isChecked();
  } else {
    o.columns.aspectRatio = n.aspectRatio;
  }
  o.columns.angle = n.angle;
  o.columns.x = n.x;
  o.columns.y = n.y;
  o.columns.area = n.area;
  // Without an entry the unit is not set here; casting row -1 would give a value outside the
  // enumeration.
  if (unitChoice->currentIndex() >= 0) o.unit = static_cast<app::TableUnit>(unitChoice->currentIndex());
  o.pixelSize = pixelSizeSpin->value();
  o.sampleUnit = static_cast<app::SampleUnit>(sampleUnitChoice->currentIndex());
  o.areaSource = static_cast<app::MeasuredAreaSource>(measuredAreaChoice->currentIndex());
  o.measuredArea = measuredAreaSpin->value();
  o.imageWidth = imageWidthSpin->value();
  o.imageHeight = imageHeightSpin->value();
  if (eachTableCheck && eachTableCheck->isChecked()) {
    // The message is not used here: missingChoice() makes the same check and keeps Import disabled
    // while there is one.
    std::string problem;
    o.sections = sectionScales(&problem);
  }
  o.dataSet = dataSetChoice->currentIndex() + 1;
  o.minimumSize = minimumSizeSpin->value();
  o.minimumMeasure = static_cast<app::MinimumSizeMeasure>(minimumMeasureChoice->currentIndex());
  // Data set 2 keeps the measurement type of data set 1, so the box has no say there and the
  // option stays at its initial value.
  if (o.dataSet == 1) o.equivalentDiameter = equivalentDiameterCheck->isChecked();
  return o;
}

// Unsets the columns that the detection would find anyway, so that the next table, perhaps with
// other names, gets its own detection. If "Major" was detected and the user picks "Feret", that is
// remembered; picking "Major" again is not. A "(none)" picked over a detected angle is remembered
// as an empty name, which presentIn() keeps.
app::TableImportOptions ImportDialog::rememberedChoices() const {
  app::TableImportOptions o = options();
  const std::pair<app::ColumnChoice*, const std::string*> columns[] = {{&o.columns.length, &detected_.length},
                                                                       {&o.columns.width, &detected_.width},
                                                                       {&o.columns.aspectRatio, &detected_.aspectRatio},
                                                                       {&o.columns.angle, &detected_.angle},
                                                                       {&o.columns.x, &detected_.x},
                                                                       {&o.columns.y, &detected_.y},
                                                                       {&o.columns.area, &detected_.area}};
  // Both arrays must keep the same order, as one index takes the choice, its detected name and its
  // list.
  const QComboBox* lists[] = {lengthChoice, widthChoice, aspectRatioChoice, angleChoice,
                              xChoice,      yChoice,     areaColumnChoice};
  for (size_t k = 0; k < std::size(columns); ++k) {
    auto [chosen, detected] = columns[k];
    const bool byUser = std::find(chosen_.begin(), chosen_.end(), lists[k]) != chosen_.end();
    // The tests stand in this order so that the name is compared only when there is one.
    if (!byUser || !*chosen || **chosen == *detected) chosen->reset();
  }
  return o;
}

}  // namespace ui
