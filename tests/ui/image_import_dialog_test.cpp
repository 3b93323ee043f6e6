// "Import image..." in the window: an image dropped on the window opens the image import
// dialog over its grains; a click drops a grain and a second restores it, a rectangle
// sets the counting frame, the reason shows under the pointer, and Import fills data set 1
// with the counted grains, the frame's area and the notes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "files/images/tiff_writer.hpp"
#include "message_boxes.hpp"
#include "modal_dialogs.hpp"
#include "started_window.hpp"
#include "test_files.hpp"
#include "ui/image_import/grain_view.hpp"
#include "ui/image_import/image_import_dialog.hpp"

namespace {

// A 200 x 150 image at 2 micrometres a pixel: grains 1 to 4 whole, 5 cut by the left
// edge, 6 by the top edge. Grain 4, 20 pixels wide, sets the guard margin.
std::string grainsImage() {
  core::LabelGrid grid;
  grid.width = 200;
  grid.height = 150;
  grid.values.assign(200 * 150, 0);
  auto fill = [&](int x0, int y0, int x1, int y1, uint32_t label) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) grid.values[static_cast<size_t>(y * 200 + x)] = label;
  };
  fill(40, 60, 52, 72, 1);
  fill(80, 40, 92, 55, 2);
  fill(120, 90, 135, 100, 3);
  fill(60, 100, 80, 112, 4);
  fill(0, 80, 6, 90, 5);
  fill(150, 0, 160, 8, 6);
  return *files::encodeTiff(grid, {16, true, 0, 2.0});
}

// A mask of three classes: twelve grains of 255, each in a ring of boundary 128.
std::string classesMask() {
  core::LabelGrid grid;
  grid.width = 200;
  grid.height = 150;
  grid.values.assign(200 * 150, 0);
  for (int k = 0; k < 12; ++k) {
    const int x0 = 20 + (k % 4) * 45, y0 = 20 + (k / 4) * 40;
    for (int y = y0; y < y0 + 24; ++y)
      for (int x = x0; x < x0 + 24; ++x) {
        const bool ring = x == x0 || y == y0 || x == x0 + 23 || y == y0 + 23;
        grid.values[static_cast<size_t>(y * 200 + x)] = ring ? 128 : 255;
      }
  }
  return *files::encodeTiff(grid, {8, true, 0, 2.0});
}

QString countsOf(ui::ImageImportDialog* dialog) { return ui::namedChild<QLabel>(dialog, "counts")->text(); }

}  // namespace

class ImageImportDialogTest : public QObject {
  Q_OBJECT

 private:
  TestFiles folder;
  QString write(const QString& name, const std::string& bytes) { return folder.write(name, bytes); }

 private slots:
  void aDroppedImageIsCheckedCorrectedAndImported() {
    MessageBoxes boxes;
    StartedWindow window;
    const QString path = write("section.tif", grainsImage());

    whenTheDialogShows<ui::ImageImportDialog>([](ui::ImageImportDialog* dialog) {
      ui::GrainView* view = dialog->view();
      QTRY_VERIFY(view->isVisible());
      // The frame is [1, 180) x [20, 149): grains 1 to 4 counted, 5 on an exclusion line,
      // 6 outside the frame.
      QCOMPARE(countsOf(dialog),
               QString("4 grains counted over 179 x 129 px; left out: 1 outside the counting frame, 1 "
                       "on the counting frame's exclusion lines."));
      QCOMPARE(view->grainText(4), QString("Grain 5: on the counting frame's exclusion lines, 60 px"));
      QCOMPARE(ui::namedChild<QLabel>(dialog, "pixelSizeSource")->text(), QString("from the file"));

      // A click on grain 2 drops it; a second restores it.
      const QPoint onGrain2 = view->viewPointOf(QPoint(85, 45)).toPoint();
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onGrain2);
      QCOMPARE(countsOf(dialog),
               QString("3 grains counted over 179 x 129 px; left out: 1 outside the counting frame, 1 "
                       "on the counting frame's exclusion lines, 1 dropped by hand."));
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onGrain2);
      QVERIFY(countsOf(dialog).startsWith("4 grains counted"));

      // A rectangle from pixel (30, 30) to pixel (99, 79) around grains 1 and 2 is the counting frame.
      QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, view->viewPointOf(QPoint(30, 30)).toPoint());
      QTest::mouseMove(view, view->viewPointOf(QPoint(60, 50)).toPoint());
      QTest::mouseMove(view, view->viewPointOf(QPoint(99, 79)).toPoint());
      QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, view->viewPointOf(QPoint(99, 79)).toPoint());
      QVERIFY2(countsOf(dialog).startsWith("2 grains counted over 70 x 50 px"), qPrintable(countsOf(dialog)));

      const double before = view->zoom();
      QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 240), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view, &wheel);
      QVERIFY(view->zoom() > before);

      // Each measure of the list is the one it names.
      auto* measure = ui::namedChild<QComboBox>(dialog, "measure");
      measure->setCurrentIndex(measure->findText("Equivalent circle diameter"));
      QCOMPARE(dialog->options().measure, app::GrainMeasure::EquivalentDiameter);
      measure->setCurrentIndex(measure->findText("Smallest rectangle"));
      QCOMPARE(dialog->options().measure, app::GrainMeasure::SmallestRectangle);
      measure->setCurrentIndex(0);

      ui::namedChild<QPushButton>(dialog, "importButton")->click();
    });
    drop(window.form.get(), {path});
    QTRY_COMPARE(window.w().input.pointCount1.caption, std::string("2 points"));
    QCOMPARE(window.w().caption, std::string("Granostereo Lab -- section.tif"));
    // 70 x 50 px of 2 micrometres.
    QCOMPARE(window.w().sample.measuredArea1, std::string("0.014"));
    QVERIFY(window.w().sample.notes.front().find("Imported from section.tif (label image, 16-bit TIFF, 200 x 150 px): "
                                                 "2 grains counted by the unbiased counting frame") == 0);
    QCOMPARE(window.w().sample.measurement, std::optional(core::MeasurementType::EllipseMajor));
    QVERIFY(boxes.texts.isEmpty());
  }

  // A mask of classes that the guess takes for labels opens all the same, saying so; it is
  // imported once its grain and boundary values are named, not before.
  void aMaskOfClassesOpensAndAsksForItsGrainValue() {
    MessageBoxes boxes;
    StartedWindow window;
    const QString path = write("classes.tif", classesMask());

    int shown = 0;
    std::function<void(ui::ImageImportDialog*)> answer = [&](ui::ImageImportDialog* dialog) {
      ++shown;
      if (shown == 1) {
        QVERIFY2(countsOf(dialog).startsWith("The image \"classes.tif\" holds 2 values besides 0, value "),
                 qPrintable(countsOf(dialog)));
        QVERIFY(countsOf(dialog).contains("it looks like a mask of classes. Name its grain value"));
        whenTheDialogShows<ui::ImageImportDialog>(answer);  // the refused import opens it again
        ui::namedChild<QPushButton>(dialog, "importButton")->click();
        return;
      }
      ui::namedChild<QLineEdit>(dialog, "boundaryValue")->setText("128");
      auto* grainValue = ui::namedChild<QLineEdit>(dialog, "grainValue");
      grainValue->setText("255");
      grainValue->setModified(true);
      emit grainValue->editingFinished();
      QVERIFY2(countsOf(dialog).startsWith("12 grains counted"), qPrintable(countsOf(dialog)));
      ui::namedChild<QPushButton>(dialog, "importButton")->click();
    };
    whenTheDialogShows<ui::ImageImportDialog>(answer);
    drop(window.form.get(), {path});
    QTRY_COMPARE(window.w().input.pointCount1.caption, std::string("12 points"));
    QCOMPARE(shown, 2);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains("it looks like a mask of classes"));
    QVERIFY(window.w().sample.notes.front().find("mask of value 255, boundary 128") != std::string::npos);
  }
};

QTEST_MAIN(ImageImportDialogTest)
#include "image_import_dialog_test.moc"
