// Paste, copy, sort, clear and delete on the real grids of the window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "ui/form1.hpp"

namespace {

QAction* command(QWidget* view, const QString& caption) {
  for (QAction* action : view->actions())
    if (action->text() == caption) return action;
  return nullptr;
}

}  // namespace

class GridEditingTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ui::Form1> form;
  ui::GridView* lengths() { return form->input->lengths; }
  app::WindowState& w() { return form->state(); }

 private slots:
  void init() {
    form = std::make_unique<ui::Form1>(std::vector<std::string>{}, std::make_unique<app::MemorySettingsStore>());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);
  }
  void cleanup() {
    w().modified = false;
    form.reset();
  }

  void dataGridMenusHaveTheirItemsInOrder() {
    for (ui::GridView* view : {form->input->lengths, form->input->lengths2, form->input->custom}) {
      QStringList items;
      for (QAction* action : view->actions()) items << action->text();
      QCOMPARE(items, QStringList({"Copy", "Copy length, width", "Copy all data", "Paste", "Clear data", "Delete rows"}));
    }
    QVERIFY(command(form->input->freq_data, "Copy"));
    QVERIFY(command(form->results->ResultsGrid, "Copy"));
  }

  void pasteFillsFromTheCurrentCellWithoutMarkingTheSample() {
    ui::GridModel* model = lengths()->gridModel();
    lengths()->setCurrentIndex(model->index(model->modelRow(3), model->modelColumn(1)));
    QGuiApplication::clipboard()->setText("1.5\t0.5\r\n2.5\t\t7\r\n");
    command(lengths(), "Paste")->trigger();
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
    ui::GridModel* model = lengths()->gridModel();
    lengths()->setCurrentIndex(model->index(0, 0));
    QElapsedTimer clock;
    clock.start();
    command(lengths(), "Paste")->trigger();
    QApplication::processEvents();
    qInfo("Pasting 20001 rows of 7 columns took %lld ms", static_cast<long long>(clock.elapsed()));
    QCOMPARE(w().sample.outlines1.cell(20001, 7), std::string("note"));
    QCOMPARE(w().sample.outlines1.rows(), 20002);
  }

  void copyCommandsPutTabSeparatedText() {
    w().sample.outlines1.set(1, 1, "2");
    w().sample.outlines1.set(1, 2, "1");
    form->refresh();
    command(lengths(), "Copy length, width")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Length\tWidth\r\n2\t1\r\n"));
    w().results.resultsTable.setRow(1, {"2.5", "3.1"});
    command(form->results->ResultsGrid, "Copy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Mid Inter\tln(pop den)\tln(min PD)\tln(max PD)\tCry Num\tVol%\t\r\n2.5\t3.1\t\t\t\t\t\r\n"));
  }

  void clickingATitleSortsAndAnUnreadableCellIsReported() {
    const char* rows[][2] = {{"3", "c"}, {"1", "a"}, {"2", "b"}};
    for (int r = 0; r < 3; ++r) {
      w().sample.outlines1.set(r + 1, 1, rows[r][0]);
      w().sample.outlines1.set(r + 1, 7, rows[r][1]);
    }
    w().input.outlines1Row = 3;
    form->refresh();
    QTest::mouseClick(lengths()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(lengths()->horizontalHeader()->sectionViewportPosition(6) + 5, 5));
    QCOMPARE(w().sample.outlines1.cell(1, 7), std::string("a"));
    QCOMPARE(w().sample.outlines1.cell(3, 7), std::string("c"));
    QCOMPARE(lengths()->currentGridRow(), 1);

    MessageBoxes boxes;
    w().sample.outlines1.set(2, 1, "x");
    form->refresh();
    QTest::mouseClick(lengths()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(lengths()->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(boxes.texts, QStringList({"'x' is not a valid floating point value"}));
    QCOMPARE(w().sample.outlines1.cell(1, 7), std::string("a"));
  }

  void deleteRowsAndGoToTheFirstEmptyRow() {
    for (int r = 1; r <= 8; ++r) w().sample.outlines1.set(r, 1, std::to_string(r));
    form->refresh();
    ui::GridModel* model = lengths()->gridModel();
    lengths()->selectionModel()->select(QItemSelection(model->index(4, 0), model->index(6, 0)),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    command(lengths(), "Delete rows")->trigger();
    QCOMPARE(w().sample.outlines1.rows(), 20002 - 3);
    QCOMPARE(model->rowCount(), 20001 - 3);
    QCOMPARE(lengths()->currentGridRow(), 5);
    QCOMPARE(w().sample.outlines1.cell(5, 1), std::string("8"));
    QTest::mouseClick(form->input->lp1, Qt::LeftButton);
    QCOMPARE(lengths()->currentGridRow(), 6);
    QTest::mouseClick(form->input->fp1, Qt::LeftButton);
    QCOMPARE(lengths()->currentGridRow(), 1);
  }

  void customPageButtons() {
    MessageBoxes boxes;
    app::fillDemoSample(w(), {300, false, true, 7});
    form->refresh();
    QTest::mouseClick(form->CPD, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    const app::TextGrid& intervals = w().results.intervalTable;
    QVERIFY(!intervals.cell(1, app::LimitColumn).empty());
    QTest::mouseClick(form->input->LMDSpeedButton1, Qt::LeftButton);
    for (int row : {1, 2, app::IntervalRows})
      QCOMPARE(w().sample.customLimits.cell(row, 0), intervals.cell(row, app::LimitColumn));
    QTest::mouseClick(form->input->LMDSpeedButton2, Qt::LeftButton);
    QCOMPARE(w().sample.customLimits.cell(1, 0), std::string());
    QCOMPARE(w().sample.customLimits.cell(0, 0), std::string("Max size"));
  }

  void deleteKeyEmptiesTheSelectedCells() {
    w().sample.outlines1.set(2, 1, "4");
    form->refresh();
    ui::GridModel* model = lengths()->gridModel();
    lengths()->setFocus();
    lengths()->setCurrentIndex(model->index(model->modelRow(2), model->modelColumn(1)));
    QTest::keyClick(lengths(), Qt::Key_Delete);
    QCOMPARE(w().sample.outlines1.cell(2, 1), std::string());
    QVERIFY(w().modified);
  }
};

QTEST_MAIN(GridEditingTest)
#include "grid_editing_test.moc"
