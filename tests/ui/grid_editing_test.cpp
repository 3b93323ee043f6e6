// Paste, copy, sort, clear and delete on the real grids of the window.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"

namespace {

// Finds a menu command by its exact caption and gives null when there is none. A caption changed
// in the window has to be changed in these tests as well.
QAction* command(QWidget* view, const QString& caption) {
  for (QAction* action : view->actions())
    if (action->text() == caption) return action;
  return nullptr;
}

}  // namespace

// Each private slot is a test, and init and cleanup run around every one, so no test sees the
// grids or the state another left behind.
class GridEditingTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ui::MainWindow> form;
  ui::GridView* grid(const char* name) { return ui::namedChild<ui::GridView>(form.get(), name); }
  ui::GridView* outlines1Grid() { return grid("outlines1Grid"); }
  void click(const char* button) { QTest::mouseClick(ui::namedChild<QAbstractButton>(form.get(), button), Qt::LeftButton); }
  // The live state of the window, not a copy. Tests write into it directly and then call
  // form->refresh() so that the grids take the change up.
  app::WindowState& w() { return form->state(); }

 private slots:
  // Clicks and key presses need a window that is on screen and laid out, so the test waits for it
  // to be exposed and lets events run a little longer.
  void init() {
    form = std::make_unique<ui::MainWindow>(std::vector<std::string>{}, std::make_unique<app::MemorySettingsStore>());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);
  }
  // Some tests leave the sample marked as modified; the mark is cleared before the window is
  // destroyed.
  void cleanup() {
    w().modified = false;
    form.reset();
  }

  // The three data grids share one menu, compared item by item in order. The frequency and results
  // grids are only asked for a Copy command.
  void dataGridMenusHaveTheirItemsInOrder() {
    for (ui::GridView* view : {outlines1Grid(), grid("outlines2Grid"), grid("customLimitsGrid")}) {
      QStringList items;
      for (QAction* action : view->actions()) items << action->text();
      QCOMPARE(items, QStringList({"Copy", "Copy length, width", "Copy all data", "Paste", "Clear data", "Delete rows"}));
    }
    QVERIFY(command(grid("frequencyGrid"), "Copy"));
    QVERIFY(command(grid("resultsGrid"), "Copy"));
  }

  void pasteFillsFromTheCurrentCellWithoutMarkingTheSample() {
    // Rows of the sample's grid count the title row as row 0, the model's rows do not; modelRow
    // and modelColumn convert from the one to the other.
    ui::GridModel* model = outlines1Grid()->gridModel();
    outlines1Grid()->setCurrentIndex(model->index(model->modelRow(3), model->modelColumn(1)));
    // Tabs part the cells and CR LF the rows. The two tabs in the second line make an empty cell,
    // so 7 lands in column 3 and column 2 stays empty.
    QGuiApplication::clipboard()->setText("1.5\t0.5\r\n2.5\t\t7\r\n");
    command(outlines1Grid(), "Paste")->trigger();
    QCOMPARE(w().sample.outlines1.cell(3, 1), std::string("1.5"));
    QCOMPARE(w().sample.outlines1.cell(3, 2), std::string("0.5"));
    QCOMPARE(w().sample.outlines1.cell(4, 1), std::string("2.5"));
    QCOMPARE(w().sample.outlines1.cell(4, 2), std::string());
    QCOMPARE(w().sample.outlines1.cell(4, 3), std::string("7"));
    QCOMPARE(model->data(model->index(model->modelRow(4), model->modelColumn(3)), Qt::DisplayRole).toString(), QString("7"));
    QVERIFY(!w().modified);
  }

  void pastingAFullGridIsFast() {
    std::string text;
    for (int r = 1; r <= 20001; ++r) text += std::to_string(r % 97 + 1) + ".25\t0.5\t0.1\t45\t12.5\t7.25\tnote\r\n";
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    ui::GridModel* model = outlines1Grid()->gridModel();
    outlines1Grid()->setCurrentIndex(model->index(0, 0));
    QElapsedTimer clock;
    clock.start();
    command(outlines1Grid(), "Paste")->trigger();
    // Work that the paste has queued for the event loop is run here, so that it counts in the time
    // reported.
    QApplication::processEvents();
    qInfo("Pasting 20001 rows of 7 columns took %lld ms", static_cast<long long>(clock.elapsed()));
    QCOMPARE(w().sample.outlines1.cell(20001, 7), std::string("note"));
    // 20001 pasted rows and the title row fill the grid exactly, so it must not have grown.
    QCOMPARE(w().sample.outlines1.rows(), 20002);
  }

  void copyCommandsPutTabSeparatedText() {
    w().sample.outlines1.set(1, 1, "2");
    w().sample.outlines1.set(1, 2, "1");
    form->refresh();
    command(outlines1Grid(), "Copy length, width")->trigger();
    // The titles come first, then only the rows that hold something: one line here, out of 20001.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Length\tWidth\r\n2\t1\r\n"));
    // Two values in a table of seven columns: the copied line still has all six tabs, and the
    // title line ends in a tab because the seventh title is blank.
    w().results.resultsTable.setRow(1, {"2.5", "3.1"});
    command(grid("resultsGrid"), "Copy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Mid Inter\tln(pop den)\tln(min PD)\tln(max PD)\tCry Num\tVol%\t\r\n2.5\t3.1\t\t\t\t\t\r\n"));
  }

  void clickingATitleSortsAndAnUnreadableCellIsReported() {
    const char* rows[][2] = {{"3", "c"}, {"1", "a"}, {"2", "b"}};
    for (int r = 0; r < 3; ++r) {
      w().sample.outlines1.set(r + 1, 1, rows[r][0]);
      w().sample.outlines1.set(r + 1, 7, rows[r][1]);
    }
    // Puts the current row at 3, so that finding it at 1 afterwards shows that sorting moved it.
    w().input.outlines1Row = 3;
    form->refresh();
    // Sections are counted from 0, so section 6 is column 7, the notes. The click goes 5 pixels
    // inside the section's left edge.
    QTest::mouseClick(outlines1Grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(outlines1Grid()->horizontalHeader()->sectionViewportPosition(6) + 5, 5));
    QCOMPARE(w().sample.outlines1.cell(1, 7), std::string("a"));
    QCOMPARE(w().sample.outlines1.cell(3, 7), std::string("c"));
    QCOMPARE(outlines1Grid()->currentGridRow(), 1);

    MessageBoxes boxes;
    // The lengths are sorted as numbers, so a text such as "x" stops the sort: one message names
    // the cell's text and the rows keep their order.
    w().sample.outlines1.set(2, 1, "x");
    form->refresh();
    QTest::mouseClick(outlines1Grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(outlines1Grid()->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(boxes.texts, QStringList({"'x' is not a valid floating point value"}));
    QCOMPARE(w().sample.outlines1.cell(1, 7), std::string("a"));
  }

  void deleteRowsAndGoToTheFirstEmptyRow() {
    for (int r = 1; r <= 8; ++r) w().sample.outlines1.set(r, 1, std::to_string(r));
    form->refresh();
    ui::GridModel* model = outlines1Grid()->gridModel();
    // Model rows 4 to 6 are grid rows 5 to 7. Once they are gone, the 8 of row 8 has moved up to
    // row 5, which also becomes the current row.
    outlines1Grid()->selectionModel()->select(QItemSelection(model->index(4, 0), model->index(6, 0)),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    command(outlines1Grid(), "Delete rows")->trigger();
    // Rows are taken out, not just emptied, and none are added at the end: 20002 becomes 19999.
    QCOMPARE(w().sample.outlines1.rows(), 20002 - 3);
    QCOMPARE(model->rowCount(), 20001 - 3);
    QCOMPARE(outlines1Grid()->currentGridRow(), 5);
    QCOMPARE(w().sample.outlines1.cell(5, 1), std::string("8"));
    // Lengths 1, 2, 3, 4 and 8 are left in rows 1 to 5, so the first empty row is 6.
    click("firstEmptyRow1Button");
    QCOMPARE(outlines1Grid()->currentGridRow(), 6);
    click("firstRow1Button");
    QCOMPARE(outlines1Grid()->currentGridRow(), 1);
  }

  void customPageButtons() {
    MessageBoxes boxes;
    app::fillDemoSample(w(), {300, false, true, 7});
    form->refresh();
    click("calculateButton");
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    const app::TextGrid& intervals = w().results.intervalTable;
    // Without this check the comparison below could pass with empty cells on both sides.
    QVERIFY(!intervals.cell(1, app::LimitColumn).empty());
    click("loadLastIntervalsButton");
    for (int row : {1, 2, app::IntervalRows})
      QCOMPARE(w().sample.customLimits.cell(row, 0), intervals.cell(row, app::LimitColumn));
    click("clearCustomLimitsButton");
    QCOMPARE(w().sample.customLimits.cell(1, 0), std::string());
    // Clearing empties the limits but must leave the title in row 0.
    QCOMPARE(w().sample.customLimits.cell(0, 0), std::string("Max size"));
  }

  void deleteKeyEmptiesTheSelectedCells() {
    w().sample.outlines1.set(2, 1, "4");
    form->refresh();
    ui::GridModel* model = outlines1Grid()->gridModel();
    // The key press goes to the grid itself, which takes the focus first. Unlike Paste, deleting
    // this way marks the sample as modified.
    outlines1Grid()->setFocus();
    outlines1Grid()->setCurrentIndex(model->index(model->modelRow(2), model->modelColumn(1)));
    QTest::keyClick(outlines1Grid(), Qt::Key_Delete);
    QCOMPARE(w().sample.outlines1.cell(2, 1), std::string());
    QVERIFY(w().modified);
  }
};

// Supplies main with a QApplication and runs the slots. As the class is declared in a source file,
// the moc output has to be included below it.
QTEST_MAIN(GridEditingTest)
#include "grid_editing_test.moc"
