#include "ui/input_page.hpp"

#include "ui/page_layout.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/number_text.hpp"
#include "core/sample.hpp"
#include "ui/grid_menus.hpp"
#include "ui/hints.hpp"
#include "ui/widget_choices.hpp"

namespace ui {

namespace {

const char* const EssentialStyle = "background-color: rgb(255, 255, 200);";

QLabel* label(const std::string& text, QWidget* parent = nullptr) { return new QLabel(displayText(text), parent); }

QGroupBox* group(const QString& caption, QLayout* layout, const std::string& hint = {}) {
  auto* box = new QGroupBox(caption);
  box->setLayout(layout);
  if (!hint.empty()) setHint(box, hint);
  return box;
}

QSlider* trackBar(int maximum) {
  auto* bar = new QSlider(Qt::Horizontal);
  bar->setRange(0, maximum);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(1);
  bar->setPageStep(1);
  return bar;
}

QButtonGroup* radioGroup(QWidget* owner, QBoxLayout* layout, std::initializer_list<const char*> captions) {
  auto* buttons = new QButtonGroup(owner);
  int id = 0;
  for (const char* caption : captions) {
    auto* radio = new QRadioButton(caption);
    buttons->addButton(radio, id++);
    layout->addWidget(radio);
  }
  layout->addStretch();
  return buttons;
}

template <class Widget, class Owner, class Value>
void showValue(Widget* widget, void (Owner::*setter)(Value), Value current, Value wanted) {
  if (current == wanted) return;
  QSignalBlocker block(widget);
  (widget->*setter)(wanted);
}

void showText(QLineEdit* edit, const std::string& text) {
  const QString wanted = QString::fromStdString(text);
  if (edit->text() != wanted) edit->setText(wanted);
}

}  // namespace

InputPage::InputPage(app::Workbench& workbench, Dispatch dispatch, QWidget* parent)
    : QWidget(parent), workbench_(workbench), w(workbench.view()), run(std::move(dispatch)) {
  auto* scroll = new QScrollArea;
  scroll->setWidget(buildParameters());
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setMinimumWidth(scroll->widget()->sizeHint().width() + 20);
  layOutSideBySide(this, scroll, buildDataPages());
  refresh();
}

QLineEdit* InputPage::edit(std::string& text, const std::string& hint, bool essential) {
  auto* box = new QLineEdit(QString::fromStdString(text));
  if (essential) box->setStyleSheet(EssentialStyle);
  if (!hint.empty()) setHint(box, hint);
  box->setMaximumWidth(110);
  connect(box, &QLineEdit::textEdited, this, [this, &text](const QString& typed) {
    text = typed.toStdString();
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  return box;
}

QWidget* InputPage::buildParameters() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);

  // Measurement type.
  Measurement = new QComboBox;
  for (const char* item : {"Box Length", "Box Width", "Ellipse Major axis", "Ellipse Minor axis", "Maximum length"})
    Measurement->addItem(item);
  Measurement->setStyleSheet("QComboBox { background-color: rgb(255, 255, 200); }");
  setHint(Measurement, "|Choose the parameter mesured and its method");
  connect(Measurement, &QComboBox::activated, this, [this](int index) {
    w.sample.measurement = measurementAt(index);
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  inter_pic = new MeasurementPicture;
  auto* measurementLayout = new QVBoxLayout;
  measurementLayout->addWidget(Measurement);
  measurementLayout->addWidget(inter_pic, 0, Qt::AlignHCenter);
  column->addWidget(group(" Measurement type", measurementLayout));

  // Outline shape.
  Model_Dim = new GridView(w.sample.dimensions, {app::GridId::dimensions, true, false, true, true}, w.sample.measurement);
  Model_Dim->horizontalHeader()->setStretchLastSection(true);
  Model_Dim->verticalHeader()->setMinimumWidth(50);
  Model_Dim->fitHeightToRows();
  Model_Dim->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Model_Dim->setMaximumWidth(150);
  setHint(Model_Dim, "Dimensions of crystal model");
  addDeleteKey(Model_Dim, workbench_, run, false);
  roundness = trackBar(10);
  setHint(roundness, "Set shape of model: Block or ellipsoid");
  connect(roundness, &QSlider::valueChanged, this, [this](int value) {
    w.sample.roundness = value;
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  cryimage = new ShapePicture;
  auto* roundnessLabel = new QLabel("Roundness");
  setHint(roundnessLabel, "Set shape of model: Block or ellipsoid");
  auto* shapeLayout = new QGridLayout;
  shapeLayout->addWidget(Model_Dim, 0, 0, 3, 1);
  shapeLayout->addWidget(roundnessLabel, 0, 1);
  shapeLayout->addWidget(roundness, 1, 1);
  shapeLayout->addWidget(cryimage, 2, 1, Qt::AlignHCenter);
  column->addWidget(group(" Outline shape ", shapeLayout));

  // Fabric, with the quality-and-orientation group shown for a lineated or foliated rock.
  const std::string fabricHint = "|Select fabric type, intensity of fabric and orientation of section";
  auto* fabricRow = new QHBoxLayout;
  FabricRadio = radioGroup(this, fabricRow, {"Massive", "Lineated", "Foliated"});
  connect(FabricRadio, &QButtonGroup::idClicked, this, [this](int id) {
    const auto fabric = fabricAt(id);
    if (!fabric) return;
    w.sample.fabric = *fabric;
    run([this] { workbench_.inputEvents().fabricChanged(); }, Refresh::Input);
  });
  GroupBox2 = new QWidget;
  setHint(GroupBox2, fabricHint);
  const std::string qualityHint = "|Weak = massive /  no fabric / no alignment, Strong = perfect alignment";
  QualityFabric = trackBar(10);
  QFVal = new QLabel;
  auto* qualityTitle = new QLabel("   Quality of Fabric ");
  auto* weak = new QLabel("Weak");
  auto* strong = new QLabel("Strong");
  for (QWidget* widget : std::initializer_list<QWidget*>{QualityFabric, QFVal, qualityTitle, weak, strong})
    setHint(widget, qualityHint);
  connect(QualityFabric, &QSlider::valueChanged, this, [this](int value) {
    w.sample.fabricQuality = value;
    run([this] { workbench_.inputEvents().fabricQualityChanged(); }, Refresh::Input);
  });
  auto* orientationRow = new QHBoxLayout;
  OrientationRadio = radioGroup(this, orientationRow, {"Parallel", "Normal"});
  auto* orientationBox = group("Orientation", orientationRow, "|Orientation of section with respect to the fabric");
  connect(OrientationRadio, &QButtonGroup::idClicked, this, [this](int id) {
    const auto orientation = orientationAt(id);
    if (!orientation) return;
    w.sample.sectionOrientation = *orientation;
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  auto* qualityLayout = new QGridLayout(GroupBox2);
  qualityLayout->setContentsMargins(0, 0, 0, 0);
  qualityLayout->addWidget(qualityTitle, 0, 0, 1, 2);
  qualityLayout->addWidget(QFVal, 0, 2, Qt::AlignRight);
  qualityLayout->addWidget(weak, 1, 0);
  qualityLayout->addWidget(QualityFabric, 1, 1);
  qualityLayout->addWidget(strong, 1, 2);
  qualityLayout->addWidget(orientationBox, 2, 0, 1, 3);
  auto* fabricLayout = new QVBoxLayout;
  fabricLayout->addLayout(fabricRow);
  fabricLayout->addWidget(GroupBox2);
  column->addWidget(group("Fabric", fabricLayout, fabricHint));

  // Corrections.
  const std::string abundanceHint =
      "This will correct the 3D size of the CSD so that the abundance of a phase matches the specified value.";
  vpa_correct = new QCheckBox;
  setHint(vpa_correct, abundanceHint);
  connect(vpa_correct, &QCheckBox::clicked, this, [this](bool on) {
    w.sample.correctToPhaseAbundance = on;
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  vpa_box = edit(w.sample.phaseAbundance, abundanceHint);
  auto* abundanceLabel = label("Volumetric phase \r\nabundance (%)");
  setHint(abundanceLabel, abundanceHint);
  auto* abundanceLayout = new QHBoxLayout;
  abundanceLayout->addWidget(vpa_correct);
  abundanceLayout->addWidget(abundanceLabel);
  abundanceLayout->addWidget(vpa_box);
  column->addWidget(group("Correct to phase abundance", abundanceLayout, abundanceHint));

  const std::string vesicleHint = "This will correct the area measured for the amount of vesicle/void space";
  vesicle_percent = edit(w.sample.vesiclePercent, vesicleHint);
  auto* vesicleLayout = new QHBoxLayout;
  vesicleLayout->addWidget(label("Vesicles \r\nor voids (%)"));
  vesicleLayout->addWidget(vesicle_percent);
  column->addWidget(group("Correct vesicles / voids", vesicleLayout, vesicleHint));

  const std::string methodHint =
      "|Standard: unfold from the largest interval down. Full kernel: fit every interval at once, with error bars "
      "from the fit; more accurate for elongated or foliated crystals";
  CorrectionMethod = new QComboBox;
  for (core::CorrectionKind method : {core::CorrectionKind::Standard, core::CorrectionKind::FullKernel})
    CorrectionMethod->addItem(core::correctionCaption(method));
  connect(CorrectionMethod, &QComboBox::activated, this, [this](int index) {
    const auto method = correctionAt(index);
    if (!method) return;
    w.sample.correctionMethod = *method;
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  auto* methodLayout = new QHBoxLayout;
  methodLayout->addWidget(CorrectionMethod);
  column->addWidget(group("Correction method", methodLayout, methodHint));

  auto* scaleLayout = new QVBoxLayout;
  scaleLayout->addWidget(buildScalePages());
  column->addWidget(group(" Size Scale ", scaleLayout, "|Choose model for size scale"));

  notes = new QPlainTextEdit;
  notes->setMinimumHeight(70);
  setHint(notes, "|Add notes here");
  connect(notes, &QPlainTextEdit::textChanged, this, [this] {
    const QStringList lines = notes->toPlainText().split('\n');
    w.sample.notes.clear();
    if (!notes->toPlainText().isEmpty())
      for (const QString& line : lines) w.sample.notes.push_back(line.toStdString());
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  auto* notesLayout = new QVBoxLayout;
  notesLayout->addWidget(notes);
  column->addWidget(group(" Notes on this sample ", notesLayout));
  column->addStretch();
  return panel;
}

QWidget* InputPage::buildScalePages() {
  scale_choice = new QTabWidget;
  scale_choice->setDocumentMode(true);

  binsbox = new QSpinBox;
  binsbox->setRange(2, 10);
  connect(binsbox, &QSpinBox::valueChanged, this, [this](int value) {
    w.sample.binsPerDecade = std::to_string(value);
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  auto* log10 = new QWidget;
  auto* log10Layout = new QHBoxLayout(log10);
  log10Layout->addWidget(new QLabel("Bins per decade"));
  log10Layout->addWidget(binsbox);
  log10Layout->addStretch();
  log10Layout->setAlignment(Qt::AlignTop);
  scale_choice->addTab(log10, "Log 10");

  binsbox2 = new QListWidget;
  binsbox2->addItems({"0.5 phi (1, 1.4, 2,...)", "1.0 phi (1, 2, 4,...)", "2.0 phi (1, 4, 8,...)"});
  connect(binsbox2, &QListWidget::currentRowChanged, this, [this](int row) {
    w.sample.log2Step = row;
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  scale_choice->addTab(binsbox2, "Log 2");

  int_box = edit(w.sample.linearInterval, {});
  auto* linear = new QWidget;
  auto* linearLayout = new QHBoxLayout(linear);
  linearLayout->addWidget(new QLabel("Interval"));
  linearLayout->addWidget(int_box);
  linearLayout->addStretch();
  linearLayout->setAlignment(Qt::AlignTop);
  scale_choice->addTab(linear, "Linear");

  custom = new GridView(w.sample.customLimits, {app::GridId::customLimits, true, true, false, true}, w.sample.measurement);
  custom->setFixedHeight(150);
  addDataGridCommands(custom, workbench_, run, w.input.customLimitsRow);
  bindCurrentRow(custom, w.input.customLimitsRow);
  addDeleteKey(custom, workbench_, run, true);
  connect(custom->gridModel(), &GridModel::cellEdited, this, [this] { run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input); });
  LMDSpeedButton1 = new QPushButton("Load last size intervals");
  LMDSpeedButton2 = new QPushButton("Clear");
  connect(LMDSpeedButton1, &QPushButton::clicked, this, [this] { run([this] { workbench_.grids().loadLastSizeIntervals(); }, Refresh::Input); });
  connect(LMDSpeedButton2, &QPushButton::clicked, this,
          [this] { run([this] { workbench_.grids().clearGrid(w.sample.customLimits, w.input.customLimitsRow); }, Refresh::Input); });
  auto* customPage = new QWidget;
  auto* customLayout = new QHBoxLayout(customPage);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(LMDSpeedButton1);
  buttons->addWidget(LMDSpeedButton2);
  buttons->addStretch();
  customLayout->addWidget(custom);
  customLayout->addLayout(buttons);
  scale_choice->addTab(customPage, "Custom");

  connect(scale_choice, &QTabWidget::currentChanged, this, [this](int page) {
    if (auto scale = scaleAt(page)) w.sample.scale = *scale;
  });
  return scale_choice;
}

GridView* InputPage::outlineGrid(core::TextGrid& grid, int& currentRow, bool titleMarks) {
  auto* view = new GridView(grid, {titleMarks ? app::GridId::outlines1 : app::GridId::outlines2, true, true, true, true},
                            w.sample.measurement);
  view->verticalHeader()->setMinimumWidth(48);
  for (int column = 0; column < 6; ++column) view->setColumnWidth(column, 76);
  // A click on a title sorts; it does not select the column, which could scroll the
  // titles between press and release.
  view->horizontalHeader()->setSectionsClickable(true);
  disconnect(view->horizontalHeader(), &QHeaderView::sectionPressed, view, nullptr);
  disconnect(view->horizontalHeader(), &QHeaderView::sectionEntered, view, nullptr);
  addDataGridCommands(view, workbench_, run, currentRow);
  bindCurrentRow(view, currentRow);
  addDeleteKey(view, workbench_, run, true);
  connect(view->gridModel(), &GridModel::cellEdited, this, [this] { run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input); });
  connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, view, &grid, &currentRow](int section) {
    run([this, view, &grid, &currentRow, section] {
      workbench_.grids().sortByColumn(grid, view->gridModel()->gridColumn(section), currentRow);
    }, Refresh::Input);
  });
  return view;
}

QWidget* InputPage::buildOutlinePage(int dataSet) {
  const bool first = dataSet == 1;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  if (!first) {
    layout->addWidget(new QLabel("Add in second dataset if needed"));
  }
  auto* areaLabel = new QLabel(first ? "Measured Area 1" : "Measured Area 2");
  setHint(areaLabel, "|Measured area of section");
  QLineEdit* area = edit(first ? w.sample.measuredArea1 : w.sample.measuredArea2, "|Enter the total area measured", first);
  QLabel* points = new QLabel;
  setHint(points, "|Number of raw data points");
  auto* firstRow = new QToolButton;
  firstRow->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  firstRow->setToolTip("First row");
  auto* lastRow = new QToolButton;
  lastRow->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  lastRow->setToolTip("First empty row");
  top->addWidget(areaLabel);
  top->addWidget(area);
  top->addSpacing(16);
  top->addWidget(points);
  top->addStretch();
  if (!first) {
    opencsd2 = new QPushButton("Open *.csd");
    setHint(opencsd2, "|Load intersection data and area from another .csd file");
    connect(opencsd2, &QPushButton::clicked, this, [this] { run([this] { workbench_.sampleFiles().openSecondDataSet(); }, Refresh::All); });
    top->addWidget(opencsd2);
  }
  top->addWidget(firstRow);
  top->addWidget(lastRow);
  layout->addLayout(top);
  GridView* grid = outlineGrid(first ? w.sample.outlines1 : w.sample.outlines2, first ? w.input.outlines1Row : w.input.outlines2Row, first);
  layout->addWidget(grid);
  int& currentRow = first ? w.input.outlines1Row : w.input.outlines2Row;
  connect(firstRow, &QToolButton::clicked, this, [this, &currentRow] { run([&currentRow] { currentRow = 1; }, Refresh::Input); });
  connect(lastRow, &QToolButton::clicked, this,
          [this, first] { run([this, first] { workbench_.grids().goToFirstEmptyRow(first ? 1 : 2); }, Refresh::Input); });
  if (first) {
    AreaMM = area, Numpoint = points, lengths = grid, fp1 = firstRow, lp1 = lastRow;
  } else {
    areamm2 = area, numpoint2 = points, lengths2 = grid, fp2 = firstRow, lp2 = lastRow;
  }
  return page;
}

QWidget* InputPage::buildDataPages() {
  rawfreq = new QTabWidget;
  setHint(rawfreq, "|Choose method of data input");
  rawfreq->addTab(buildOutlinePage(1), "Raw Data - DS 1");
  rawfreq->addTab(buildOutlinePage(2), "Raw Data DS 2");

  auto* frequency = new QWidget;
  auto* layout = new QVBoxLayout(frequency);
  auto* warning = label("Warning: Only select this if you want to convert \r\nold data that is already compiled into bins");
  warning->setStyleSheet("color: rgb(192, 0, 0);");
  layout->addWidget(warning);
  auto* areaRow = new QHBoxLayout;
  auto* areaLabel = new QLabel("Measured Area");
  setHint(areaLabel, "|Measured area of section");
  area_freq = edit(w.sample.frequencyArea, "|Enter the total area measured");
  areaRow->addWidget(areaLabel);
  areaRow->addWidget(area_freq);
  areaRow->addStretch();
  layout->addLayout(areaRow);
  layout->addWidget(new QLabel("Enter data in order of decreasing size intervals"));
  freq_data = new GridView(w.sample.frequencyData, {app::GridId::frequencyData, true, true, false, true}, w.sample.measurement, nullptr, 2);
  freq_data->setColumnWidth(0, 130);
  freq_data->setMaximumWidth(320);
  setHint(freq_data, "|In custom scale or frequency mode: Del to remove interval -  Ins to insert line; Click right for other options");
  addResultsCopy(freq_data, workbench_, run);
  addDeleteKey(freq_data, workbench_, run, true);
  connect(freq_data->gridModel(), &GridModel::cellEdited, this, [this] { run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input); });
  layout->addWidget(freq_data, 1, Qt::AlignLeft);
  rawfreq->addTab(frequency, "Frequency data");
  connect(rawfreq, &QTabWidget::currentChanged, this, [this](int page) {
    if (auto dataPage = dataPageAt(page)) w.sample.dataPage = *dataPage;
  });
  return rawfreq;
}

void InputPage::refresh() {
  showValue(Measurement, &QComboBox::setCurrentIndex, Measurement->currentIndex(), indexOf(w.sample.measurement));
  inter_pic->setMeasurement(w.sample.measurement);
  Model_Dim->gridModel()->refresh();
  showValue(roundness, &QSlider::setValue, roundness->value(), w.sample.roundness);
  cryimage->setDecimalSeparator(w.sample.decimalSeparator);
  cryimage->setRoundness(w.sample.roundness);
  if (QAbstractButton* b = FabricRadio->button(indexOf(w.sample.fabric)); b && !b->isChecked()) b->setChecked(true);
  GroupBox2->setVisible(w.input.fabricDetailsVisible);
  showValue(QualityFabric, &QSlider::setValue, QualityFabric->value(), w.sample.fabricQuality);
  QFVal->setText(QString::fromStdString(w.input.fabricQuality.caption));
  if (QAbstractButton* b = OrientationRadio->button(indexOf(w.sample.sectionOrientation)); b && !b->isChecked()) b->setChecked(true);
  showValue(vpa_correct, &QCheckBox::setChecked, vpa_correct->isChecked(), w.sample.correctToPhaseAbundance);
  showText(vpa_box, w.sample.phaseAbundance);
  showText(vesicle_percent, w.sample.vesiclePercent);
  showValue(CorrectionMethod, &QComboBox::setCurrentIndex, CorrectionMethod->currentIndex(), indexOf(w.sample.correctionMethod));
  showValue(scale_choice, &QTabWidget::setCurrentIndex, scale_choice->currentIndex(), indexOf(w.sample.scale));
  if (auto bins = core::parseInteger(w.sample.binsPerDecade); bins && *bins >= 2 && *bins <= 10)
    showValue(binsbox, &QSpinBox::setValue, binsbox->value(), static_cast<int>(*bins));
  showValue(binsbox2, &QListWidget::setCurrentRow, binsbox2->currentRow(), w.sample.log2Step);
  showText(int_box, w.sample.linearInterval);
  for (auto [view, row] : {std::pair{custom, w.input.customLimitsRow}, std::pair{lengths, w.input.outlines1Row}, std::pair{lengths2, w.input.outlines2Row}}) {
    view->gridModel()->refresh();
    if (view->currentGridRow() != row) view->setCurrentGridRow(row);
  }
  QStringList lines;
  for (const std::string& line : w.sample.notes) lines << QString::fromStdString(line);
  if (notes->toPlainText() != lines.join('\n')) {
    QSignalBlocker block(notes);
    notes->setPlainText(lines.join('\n'));
  }

  showValue(rawfreq, &QTabWidget::setCurrentIndex, rawfreq->currentIndex(), indexOf(w.sample.dataPage));
  showText(AreaMM, w.sample.measuredArea1);
  showText(areamm2, w.sample.measuredArea2);
  showText(area_freq, w.sample.frequencyArea);
  Numpoint->setText(QString::fromStdString(w.input.pointCount1.caption));
  numpoint2->setText(QString::fromStdString(w.input.pointCount2.caption));
  freq_data->gridModel()->refresh();
}

}  // namespace ui
