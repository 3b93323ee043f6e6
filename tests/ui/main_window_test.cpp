// The main window driven through its real widgets: start, typing, Calculate, the save
// question at close, and the controls that follow the window state.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"
#include "ui/widget_choices.hpp"

using ui::MainWindow;

namespace {

// Drives a real main window with simulated clicks and keys, then checks its widgets, its state and
// the recorded message boxes. Each test builds its own window over an in-memory settings store, so
// stored values do not pass from one test to the next. What is typed into a widget must reach the
// sample in the window state; what a test writes straight into the sample needs a refresh before
// the widgets show it. Where a test has a MessageBoxes, it is declared before the window, so it
// answers boxes from the window's start until after its destruction.
struct Window {
  app::MemorySettingsStore* store;
  std::unique_ptr<MainWindow> form;

  explicit Window(std::map<std::string, std::string> stored = {}, std::vector<std::string> arguments = {}) {
    auto settings = std::make_unique<app::MemorySettingsStore>();
    settings->values = std::move(stored);
    // emplace adds the key only if the caller stored none, so a test can still pass a Version_url
    // of its own.
    settings->values.emplace("Version_url", "");  // no version check over the network
    // The raw pointer is taken before the move, which leaves settings null. The form gets the
    // ownership: tests may read the store after close(), but not once the form is destroyed.
    store = settings.get();
    form = std::make_unique<MainWindow>(std::move(arguments), std::move(settings));
    form->show();
    // A child's isVisible() is false while its window is hidden, so the visibility checks in the
    // tests need the window on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);  // the first-show steps run from the event loop
  }
  app::WindowState& w() { return form->state(); }
  template <class Widget>
  Widget* widget(const char* name) {
    return ui::namedChild<Widget>(form.get(), name);
  }
  ui::GridView* grid(const char* name) { return widget<ui::GridView>(name); }
};

// The index of every item turns into a choice and back; the indices around the items
// name no choice.
template <class ChoiceAt>
bool indicesRoundTrip(int items, ChoiceAt choiceAt) {
  // Each index must give a choice that leads back to the same index, so two items standing for one
  // choice fail. With three items the loop checks 0, 1 and 2, and the return checks that -1 and 3
  // give nothing.
  for (int i = 0; i < items; ++i)
    if (auto choice = choiceAt(i); !choice || ui::indexOf(*choice) != i) return false;
  // -1 matters because Qt widgets report it when nothing is selected.
  return !choiceAt(-1) && !choiceAt(items);
}

// Types a text into a grid cell through the cell's editor, as the user does.
void typeIntoCell(ui::GridView* view, int gridRow, int gridColumn, const QString& text) {
  ui::GridModel* model = view->gridModel();
  // Callers count rows and columns as the sample's tables do, and the model maps them to its own:
  // text typed at 2, 1 of the dimensions grid is read back from sample.dimensions.cell(2, 1).
  const QModelIndex index = model->index(model->modelRow(gridRow), model->modelColumn(gridColumn));
  view->setCurrentIndex(index);
  view->edit(index);
  // The editor is asked for by its cell first. The search among the view's line edits is the
  // fallback and gives null when there is none, which the check below catches.
  QWidget* editor = view->indexWidget(index) ? view->indexWidget(index) : view->findChild<QLineEdit*>();
  auto* line = qobject_cast<QLineEdit*>(editor);
  // A failed check returns from this helper only; the calling test goes on with its next step.
  QVERIFY(line);
  // The first key replaces the selected text, so typing 2 over a cell that held 4 gives 2 and not
  // 42.
  line->selectAll();
  QTest::keyClicks(line, text);
  QTest::keyClick(line, Qt::Key_Return);
  QCoreApplication::processEvents();  // the item delegate commits the edit from the event queue
}

}  // namespace

// Qt Test runs each private slot as one test, in the order of declaration. A failed QVERIFY or
// QCOMPARE returns from the slot at once, and the window goes with the other locals.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Nothing is stored but the empty Version_url, so the values checked here are the window's own
  // defaults.
  void startsWithTheDesignedLayoutAndDefaults() {
    MessageBoxes boxes;
    Window window;
    MainWindow& f = *window.form;
    QVERIFY(f.width() >= 1000 && f.height() >= 700);
    QCOMPARE(f.minimumSize(), QSize(1000, 700));
    // windowTitle() returns the text as it was set. Qt puts a mark in place of [*] only while the
    // window is flagged as modified.
    QCOMPARE(f.windowTitle(), QString("Granostereolab[*]"));
    QVERIFY(!f.isWindowModified());
    QList<QToolButton*> toolbar;
    for (const char* name : {"openButton", "importButton", "saveButton", "printButton", "clearButton",
                             "calculateButton", "helpButton", "aboutButton", "exitButton"})
      toolbar << window.widget<QToolButton>(name);
    QStringList captions;
    // text() keeps the & that marks the shortcut letter, so the expected captions must hold it
    // too.
    for (QToolButton* b : toolbar) captions << b->text();
    QCOMPARE(captions, QStringList({"&Open", "Import table\u2026", "Save", "&Print", "Clear", "Calculate", "Help",
                                    "About", "E&xit"}));
    for (QToolButton* b : toolbar) QVERIFY2(b->toolTip().isEmpty(), "toolbar hints show in the status bar only");
    QCOMPARE(window.widget<QToolButton>("calculateButton")->statusTip(), QString("Calculate population density"));
    QTRY_VERIFY(!window.widget<QProgressBar>("progressBar")->isVisible());  // the toolbar hides it at its next layout
    QVERIFY(!window.widget<QLabel>("newVersionLabel")->isVisible());

    auto* pages = window.widget<QTabWidget>("pages");
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->tabText(1), QString("Results"));
    QCOMPARE(window.widget<QTabWidget>("dataTabs")->currentIndex(), 0);
    QCOMPARE(window.widget<QComboBox>("measurementChoice")->currentText(), QString("Box Length"));
    QCOMPARE(window.widget<QSpinBox>("binsPerDecadeSpin")->value(), 5);
    QCOMPARE(window.widget<QListWidget>("log2StepList")->currentRow(), 1);
    auto* scaleTabs = window.widget<QTabWidget>("scaleTabs");
    QCOMPARE(scaleTabs->tabText(scaleTabs->currentIndex()), QString("Log 10"));
    QVERIFY(!window.widget<QWidget>("fabricDetails")->isVisible());
    QCOMPARE(window.widget<QLabel>("fabricQualityLabel")->text(), QString("1.0"));
    QCOMPARE(window.widget<QLabel>("pointCount1Label")->text(), QString("No points"));
    ui::GridModel* outlines = window.grid("outlines1Grid")->gridModel();
    // Sections count from 0 and the titles from 1, so the last of the 20001 rows is section 20000
    // and reads 20001.
    QCOMPARE(outlines->headerData(20000, Qt::Vertical, Qt::DisplayRole).toString(), QString("20001"));
    QCOMPARE(outlines->rowCount(), 20001);
    auto* resultTabs = window.widget<QTabWidget>("resultTabs");
    QCOMPARE(resultTabs->currentIndex(), 0);
    QStringList resultPages;
    // Hidden tabs are left out. The last tab, Proximity, is missing from the expected list because
    // it is not on show at the start.
    for (int i = 0; i < resultTabs->count(); ++i)
      if (resultTabs->isTabVisible(i)) resultPages << resultTabs->tabText(i);
    QCOMPARE(resultPages,
             QStringList({"Classic CSD", "LogNormal", "Fractal", "Histogram", "Shape", "Orientation", "Distribution"}));
    QCOMPARE(window.widget<QDoubleSpinBox>("smoothingSpin")->value(), 0.04);
    QVERIFY(!window.w().modified);
    QVERIFY(boxes.texts.isEmpty());
  }

  void typedOutlinesAreCountedByCalculate() {
    MessageBoxes boxes;
    Window window;
    typeIntoCell(window.grid("outlines1Grid"), 1, 1, "2.5");
    // The first length is typed apart from the others to show that one edited cell is enough to
    // mark the sample.
    QVERIFY(window.w().modified);
    const char* lengths[] = {"1.2", "0.8", "0.35", "0.3", "0.12", "0.11", "0.05"};
    int row = 2;
    // These seven lengths fill rows 2 to 8 under the 2.5 in row 1, which makes the eight points
    // expected below.
    for (const char* length : lengths) typeIntoCell(window.grid("outlines1Grid"), row++, 1, length);
    typeIntoCell(window.grid("dimensionsGrid"), 2, 1, "2");
    typeIntoCell(window.grid("dimensionsGrid"), 3, 1, "4");
    QTest::keyClicks(window.widget<QLineEdit>("measuredArea1Edit"), "100");
    // No Return was sent to the field, so the sample must hold the text while it is still being
    // edited.
    QCOMPARE(window.w().sample.measuredArea1, std::string("100"));

    auto* calculate = window.widget<QToolButton>("calculateButton");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    ui::GridModel* csd = window.grid("intervalGrid")->gridModel();
    auto cell = [&](int r, int c) {
      return csd->data(csd->index(csd->modelRow(r), csd->modelColumn(c)), Qt::DisplayRole).toString();
    };
    QCOMPARE(csd->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Size Inter (length unit)"));
    // Five bins per decade from the largest size 2.5 down: 2.51, 1.58, 1.00, 0.631, ...
    QCOMPARE(cell(1, 1), QString("2.51"));
    // Five bins per decade put a factor of 10^0.2, about 1.58489, between two limits: 2.51189 /
    // 1.58489 = 1.58489, shown as 1.58.
    QCOMPARE(cell(2, 1), QString("1.58"));
    int counted = 0;
    // Column 2 holds the count of each bin. The loop ends at the first row without a size, or
    // after row 50, and the sum must be eight whichever bins the lengths fall into.
    for (int r = 1; r <= 50 && !cell(r, 1).isEmpty(); ++r) counted += cell(r, 2).toInt();
    QCOMPARE(counted, 8);
    QCOMPARE(window.widget<QLabel>("pointCount1Label")->text(), QString("8 points"));
    QTRY_VERIFY(!window.widget<QProgressBar>("progressBar")->isVisible());  // the toolbar hides it at its next layout
    QVERIFY(calculate->isEnabled());
    // Null means that the stack of override cursors is empty. A wait cursor left on it would stay
    // over the whole application.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // When the click comes, the new value is only in the open editor: unlike typeIntoCell, this test
  // sends no Return. The cell must be committed before Calculate reads the sample, or it would
  // count one point instead of two.
  void aCellStillBeingEditedCountsWhenCalculateIsPressed() {
    MessageBoxes boxes;
    Window window;
    window.w().sample.dimensions.set(2, 1, "2");
    window.w().sample.dimensions.set(3, 1, "4");
    window.w().sample.measuredArea1 = "10";
    window.w().sample.outlines1.set(1, 1, "1");
    // The lines above write the sample past the widgets, so the grids must be refreshed before one
    // is edited.
    window.form->refresh();
    ui::GridView* outlines = window.grid("outlines1Grid");
    ui::GridModel* model = outlines->gridModel();
    const QModelIndex cell = model->index(model->modelRow(2), model->modelColumn(1));
    outlines->setCurrentIndex(cell);
    outlines->edit(cell);
    auto* editor = outlines->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setFocus();
    QTest::keyClicks(editor, "0.5");
    QTest::mouseClick(window.widget<QToolButton>("calculateButton"), Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    QCOMPARE(window.w().sample.outlines1.cell(2, 1), std::string("0.5"));
    QCOMPARE(window.widget<QLabel>("pointCount1Label")->text(), QString("2 points"));
  }

  void aMissingParameterIsReportedInAnErrorBox() {
    MessageBoxes boxes;
    Window window;
    QTest::mouseClick(window.widget<QToolButton>("calculateButton"), Qt::LeftButton);
    // Comparing the whole list also checks that Calculate stops at its first complaint, since a
    // second box would make the list longer.
    QCOMPARE(boxes.texts, QStringList({"No length data available"}));
    QCOMPARE(boxes.titles, QStringList({"Error"}));
  }

  void closingAfterAnEditAsksTheSaveQuestion() {
    MessageBoxes boxes;
    Window window;
    QTest::keyClicks(window.widget<QPlainTextEdit>("notesEdit"), "x");
    // Notes are kept as a list of lines, so one typed letter gives one line.
    QCOMPARE(window.w().sample.notes, std::vector<std::string>({"x"}));
    // MessageBoxes presses the button with this caption. With no answer queued it would press the
    // default button.
    boxes.answers = {"Do not save"};
    QVERIFY(window.form->close());
    QCOMPARE(boxes.texts, QStringList({"Data may have been changed - Do you want to save the file?"}));
    QCOMPARE(boxes.titles, QStringList({""}));
  }

  void closingRightAfterStartAsksNothingAndWritesTheSettings() {
    MessageBoxes boxes;
    Window window;
    window.form->resize(1100, 760);
    // The resize and the smoothing are settings and not sample data, so the close below must ask
    // nothing although both have changed.
    window.widget<QDoubleSpinBox>("smoothingSpin")->setValue(0.07);
    QVERIFY(window.form->close());
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(window.store->values.at("Formwidth"), std::string("1100"));
    QCOMPARE(window.store->values.at("Formheight"), std::string("760"));
    // Smoothing is stored in hundredths: 0.07 in the spin box becomes "7", and a stored "10" comes
    // back as 0.1 in the next test.
    QCOMPARE(window.store->values.at("Smoothing"), std::string("7"));
    // An unticked box is stored as empty text, while a stored "true" ticks it at the start.
    QCOMPARE(window.store->values.at("Calculate_Prox"), std::string(""));
  }

  void storedSettingsAreAppliedAtStart() {
    MessageBoxes boxes;
    Window window(std::map<std::string, std::string>{
        {"Formwidth", "1200"}, {"Formheight", "800"}, {"Smoothing", "10"}, {"Calculate_Prox", "true"}});
    QCOMPARE(window.form->size(), QSize(1200, 800));
    QCOMPARE(window.widget<QDoubleSpinBox>("smoothingSpin")->value(), 0.1);
    QVERIFY(window.widget<QCheckBox>("proximityCheck")->isChecked());
    // A stored size below the minimum is raised to it, here from 300 x 200 to 1000 x 700. This
    // second window has a store of its own and lives beside the first.
    Window small(std::map<std::string, std::string>{{"Formwidth", "300"}, {"Formheight", "200"}});
    QCOMPARE(small.form->size(), QSize(1000, 700));
  }

  // Clear and closing ask before typed data go; Cancel keeps them, and the window open.
  void clearAndCloseAskBeforeDiscardingAndCancelKeepsTheData() {
    MessageBoxes boxes;
    Window window;
    QTest::keyClicks(window.widget<QLineEdit>("measuredArea1Edit"), "5");
    boxes.answers = {"Cancel"};
    QTest::mouseClick(window.widget<QToolButton>("clearButton"), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList({"Data may have been changed - Do you want to save the file?"}));
    QCOMPARE(window.widget<QLineEdit>("measuredArea1Edit")->text(), QString("5"));
    // One box uses up one answer, so it is queued anew before each question. The recorded texts
    // are not reset, which is why the counts below run on to 2 and 3.
    boxes.answers = {"Cancel"};
    QVERIFY(!window.form->close());
    QVERIFY(window.form->isVisible());
    QCOMPARE(boxes.texts.size(), 2);
    // A refused close must leave the store untouched; the settings are written when a close goes
    // through, as the test above shows.
    QVERIFY2(window.store->values.find("Formwidth") == window.store->values.end(), "no settings written");

    boxes.answers = {"Do not save"};
    QTest::mouseClick(window.widget<QToolButton>("clearButton"), Qt::LeftButton);
    QCOMPARE(window.widget<QLineEdit>("measuredArea1Edit")->text(), QString());
    // Clear has left an unmodified sample, so this close asks nothing. The three texts are the
    // cancelled Clear, the cancelled close and the Clear that went through.
    QVERIFY(window.form->close());
    QCOMPARE(boxes.texts.size(), 3);
  }

  void fabricAndQualityControlsFollowTheEvents() {
    MessageBoxes boxes;
    Window window;
    auto* fabric = window.widget<QButtonGroup>("fabricChoice");
    auto* details = window.widget<QWidget>("fabricDetails");
    QTest::mouseClick(fabric->button(1), Qt::LeftButton);
    QCOMPARE(window.w().sample.fabric, core::FabricType::Lineated);
    QVERIFY(details->isVisible());
    QVERIFY(window.w().modified);
    // The slider moves in whole steps and the label shows tenths: 7 becomes 0.7.
    window.widget<QSlider>("fabricQualitySlider")->setValue(7);
    QCOMPARE(window.widget<QLabel>("fabricQualityLabel")->text(), QString("0.7"));
    // Going back to button 0 must hide the details again, so their visibility follows the present
    // choice and not just the first click.
    QTest::mouseClick(fabric->button(0), Qt::LeftButton);
    QVERIFY(!details->isVisible());
  }

  void measurementChoiceRedrawsTitlesAndPicture() {
    MessageBoxes boxes;
    Window window;
    ui::GridModel* lengths = window.grid("outlines1Grid")->gridModel();
    auto titleColour = [&](int section) {
      return lengths->headerData(section, Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
    };
    auto* picture = window.widget<ui::MeasurementPicture>("measurementPicture");
    auto* choice = window.widget<QComboBox>("measurementChoice");
    QCOMPARE(titleColour(0), QColor(Qt::red));
    QCOMPARE(picture->toolTip(), QString("Length of smallest rectanglar box around crystal outline"));
    choice->setFocus();
    // A key press is used because Qt emits a combo box's activated signal only for the user's own
    // choice, not for setCurrentIndex() called from code.
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(window.w().sample.measurement, std::optional(core::MeasurementType::BoxWidth));
    QVERIFY(window.w().modified);
    // The red title marks the measured column, so it must move with the choice: column 0 for Box
    // Length, column 1 for Box Width.
    QCOMPARE(titleColour(0), QColor(Qt::black));
    QCOMPARE(titleColour(1), QColor(Qt::red));
    QCOMPARE(lengths->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 200));
    QCOMPARE(lengths->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Sort Angle"));
    QCOMPARE(picture->toolTip(), QString("Width of smallest rectanglar box around crystal outline"));
  }

  void correctionMethodChoiceMarksTheSample() {
    MessageBoxes boxes;
    Window window;
    auto* choice = window.widget<QComboBox>("correctionChoice");
    QCOMPARE(choice->currentText(), QString("Standard"));
    QCOMPARE(choice->itemText(1), QString("Full kernel"));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(window.w().sample.correctionMethod, core::CorrectionKind::FullKernel);
    QVERIFY(window.w().modified);
    window.w().sample.correctionMethod = core::CorrectionKind::Standard;  // as Open or Clear leave it
    // The sample has just been changed past the combo box, so the refresh must carry the value
    // back into it.
    window.form->refresh(ui::Refresh::Input);
    QCOMPARE(choice->currentText(), QString("Standard"));
  }

  void modelDimensionEditsDoNotMarkTheSample() {
    MessageBoxes boxes;
    Window window;
    // The text goes in by the same helper that marks the sample when it types an outline, so a
    // flag that stays off here is due to the dimensions grid and not to the way of typing.
    typeIntoCell(window.grid("dimensionsGrid"), 2, 1, "3");
    QCOMPARE(window.w().sample.dimensions.cell(2, 1), std::string("3"));
    QVERIFY(!window.w().modified);
    ui::GridModel* dims = window.grid("dimensionsGrid")->gridModel();
    QCOMPARE(dims->data(dims->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 200));
  }

  void inputIsDroppedWhileAnOperationRuns() {
    MessageBoxes boxes;
    Window window;
    MainWindow& f = *window.form;
    // An empty window would stop at its first missing value with an error box, so a filled sample
    // is needed for a run during which events are handled.
    app::fillDemoSample(window.w(), {300, false, true, 7});
    f.refresh();
    const std::string area = window.w().sample.measuredArea1;
    auto* calculate = window.widget<QToolButton>("calculateButton");
    // Typed and clicked from the pending events that Calculate lets the window handle.
    bool typedWhileRunning = false;
    // The timer cannot fire before events are handled, which first happens inside the Calculate
    // started by the click below. The lambda thus runs in the middle of that call, while the
    // locals it captures by reference are still alive.
    QTimer::singleShot(0, &f, [&] {
      typedWhileRunning = f.workbench().running();
      QTest::keyClicks(window.widget<QLineEdit>("measuredArea1Edit"), "12");
      QTest::mouseClick(calculate, Qt::LeftButton);
    });
    QTest::mouseClick(calculate, Qt::LeftButton);
    // This guards the test itself: had the timer fired outside the run, the unchanged area below
    // would prove nothing.
    QVERIFY(typedWhileRunning);
    QCOMPARE(window.w().sample.measuredArea1, area);
    QVERIFY(!window.w().modified);
    QVERIFY(boxes.texts.isEmpty());
  }

  void selectBoxesWriteOneOrZero() {
    MessageBoxes boxes;
    Window window;
    app::fillDemoSample(window.w(), {300, false, true, 3});
    window.form->refresh();
    QTest::mouseClick(window.widget<QToolButton>("calculateButton"), Qt::LeftButton);
    ui::GridModel* csd = window.grid("intervalGrid")->gridModel();
    const QModelIndex select = csd->index(csd->modelRow(3), csd->modelColumn(5));
    QVERIFY(csd->flags(select) & Qt::ItemIsUserCheckable);
    // Qt's item delegate makes the same call when the user clicks a check box. The results table
    // must then hold the text "1" or "0", at the same row 3 and column 5.
    QVERIFY(csd->setData(select, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(window.w().results.intervalTable.cell(3, 5), std::string("1"));
    QVERIFY(csd->setData(select, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(window.w().results.intervalTable.cell(3, 5), std::string("0"));
  }

  // Each widget that holds a typed choice has one item per choice, in the order of the
  // choices, and shows the choice its index stands for.
  void widgetIndicesStandForTheChoicesTheyShow() {
    Window window;
    auto* measurement = window.widget<QComboBox>("measurementChoice");
    QVERIFY(indicesRoundTrip(measurement->count(), ui::measurementAt));
    // The round trip sees only indices and would still pass if two captions were swapped, so each
    // caption is compared with that of its choice.
    for (int i = 0; i < measurement->count(); ++i)
      QCOMPARE(measurement->itemText(i), QString(core::measurementCaption(*ui::measurementAt(i))));
    auto* correction = window.widget<QComboBox>("correctionChoice");
    QVERIFY(indicesRoundTrip(correction->count(), ui::correctionAt));
    for (int i = 0; i < correction->count(); ++i)
      QCOMPARE(correction->itemText(i), QString(core::correctionCaption(*ui::correctionAt(i))));

    // A radio button's id is its index; its caption starts with the letter of its choice.
    auto* fabric = window.widget<QButtonGroup>("fabricChoice");
    QVERIFY(indicesRoundTrip(static_cast<int>(fabric->buttons().size()), ui::fabricAt));
    for (int i = 0; i < fabric->buttons().size(); ++i)
      QCOMPARE(fabric->button(i)->text().front(), QChar(core::fabricLetter(*ui::fabricAt(i))));
    auto* orientation = window.widget<QButtonGroup>("orientationChoice");
    QVERIFY(indicesRoundTrip(static_cast<int>(orientation->buttons().size()), ui::orientationAt));
    for (int i = 0; i < orientation->buttons().size(); ++i)
      QCOMPARE(orientation->button(i)->text().front(), QChar(core::orientationLetter(*ui::orientationAt(i))));

    auto* scale = window.widget<QTabWidget>("scaleTabs");
    QVERIFY(indicesRoundTrip(scale->count(), ui::scaleAt));
    const std::pair<core::SizeScaleKind, const char*> scales[] = {{core::SizeScaleKind::Log10, "Log 10"},
                                                                  {core::SizeScaleKind::Log2, "Log 2"},
                                                                  {core::SizeScaleKind::Linear, "Linear"},
                                                                  {core::SizeScaleKind::Custom, "Custom"}};
    // The tab is found through its choice and not through its place in the array, so the order of
    // the array does not matter.
    for (auto [kind, caption] : scales) QCOMPARE(scale->tabText(ui::indexOf(kind)), QString(caption));
    auto* data = window.widget<QTabWidget>("dataTabs");
    QVERIFY(indicesRoundTrip(data->count(), ui::dataPageAt));
    const std::pair<files::DataPage, const char*> dataPages[] = {{files::DataPage::FirstDataSet, "Raw Data - DS 1"},
                                                                 {files::DataPage::SecondDataSet, "Raw Data DS 2"},
                                                                 {files::DataPage::FrequencyData, "Frequency data"}};
    for (auto [page, caption] : dataPages) QCOMPARE(data->tabText(ui::indexOf(page)), QString(caption));
    auto* pages = window.widget<QTabWidget>("pages");
    QVERIFY(indicesRoundTrip(pages->count(), ui::mainPageAt));
    QCOMPARE(pages->tabText(ui::indexOf(app::MainPage::DataInput)), QString("Data input"));
    QCOMPARE(pages->tabText(ui::indexOf(app::MainPage::Results)), QString("Results"));
    // The last result tab, the proximity pictures, is no result page of its own.
    auto* results = window.widget<QTabWidget>("resultTabs");
    // One tab fewer is passed, so the helper also checks that the index of the last tab gives no
    // page: with eight tabs, 0 to 6 must give pages and 7 none.
    QVERIFY(indicesRoundTrip(results->count() - 1, ui::resultPageAt));
    QCOMPARE(results->tabText(results->count() - 1), QString("Proximity"));
    const std::pair<app::ResultPage, const char*> resultPages[] = {
        {app::ResultPage::ClassicCsd, "Classic CSD"}, {app::ResultPage::LogNormal, "LogNormal"},
        {app::ResultPage::Fractal, "Fractal"},        {app::ResultPage::Histogram, "Histogram"},
        {app::ResultPage::Shape, "Shape"},            {app::ResultPage::Orientation, "Orientation"},
        {app::ResultPage::Distribution, "Distribution"}};
    for (auto [page, caption] : resultPages) QCOMPARE(results->tabText(ui::indexOf(page)), QString(caption));
  }

  void theDecimalSeparatorComesFromTheLocale() {
    MessageBoxes boxes;
    // The locale is set before the window is built, because the separator is taken at the start.
    // It goes back to C ahead of the check, so that a failed check cannot leave German behind for
    // later windows.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Window window;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(window.w().sample.decimalSeparator, ',');
  }
};

// QTEST_MAIN supplies main() with its QApplication, so this file builds into a test program of its
// own. The moc include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
