/*
 * Builds the page where a sample is entered and keeps its controls in step with w, the view taken
 * from the workbench. The constructor makes the parameters and then the data pages, and ends with
 * refresh(), which needs the controls of both. Going in, a control's signal stores the new value
 * in w.sample and passes a workbench call to run, along with what to show again. Going out,
 * refresh() copies w into the controls, comparing first and holding back signals that would return
 * as edits. Text boxes and grids are handed references into w.sample, so those strings and grids
 * must stay where they are while the page lives.
 */
#include "ui/input_page.hpp"

#include "ui/page_layout.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

#include <algorithm>
#include <utility>

#include "core/number_text.hpp"
#include "core/sample.hpp"
#include "ui/grid_menus.hpp"
#include "ui/hints.hpp"
#include "ui/object_names.hpp"
#include "ui/widget_choices.hpp"

namespace ui {

namespace {

// Shares an outline grid's width: the six number columns as wide as the room allows between
// a narrowest and a widest width, the Notes column, the last, the rest.
class NumberColumnsFit : public QObject {
 public:
  // The view is the parent, so it deletes this object with itself and the caller need not keep the
  // pointer.
  NumberColumnsFit(QTableView* view, int narrowest, int widest)
      : QObject(view), view_(view), narrowest_(narrowest), widest_(widest) {
    // The viewport is watched, not the view: its width is what remains beside the row numbers and
    // a scroll bar, and that is the room the columns share.
    view->viewport()->installEventFilter(this);
    fit();
  }

 protected:
  // The result of the base class, false, lets the viewport go on to handle its own resize.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) fit();
    return QObject::eventFilter(watched, event);
  }

 private:
  // Sets aside the width of the Notes title and divides the rest by six. With a viewport of 700, a
  // title of 130 and limits of 60 and 90, (700 - 130) / 6 = 95 is cut to 90; with a viewport of
  // 400 the 45 is raised to 60, as is a negative share. A column whose own title needs more than
  // that gets the title's width, even beyond widest_. narrowest_ must not exceed widest_, which
  // std::clamp requires.
  void fit() {
    const int notes = view_->fontMetrics().horizontalAdvance("Notes on this outline");
    const int each = std::clamp((view_->viewport()->width() - notes) / NumberColumns, narrowest_, widest_);
    for (int column = 0; column < NumberColumns; ++column)
      view_->setColumnWidth(column, std::max(each, view_->horizontalHeader()->sectionSizeHint(column)));
  }
  static constexpr int NumberColumns = 6;  // Length to Y-centre
  QTableView* view_;
  int narrowest_, widest_;
};


// Pale yellow marks the values that have to be filled in; edit() applies it when essential is set.
const char* const EssentialStyle = "background-color: rgb(255, 255, 200);";

QLabel* label(const std::string& text, QWidget* parent = nullptr) { return new QLabel(displayText(text), parent); }

// Setting the layout makes the box the parent of the widgets in it, so callers create those
// without one. The box itself has no parent until it is added to a column. An empty hint sets
// none.
QGroupBox* group(const QString& caption, QLayout* layout, const std::string& hint = {}) {
  auto* box = new QGroupBox(caption);
  // Narrow margins: the two columns of groups leave the outline grid room for its columns.
  layout->setContentsMargins(6, 4, 6, 4);
  box->setLayout(layout);
  if (!hint.empty()) setHint(box, hint);
  return box;
}

// A slider of whole steps from 0 to maximum with a tick at each. The page step is 1 because Qt's
// default of 10 would take a click beside the handle from one end of a 0 to 10 scale to the other.
QSlider* trackBar(int maximum) {
  auto* bar = new QSlider(Qt::Horizontal);
  bar->setRange(0, maximum);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(1);
  bar->setPageStep(1);
  return bar;
}

// Numbers the buttons 0, 1, 2 in the order of the captions. The click handlers turn that id into a
// value and refresh() finds the button by indexOf(), so the captions must stand in the order those
// conversions use.
QButtonGroup* radioGroup(QWidget* owner, QBoxLayout* layout, std::initializer_list<const char*> captions) {
  auto* buttons = new QButtonGroup(owner);
  int id = 0;
  for (const char* caption : captions) {
    auto* radio = new QRadioButton(caption);
    buttons->addButton(radio, id++);
    // As wide as its caption: a click beside the caption is not a click on the button.
    layout->addWidget(radio, 0, Qt::AlignLeft);
  }
  // In a row the stretch takes up the spare width and keeps the buttons together at the left; in a
  // column the alignment of each button does that.
  if (layout->direction() == QBoxLayout::LeftToRight) layout->addStretch();
  return buttons;
}

// Sets a control to a value from w without the change coming back as an edit: the blocker silences
// the widget while the setter runs, and an equal value is not set at all. Owner is separate from
// Widget because a setter may belong to a base class, as setChecked does for a QCheckBox. Value is
// deduced from three arguments, so current and wanted must have exactly the setter's type.
template <class Widget, class Owner, class Value>
void showValue(Widget* widget, void (Owner::*setter)(Value), Value current, Value wanted) {
  if (current == wanted) return;
  QSignalBlocker block(widget);
  (widget->*setter)(wanted);
}

// Replaces the text only where it differs, since setText() would move the cursor of someone
// typing. No blocker is needed: edit() listens to textEdited, which setText() does not emit.
void showText(QLineEdit* edit, const std::string& text) {
  const QString wanted = QString::fromStdString(text);
  if (edit->text() != wanted) edit->setText(wanted);
}

}  // namespace

// The parameters stand in two columns, so that all of them show at the window's smallest
// size; the scroll area only matters with fonts larger than the desktop's usual ones.
InputPage::InputPage(app::Workbench& workbench, Dispatch dispatch, QWidget* parent)
    : QWidget(parent), workbench_(workbench), w(workbench.view()), run(std::move(dispatch)) {
  parametersArea = named(new QScrollArea, "parametersArea");
  parametersArea->setWidget(buildParameters());
  parametersArea->setWidgetResizable(true);
  parametersArea->setFrameShape(QFrame::NoFrame);
  parametersArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the horizontal scroll bar off, anything wider than the area could not be reached, so the
  // area may not become narrower than the panel asks for.
  parametersArea->setMinimumWidth(parametersArea->widget()->sizeHint().width());
  layOutSideBySide(this, parametersArea, buildDataPages());
  refresh();
}

// The common end of most edits. A handler stores its value in w.sample first and calls this
// afterwards, so that the workbench finds the new value there.
void InputPage::sampleEdited() {
  run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
}

// Of this page's controls just the button that opens a file is switched; values can still be typed
// meanwhile. The button is made with the second data set's page, so the pages must exist before
// this is called.
void InputPage::setOperationsEnabled(bool enabled) { openSecondDataSetButton->setEnabled(enabled); }

// Makes a text box tied to one string of the sample. The handler keeps a reference to text, not a
// copy, so the argument must outlive the box; a local string would not do. It reacts to typing
// alone, which leaves refresh() free to set the text.
QLineEdit* InputPage::edit(std::string& text, const std::string& hint, bool essential) {
  auto* box = new QLineEdit(QString::fromStdString(text));
  if (essential) box->setStyleSheet(EssentialStyle);
  if (!hint.empty()) setHint(box, hint);
  // Room for twelve characters and 12 pixels more. This limits the box, not the entry: a longer
  // text scrolls inside it.
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance("000000.00000") + 12);
  connect(box, &QLineEdit::textEdited, this, [this, &text](const QString& typed) {
    text = typed.toStdString();
    sampleEdited();
  });
  return box;
}

// Fills the left and right columns from top to bottom, so the order of the addWidget calls is the
// order on the page. The panel is returned without a parent; the scroll area takes it over in
// setWidget().
QWidget* InputPage::buildParameters() {
  auto* panel = new QWidget;
  auto* columns = new QHBoxLayout(panel);
  columns->setContentsMargins(0, 0, 0, 0);
  auto* column = new QVBoxLayout;        // the crystals: measurement, shape, fabric, correction
  auto* secondColumn = new QVBoxLayout;  // the section: abundance, voids, size scale, notes
  for (QVBoxLayout* layout : {column, secondColumn}) {
    layout->setSpacing(6);
    columns->addLayout(layout);
  }

  // Measurement type.
  measurementChoice = named(new QComboBox, "measurementChoice");
  // The items follow the enumeration from 0 to LastMeasurement, so an item's index is the number
  // of its type. A type placed after LastMeasurement would not be offered.
  for (int t = 0; t <= static_cast<int>(core::LastMeasurement); ++t)
    measurementChoice->addItem(core::measurementCaption(static_cast<core::MeasurementType>(t)));
  // The selector keeps the colour to the combo box. A bare declaration such as EssentialStyle
  // would pass to its child widgets too, the drop-down list among them.
  measurementChoice->setStyleSheet("QComboBox { background-color: rgb(255, 255, 200); }");
  setHint(measurementChoice, "|Choose the parameter mesured and its method");
  // activated comes from the user's choice alone, not from setCurrentIndex(), so showing a sample
  // does not lead back here.
  connect(measurementChoice, &QComboBox::activated, this, [this](int index) {
    w.sample.measurement = measurementAt(index);
    sampleEdited();
  });
  measurementPicture = named(new MeasurementPicture, "measurementPicture");
  auto* measurementLayout = new QVBoxLayout;
  measurementLayout->addWidget(measurementChoice);
  measurementLayout->addWidget(measurementPicture, 0, Qt::AlignHCenter);
  column->addWidget(group(" Measurement type", measurementLayout));

  // Outline shape.
  dimensionsGrid = named(
      new GridView(w.sample.dimensions, {app::GridId::Dimensions, true, false, true, true}, w.sample.measurement),
      "dimensionsGrid");
  dimensionsGrid->horizontalHeader()->setStretchLastSection(true);
  dimensionsGrid->verticalHeader()->setMinimumWidth(50);
  dimensionsGrid->fitHeightToRows();
  dimensionsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dimensionsGrid->setMaximumWidth(100);
  setHint(dimensionsGrid, "Dimensions of crystal model");
  addDeleteKey(dimensionsGrid, workbench_, run, false);
  roundnessSlider = named(trackBar(10), "roundnessSlider");
  setHint(roundnessSlider, "Set shape of model: Block or ellipsoid");
  // valueChanged also follows a setValue() from the program; the blocker in showValue() is what
  // keeps refresh() from entering this handler.
  connect(roundnessSlider, &QSlider::valueChanged, this, [this](int value) {
    w.sample.roundness = value;
    sampleEdited();
  });
  shapePicture = named(new ShapePicture, "shapePicture");
  auto* roundnessLabel = new QLabel("Roundness");
  setHint(roundnessLabel, "Set shape of model: Block or ellipsoid");
  auto* shapeLayout = new QGridLayout;
  shapeLayout->addWidget(dimensionsGrid, 0, 0, 3, 1);
  shapeLayout->addWidget(roundnessLabel, 0, 1);
  shapeLayout->addWidget(roundnessSlider, 1, 1);
  shapeLayout->addWidget(shapePicture, 2, 1, Qt::AlignHCenter);
  column->addWidget(group(" Outline shape ", shapeLayout));

  // Fabric, with the quality-and-orientation group shown for a lineated or foliated rock.
  const std::string fabricHint = "|Select fabric type, intensity of fabric and orientation of section";
  auto* fabricRow = new QVBoxLayout;
  fabricChoice = named(radioGroup(this, fabricRow, {"Massive", "Lineated", "Foliated"}), "fabricChoice");
  // idClicked answers a click but not setChecked(), so refresh() can check a button without a
  // blocker. An id that stands for no fabric leaves the sample as it was. After the workbench
  // call, refresh() shows or hides fabricDetails by w.input.fabricDetailsVisible.
  connect(fabricChoice, &QButtonGroup::idClicked, this, [this](int id) {
    const auto fabric = fabricAt(id);
    if (!fabric) return;
    w.sample.fabric = *fabric;
    run([this] { workbench_.inputEvents().fabricChanged(); }, Refresh::Input);
  });
  // One widget holds both the quality slider and the orientation box, so that a single
  // setVisible() in refresh() covers them together.
  fabricDetails = named(new QWidget, "fabricDetails");
  setHint(fabricDetails, fabricHint);
  const std::string qualityHint = "|Weak = massive /  no fabric / no alignment, Strong = perfect alignment";
  fabricQualitySlider = named(trackBar(10), "fabricQualitySlider");
  fabricQualityLabel = named(new QLabel, "fabricQualityLabel");
  auto* qualityTitle = new QLabel("   Quality of Fabric ");
  auto* weak = new QLabel("Weak");
  auto* strong = new QLabel("Strong");
  // The list's type is written out because the slider and the labels are pointers of different
  // types, from which a plain braced list could not be deduced.
  for (QWidget* widget :
       std::initializer_list<QWidget*>{fabricQualitySlider, fabricQualityLabel, qualityTitle, weak, strong})
    setHint(widget, qualityHint);
  // The text beside the slider is not set here: refresh() takes it from
  // w.input.fabricQuality.caption after the workbench call.
  connect(fabricQualitySlider, &QSlider::valueChanged, this, [this](int value) {
    w.sample.fabricQuality = value;
    run([this] { workbench_.inputEvents().fabricQualityChanged(); }, Refresh::Input);
  });
  auto* orientationRow = new QHBoxLayout;
  orientationChoice = named(radioGroup(this, orientationRow, {"Parallel", "Normal"}), "orientationChoice");
  auto* orientationBox = group("Orientation", orientationRow, "|Orientation of section with respect to the fabric");
  connect(orientationChoice, &QButtonGroup::idClicked, this, [this](int id) {
    const auto orientation = orientationAt(id);
    if (!orientation) return;
    w.sample.sectionOrientation = *orientation;
    sampleEdited();
  });
  auto* qualityLayout = new QGridLayout(fabricDetails);
  qualityLayout->setContentsMargins(0, 0, 0, 0);
  qualityLayout->addWidget(qualityTitle, 0, 0, 1, 2);
  qualityLayout->addWidget(fabricQualityLabel, 0, 2, Qt::AlignRight);
  qualityLayout->addWidget(weak, 1, 0);
  qualityLayout->addWidget(fabricQualitySlider, 1, 1);
  qualityLayout->addWidget(strong, 1, 2);
  qualityLayout->addWidget(orientationBox, 2, 0, 1, 3);
  auto* fabricLayout = new QVBoxLayout;
  // The radio buttons went into fabricRow before it belonged to a widget. They get their parent
  // when group() sets the enclosing layout on its box.
  fabricLayout->addLayout(fabricRow);
  fabricLayout->addWidget(fabricDetails);
  column->addWidget(group("Fabric", fabricLayout, fabricHint));

  // Corrections.
  const std::string abundanceHint =
      "This will correct the 3D size of the CSD so that the abundance of a phase matches the specified value.";
  phaseAbundanceCheck = named(new QCheckBox, "phaseAbundanceCheck");
  setHint(phaseAbundanceCheck, abundanceHint);
  // The tick and the percentage are stored apart: clearing the box neither empties nor disables
  // the text beside it, so the value is still there when the correction is switched on again.
  connect(phaseAbundanceCheck, &QCheckBox::clicked, this, [this](bool on) {
    w.sample.correctToPhaseAbundance = on;
    sampleEdited();
  });
  phaseAbundanceEdit = named(edit(w.sample.phaseAbundance, abundanceHint), "phaseAbundanceEdit");
  auto* abundanceLabel = label("Volumetric phase \r\nabundance (%)");
  setHint(abundanceLabel, abundanceHint);
  auto* abundanceLayout = new QHBoxLayout;
  abundanceLayout->addWidget(phaseAbundanceCheck);
  abundanceLayout->addWidget(abundanceLabel, 1);
  abundanceLayout->addWidget(phaseAbundanceEdit);
  secondColumn->addWidget(group("Correct to phase abundance", abundanceLayout, abundanceHint));

  const std::string vesicleHint = "This will correct the area measured for the amount of vesicle/void space";
  vesiclePercentEdit = named(edit(w.sample.vesiclePercent, vesicleHint), "vesiclePercentEdit");
  auto* vesicleLayout = new QHBoxLayout;
  vesicleLayout->addWidget(label("Vesicles \r\nor voids (%)"), 1);
  vesicleLayout->addWidget(vesiclePercentEdit);
  secondColumn->addWidget(group("Correct vesicles / voids", vesicleLayout, vesicleHint));

  const std::string methodHint =
      "|Standard: unfold from the largest interval down. Full kernel: fit every interval at once, with error bars "
      "from the fit; more accurate for elongated or foliated crystals";
  correctionChoice = named(new QComboBox, "correctionChoice");
  // The place in this list is the item's index, which correctionAt() turns into a method and
  // indexOf() finds again in refresh(). A method added here must take the same place in both.
  for (core::CorrectionKind method : {core::CorrectionKind::Standard, core::CorrectionKind::FullKernel})
    correctionChoice->addItem(core::correctionCaption(method));
  connect(correctionChoice, &QComboBox::activated, this, [this](int index) {
    const auto method = correctionAt(index);
    if (!method) return;
    w.sample.correctionMethod = *method;
    sampleEdited();
  });
  auto* methodLayout = new QHBoxLayout;
  methodLayout->addWidget(correctionChoice);
  column->addWidget(group("Correction method", methodLayout, methodHint));
  // Spare height goes below the last group on this side; on the other side the notes take it, by
  // their stretch of 1.
  column->addStretch();

  auto* scaleLayout = new QVBoxLayout;
  scaleLayout->addWidget(buildScalePages());
  const std::string floorHint =
      "|The resolution floor, in the sample's unit: below it the sections are too few pixels across to be "
      "measured, and the automatic selection of intervals starts above it. Empty for none";
  resolutionFloorEdit = named(edit(w.sample.resolutionFloor, floorHint), "resolutionFloorEdit");
  auto* floorLayout = new QHBoxLayout;
  floorLayout->addWidget(label("Resolution floor"), 1);
  floorLayout->addWidget(resolutionFloorEdit);
  scaleLayout->addLayout(floorLayout);
  secondColumn->addWidget(group(" Size Scale ", scaleLayout, "|Choose model for size scale"));

  notesEdit = named(new QPlainTextEdit, "notesEdit");
  notesEdit->setMinimumHeight(70);
  // The notes wrap to the column; their box sets neither its width nor the page's.
  notesEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  setHint(notesEdit, "|Add notes here");
  // Like a slider's valueChanged, textChanged also follows a change made by the program, so
  // refresh() blocks the signals of notesEdit around setPlainText().
  connect(notesEdit, &QPlainTextEdit::textChanged, this, [this] {
    const QStringList lines = notesEdit->toPlainText().split('\n');
    w.sample.notes.clear();
    // split() gives one empty string for an empty text, so without this test cleared notes would
    // be stored as one blank line instead of none. Other blank lines are kept: "a", a line break,
    // "b" and a final break give "a", "b" and "". Joined again in refresh() they make the same
    // text, which is then left alone while the user types.
    if (!notesEdit->toPlainText().isEmpty())
      for (const QString& line : lines) w.sample.notes.push_back(line.toStdString());
    sampleEdited();
  });
  auto* notesLayout = new QVBoxLayout;
  notesLayout->addWidget(notesEdit);
  secondColumn->addWidget(group(" Notes on this sample ", notesLayout), 1);
  return panel;
}

// The pages must stand in the order that scaleAt() and indexOf() count them: Log 10, Log 2,
// Linear, Custom. A page put in between would shift the scales after it.
QWidget* InputPage::buildScalePages() {
  scaleTabs = named(new QTabWidget, "scaleTabs");
  scaleTabs->setDocumentMode(true);

  binsPerDecadeSpin = named(new QSpinBox, "binsPerDecadeSpin");
  binsPerDecadeSpin->setRange(2, 10);
  // Connected after setRange(), which raises the spin box from its initial 0 to 2 and emits
  // valueChanged; connected earlier, that would overwrite the sample's own number with 2.
  connect(binsPerDecadeSpin, &QSpinBox::valueChanged, this, [this](int value) {
    w.sample.binsPerDecade = std::to_string(value);
    sampleEdited();
  });
  auto* log10 = new QWidget;
  auto* log10Layout = new QHBoxLayout(log10);
  log10Layout->addWidget(new QLabel("Bins per decade"));
  log10Layout->addWidget(binsPerDecadeSpin);
  log10Layout->addStretch();
  log10Layout->setAlignment(Qt::AlignTop);
  scaleTabs->addTab(log10, "Log 10");

  log2StepList = named(new QListWidget, "log2StepList");
  log2StepList->addItems({"0.5 phi (1, 1.4, 2,...)", "1.0 phi (1, 2, 4,...)", "2.0 phi (1, 4, 8,...)"});
  // The row is stored as it is: 0 stands for 0.5 phi, 1 for 1.0 and 2 for 2.0, so the order of the
  // items is part of the stored value.
  connect(log2StepList, &QListWidget::currentRowChanged, this, [this](int row) {
    w.sample.log2Step = row;
    sampleEdited();
  });
  scaleTabs->addTab(log2StepList, "Log 2");

  linearIntervalEdit = named(edit(w.sample.linearInterval, {}), "linearIntervalEdit");
  auto* linear = new QWidget;
  auto* linearLayout = new QHBoxLayout(linear);
  linearLayout->addWidget(new QLabel("Interval"));
  linearLayout->addWidget(linearIntervalEdit);
  linearLayout->addStretch();
  linearLayout->setAlignment(Qt::AlignTop);
  scaleTabs->addTab(linear, "Linear");

  customLimitsGrid = named(
      new GridView(w.sample.customLimits, {app::GridId::CustomLimits, true, true, false, true}, w.sample.measurement),
      "customLimitsGrid");
  // The size is fixed, so a longer list of limits scrolls within the grid instead of stretching
  // the page.
  customLimitsGrid->setFixedSize(customLimitsGrid->fontMetrics().horizontalAdvance("Max size 0000.000") + 30, 150);
  addDataGridCommands(customLimitsGrid, workbench_, run, w.input.customLimitsRow);
  bindCurrentRow(customLimitsGrid, w.input.customLimitsRow);
  addDeleteKey(customLimitsGrid, workbench_, run, true);
  // No value is stored here: the view was given the sample's own grid, and the handler just
  // reports that a cell has changed.
  connect(customLimitsGrid->gridModel(), &GridModel::cellEdited, this, [this] { sampleEdited(); });
  auto* loadLastIntervalsButton = named(new QPushButton("Load last size intervals"), "loadLastIntervalsButton");
  auto* clearCustomLimitsButton = named(new QPushButton("Clear"), "clearCustomLimitsButton");
  connect(loadLastIntervalsButton, &QPushButton::clicked, this,
          [this] { run([this] { workbench_.grids().loadLastSizeIntervals(); }, Refresh::Input); });
  connect(clearCustomLimitsButton, &QPushButton::clicked, this, [this] {
    run([this] { workbench_.grids().clearGrid(w.sample.customLimits, w.input.customLimitsRow); }, Refresh::Input);
  });
  auto* customPage = new QWidget;
  // The buttons below the limits, so that the page is no wider than the other scales'.
  auto* customLayout = new QVBoxLayout(customPage);
  customLayout->addWidget(customLimitsGrid);
  customLayout->addWidget(loadLastIntervalsButton);
  customLayout->addWidget(clearCustomLimitsButton, 0, Qt::AlignLeft);
  scaleTabs->addTab(customPage, "Custom");

  // Connected once the pages are in: the first addTab() makes its page current and emits
  // currentChanged, which would replace the sample's scale with that of page 0.
  connect(scaleTabs, &QTabWidget::currentChanged, this, [this](int page) {
    if (auto scale = scaleAt(page)) w.sample.scale = *scale;
  });
  return scaleTabs;
}

// Builds the grid of either data set, with sorting by a click on a title. The handlers keep
// references to grid and currentRow, so both must outlive the view; buildOutlinePage() passes
// members of w. titleMarks also decides which GridId the view gets.
GridView* InputPage::outlineGrid(core::TextGrid& grid, int& currentRow, bool titleMarks) {
  auto* view = new GridView(grid, {titleMarks ? app::GridId::Outlines1 : app::GridId::Outlines2, true, true, true, true},
                            w.sample.measurement);
  // Five-digit row numbers fit from the start, with 6 pixels to spare.
  view->verticalHeader()->setMinimumWidth(view->fontMetrics().horizontalAdvance("20001") + 6);
  // Wide enough for the title and a measurement such as "123.4567": at the window's
  // smallest size every column up to Y-centre shows; where the grid has room the numbers
  // take up to "123456.7890" and Notes the rest.
  new NumberColumnsFit(view, view->fontMetrics().horizontalAdvance("123.4567") + 8,
                       view->fontMetrics().horizontalAdvance("123456.7890") + 8);
  // A click on a title sorts; it does not select the column, which could scroll the
  // titles between press and release.
  view->horizontalHeader()->setSectionsClickable(true);
  // QTableView connects these two header signals to its own column selection. Cutting them from
  // the view alone leaves sectionClicked, used for sorting below, at work.
  disconnect(view->horizontalHeader(), &QHeaderView::sectionPressed, view, nullptr);
  disconnect(view->horizontalHeader(), &QHeaderView::sectionEntered, view, nullptr);
  addDataGridCommands(view, workbench_, run, currentRow);
  bindCurrentRow(view, currentRow);
  addDeleteKey(view, workbench_, run, true);
  connect(view->gridModel(), &GridModel::cellEdited, this, [this] { sampleEdited(); });
  // section counts the view's columns, and gridColumn() turns it into the grid's own number before
  // sorting. The inner function captures the references again, and they lead to the grid and row
  // themselves, not to this handler's variables.
  connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, view, &grid, &currentRow](int section) {
    run([this, view, &grid, &currentRow, section] {
      workbench_.grids().sortByColumn(grid, view->gridModel()->gridColumn(section), currentRow);
    }, Refresh::Input);
  });
  return view;
}

// Makes the page of data set 1 or 2; a number other than 1 counts as the second. The second page
// adds a line of advice and the button for opening a file, and its area is not marked as
// essential. The controls are local until the end, where they are stored in the members of their
// data set.
QWidget* InputPage::buildOutlinePage(int dataSet) {
  const bool first = dataSet == 1;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  if (!first) {
    layout->addWidget(new QLabel("Add in second dataset if needed"));
  }
  auto* areaLabel = new QLabel(first ? "Measured Area 1" : "Measured Area 2");
  setHint(areaLabel, "|Measured area of section");
  // Both branches name strings of the sample, so the choice yields the string itself and not a
  // copy, as edit() needs for the reference it keeps.
  QLineEdit* area = edit(first ? w.sample.measuredArea1 : w.sample.measuredArea2, "|Enter the total area measured", first);
  QLabel* points = new QLabel;
  setHint(points, "|Number of raw data points");
  auto* firstRow = named(new QToolButton, first ? "firstRow1Button" : "firstRow2Button");
  firstRow->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  firstRow->setToolTip("First row");
  auto* lastRow = named(new QToolButton, first ? "firstEmptyRow1Button" : "firstEmptyRow2Button");
  lastRow->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  lastRow->setToolTip("First empty row");
  top->addWidget(areaLabel);
  top->addWidget(area);
  top->addSpacing(16);
  top->addWidget(points);
  top->addStretch();
  if (!first) {
    openSecondDataSetButton = named(new QPushButton("Open *.csd"), "openSecondDataSetButton");
    setHint(openSecondDataSetButton, "|Load intersection data and area from another .csd file");
    connect(openSecondDataSetButton, &QPushButton::clicked, this,
            [this] { run([this] { workbench_.sampleFiles().openSecondDataSet(); }, Refresh::All); });
    top->addWidget(openSecondDataSetButton);
  }
  top->addWidget(firstRow);
  top->addWidget(lastRow);
  layout->addLayout(top);
  // Bound to the row number in w.input. The handlers below capture that number, not this local
  // name, so they stay valid after the function returns.
  int& currentRow = first ? w.input.outlines1Row : w.input.outlines2Row;
  GridView* grid = outlineGrid(first ? w.sample.outlines1 : w.sample.outlines2, currentRow, first);
  layout->addWidget(grid);
  // Rows count from 1 here. The button changes just the number; refresh() then finds that the grid
  // stands on another row and moves it.
  connect(firstRow, &QToolButton::clicked, this,
          [this, &currentRow] { run([&currentRow] { currentRow = 1; }, Refresh::Input); });
  connect(lastRow, &QToolButton::clicked, this,
          [this, first] { run([this, first] { workbench_.grids().goToFirstEmptyRow(first ? 1 : 2); }, Refresh::Input); });
  if (first) {
    measuredArea1Edit = named(area, "measuredArea1Edit");
    pointCount1Label = named(points, "pointCount1Label");
    outlines1Grid = named(grid, "outlines1Grid");
  } else {
    measuredArea2Edit = named(area, "measuredArea2Edit");
    pointCount2Label = named(points, "pointCount2Label");
    outlines2Grid = named(grid, "outlines2Grid");
  }
  return page;
}

// The order of the three pages is the one dataPageAt() and indexOf() use, so a page can be moved
// only together with those.
QWidget* InputPage::buildDataPages() {
  dataTabs = named(new QTabWidget, "dataTabs");
  setHint(dataTabs, "|Choose method of data input");
  dataTabs->addTab(buildOutlinePage(1), "Raw Data - DS 1");
  dataTabs->addTab(buildOutlinePage(2), "Raw Data DS 2");

  auto* frequency = new QWidget;
  auto* layout = new QVBoxLayout(frequency);
  auto* warning = label("Warning: Only select this if you want to convert \r\nold data that is already compiled into bins");
  warning->setStyleSheet("color: rgb(192, 0, 0);");
  layout->addWidget(warning);
  auto* areaRow = new QHBoxLayout;
  auto* areaLabel = new QLabel("Measured Area");
  setHint(areaLabel, "|Measured area of section");
  frequencyAreaEdit = named(edit(w.sample.frequencyArea, "|Enter the total area measured"), "frequencyAreaEdit");
  areaRow->addWidget(areaLabel);
  areaRow->addWidget(frequencyAreaEdit);
  areaRow->addStretch();
  layout->addLayout(areaRow);
  layout->addWidget(new QLabel("Enter data in order of decreasing size intervals"));
  frequencyGrid = named(new GridView(w.sample.frequencyData, {app::GridId::FrequencyData, true, true, false, true},
                                     w.sample.measurement, nullptr, 2),
                        "frequencyGrid");
  frequencyGrid->setColumnWidth(0, 130);
  frequencyGrid->setMaximumWidth(320);
  setHint(frequencyGrid,
          "|In custom scale or frequency mode: Del to remove interval -  Ins to insert line; Click right for other options");
  addResultsCopy(frequencyGrid, workbench_, run);
  addDeleteKey(frequencyGrid, workbench_, run, true);
  connect(frequencyGrid->gridModel(), &GridModel::cellEdited, this, [this] { sampleEdited(); });
  // The grid takes the height left on the page but keeps its own width at the left, up to the 320
  // pixels set above.
  layout->addWidget(frequencyGrid, 1, Qt::AlignLeft);
  dataTabs->addTab(frequency, "Frequency data");
  // Connected after the pages are added, for the same reason as scaleTabs: the first addTab()
  // would otherwise set the sample's data page.
  connect(dataTabs, &QTabWidget::currentChanged, this, [this](int page) {
    if (auto dataPage = dataPageAt(page)) w.sample.dataPage = *dataPage;
  });
  return dataTabs;
}

// Shows w in the controls. It can run again while the user is typing, so texts, rows and choices
// are set only where they differ, which keeps the cursor and the selection in place.
void InputPage::refresh() {
  showValue(measurementChoice, &QComboBox::setCurrentIndex, measurementChoice->currentIndex(),
            indexOf(w.sample.measurement));
  measurementPicture->setMeasurement(w.sample.measurement);
  dimensionsGrid->gridModel()->refresh();
  showValue(roundnessSlider, &QSlider::setValue, roundnessSlider->value(), w.sample.roundness);
  shapePicture->setDecimalSeparator(w.sample.decimalSeparator);
  shapePicture->setRoundness(w.sample.roundness);
  // button() gives null for an index without a button, and the choice then stays as it is.
  // Checking one button unchecks the others of its group.
  if (QAbstractButton* b = fabricChoice->button(indexOf(w.sample.fabric)); b && !b->isChecked()) b->setChecked(true);
  fabricDetails->setVisible(w.input.fabricDetailsVisible);
  showValue(fabricQualitySlider, &QSlider::setValue, fabricQualitySlider->value(), w.sample.fabricQuality);
  fabricQualityLabel->setText(QString::fromStdString(w.input.fabricQuality.caption));
  if (QAbstractButton* b = orientationChoice->button(indexOf(w.sample.sectionOrientation)); b && !b->isChecked())
    b->setChecked(true);
  showValue(phaseAbundanceCheck, &QCheckBox::setChecked, phaseAbundanceCheck->isChecked(),
            w.sample.correctToPhaseAbundance);
  showText(phaseAbundanceEdit, w.sample.phaseAbundance);
  showText(vesiclePercentEdit, w.sample.vesiclePercent);
  showValue(correctionChoice, &QComboBox::setCurrentIndex, correctionChoice->currentIndex(),
            indexOf(w.sample.correctionMethod));
  showValue(scaleTabs, &QTabWidget::setCurrentIndex, scaleTabs->currentIndex(), indexOf(w.sample.scale));
  // The number is kept as text and may be unreadable or out of range. "5" is shown; for "12" the
  // spin box keeps its former number, where setValue() would cut it to 10 and show a value the
  // sample does not have. The cast gives showValue() the int it needs.
  if (auto bins = core::parseInteger(w.sample.binsPerDecade); bins && *bins >= 2 && *bins <= 10)
    showValue(binsPerDecadeSpin, &QSpinBox::setValue, binsPerDecadeSpin->value(), static_cast<int>(*bins));
  showValue(log2StepList, &QListWidget::setCurrentRow, log2StepList->currentRow(), w.sample.log2Step);
  showText(linearIntervalEdit, w.sample.linearInterval);
  showText(resolutionFloorEdit, w.sample.resolutionFloor);
  // The pairs hold copies of the three row numbers, taken before the first model is refreshed.
  // Should a refresh move the selection, and the bound row with it, the row wanted is still known
  // and is set again.
  for (auto [view, row] : {std::pair{customLimitsGrid, w.input.customLimitsRow},
                           std::pair{outlines1Grid, w.input.outlines1Row},
                           std::pair{outlines2Grid, w.input.outlines2Row}}) {
    view->gridModel()->refresh();
    if (view->currentGridRow() != row) view->setCurrentGridRow(row);
  }
  QStringList lines;
  for (const std::string& line : w.sample.notes) lines << QString::fromStdString(line);
  // setPlainText() puts the cursor at the start and drops the undo history, so it is called only
  // for a text that really differs.
  if (notesEdit->toPlainText() != lines.join('\n')) {
    QSignalBlocker block(notesEdit);
    notesEdit->setPlainText(lines.join('\n'));
  }

  showValue(dataTabs, &QTabWidget::setCurrentIndex, dataTabs->currentIndex(), indexOf(w.sample.dataPage));
  showText(measuredArea1Edit, w.sample.measuredArea1);
  showText(measuredArea2Edit, w.sample.measuredArea2);
  showText(frequencyAreaEdit, w.sample.frequencyArea);
  pointCount1Label->setText(QString::fromStdString(w.input.pointCount1.caption));
  pointCount2Label->setText(QString::fromStdString(w.input.pointCount2.caption));
  // This grid has no remembered row in w.input, so its contents are read again without a row being
  // restored.
  frequencyGrid->gridModel()->refresh();
  // Comes last because the steps above would undo it: a replaced text loses its selection, and
  // restoring a row moves the current cell.
  selectFieldToFix();
}

// The value the last message was about, selected in its control, once.
void InputPage::selectFieldToFix() {
  if (!w.input.fieldToFix) return;
  // The field is emptied as it is read. Left in place, it would pull the focus back to this
  // control at the next refresh, while the user is working elsewhere.
  const app::FieldToFix fix = *std::exchange(w.input.fieldToFix, std::nullopt);
  QWidget* target = nullptr;
  // With the whole text selected, the next key typed replaces the wrong value.
  auto selectText = [&target](QLineEdit* edit) {
    edit->selectAll();
    target = edit;
  };
  // fix counts rows and columns as the grid does; modelRow() and modelColumn() turn them into the
  // model's own numbers before the cell is looked up.
  auto selectCell = [&target, &fix](GridView* view) {
    GridModel* model = view->gridModel();
    const QModelIndex cell = model->index(model->modelRow(fix.row), model->modelColumn(fix.column));
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
    target = view;
  };
  using app::InputField;
  // target is null until a case sets it and is used without a test after the switch, so a new
  // InputField that can be reported needs a case here.
  switch (fix.field) {
    case InputField::PhaseAbundance:
      selectText(phaseAbundanceEdit);
      break;
    case InputField::VesiclePercent:
      selectText(vesiclePercentEdit);
      break;
    case InputField::Dimensions:
      selectCell(dimensionsGrid);
      break;
    case InputField::BinsPerDecade:
      target = binsPerDecadeSpin;
      break;
    case InputField::LinearInterval:
      selectText(linearIntervalEdit);
      break;
    case InputField::CustomLimits:
      selectCell(customLimitsGrid);
      break;
    case InputField::MeasuredArea1:
      selectText(measuredArea1Edit);
      break;
    case InputField::MeasuredArea2:
      selectText(measuredArea2Edit);
      break;
    case InputField::Outlines1:
      selectCell(outlines1Grid);
      break;
    case InputField::Outlines2:
      selectCell(outlines2Grid);
      break;
    case InputField::FrequencyArea:
      selectText(frequencyAreaEdit);
      break;
    case InputField::FrequencyData:
      selectCell(frequencyGrid);
      break;
  }
  // Only the parameters lie in a scroll area; for a control on the data pages there is nothing to
  // scroll here.
  if (parametersArea->widget()->isAncestorOf(target)) parametersArea->ensureWidgetVisible(target);
  // With this reason a line edit keeps the selection made above as it takes the focus.
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
