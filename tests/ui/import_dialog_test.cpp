// "Import table..." in the window: a table dropped on the window opens the import dialog
// with its preview and the detected columns; the import fills data set 1, the choices are
// remembered, a refused import keeps the dialog open; a dropped sample file opens.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "../files/sample_fixtures.hpp"
#include "../files/table_fixtures.hpp"
#include "files/sample_writer.hpp"
#include "message_boxes.hpp"
#include "modal_dialogs.hpp"
#include "started_window.hpp"
#include "test_files.hpp"
#include "ui/import_dialog.hpp"

namespace {

void whenTheDialogShows(std::function<void(ui::ImportDialog*)> what) { whenTheDialogShows<ui::ImportDialog>(what); }

template <class Widget>
Widget* in(ui::ImportDialog* dialog, const char* name) {
  return ui::namedChild<Widget>(dialog, name);
}

void press(ui::ImportDialog* dialog, const char* button) { in<QPushButton>(dialog, button)->click(); }

}  // namespace

class ImportDialogTest : public QObject {
  Q_OBJECT

 private:
  TestFiles folder;
  QString write(const QString& name, const std::string& bytes) { return folder.write(name, bytes); }

 private slots:
  void aDroppedTableIsImportedThroughTheDialog() {
    MessageBoxes boxes;
    StartedWindow window;
    const QString table = write("Results.csv", fixtures::ImageJTable);
    bool seen = false;
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      seen = true;
      auto* preview = in<QTableWidget>(dialog, "previewTable");
      QCOMPARE(preview->rowCount(), 5);
      QCOMPARE(preview->columnCount(), 17);
      QCOMPARE(preview->horizontalHeaderItem(8)->text(), QString("Circ."));
      QCOMPARE(preview->item(0, 5)->text(), QString("40.000"));
      QVERIFY(in<QLabel>(dialog, "formatLabel")->text().contains("the row numbers are left out"));
      QCOMPARE(in<QComboBox>(dialog, "lengthChoice")->currentText(), QString("Major"));
      QCOMPARE(in<QComboBox>(dialog, "widthChoice")->currentText(), QString("Minor"));
      QCOMPARE(in<QComboBox>(dialog, "angleChoice")->currentText(), QString("Angle"));
      QCOMPARE(in<QComboBox>(dialog, "xChoice")->currentText(), QString("X"));
      QCOMPARE(in<QComboBox>(dialog, "areaColumnChoice")->currentText(), QString("Area"));
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("Ellipse Major axis"));
      QVERIFY(!in<QDoubleSpinBox>(dialog, "pixelSizeSpin")->isEnabled());
      in<QComboBox>(dialog, "unitChoice")->setCurrentIndex(0);  // pixels
      QVERIFY(in<QDoubleSpinBox>(dialog, "pixelSizeSpin")->isEnabled());
      in<QDoubleSpinBox>(dialog, "pixelSizeSpin")->setValue(1.2406);
      in<QComboBox>(dialog, "measuredAreaChoice")->setCurrentIndex(2);  // the image's size
      in<QDoubleSpinBox>(dialog, "imageWidthSpin")->setValue(2048);
      in<QDoubleSpinBox>(dialog, "imageHeightSpin")->setValue(1536);
      in<QDoubleSpinBox>(dialog, "minimumSizeSpin")->setValue(0.01);
      press(dialog, "importButton");
    });
    drop(window.form.get(), {table});
    QTRY_VERIFY(seen);
    QTRY_COMPARE(window.w().input.pointCount1.caption, std::string("4 points"));
    QCOMPARE(window.w().sample.outlines1.cell(1, files::LengthColumn), std::string("0.049624"));
    QCOMPARE(window.w().sample.measuredArea1, std::string("4.841553"));
    QCOMPARE(window.w().sample.measurement, std::optional(core::MeasurementType::EllipseMajor));
    QCOMPARE(window.form->windowTitle(), QString("Granostereo Lab -- Results.csv[*]"));
    QVERIFY2(window.form->isWindowModified(), "the imported sample is not saved yet");
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains("1 outline below 0.01 mm left out"));
    QCOMPARE(window.store->values["Import_pixel_size"], std::string("1.2406"));
    QCOMPARE(window.store->values["Import_length"], std::string(""));  // detected, not chosen

    // The next import starts from these choices, but the unit and the image size belong to
    // the table they were given for; another column of lengths brings its partners.
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      QCOMPARE(in<QComboBox>(dialog, "unitChoice")->currentIndex(), -1);
      QVERIFY(!in<QPushButton>(dialog, "importButton")->isEnabled());
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("Choose the table's unit"));
      QCOMPARE(in<QDoubleSpinBox>(dialog, "pixelSizeSpin")->value(), 1.2406);
      QCOMPARE(in<QDoubleSpinBox>(dialog, "imageWidthSpin")->value(), 0.0);
      auto* length = in<QComboBox>(dialog, "lengthChoice");
      length->setCurrentIndex(length->findText("Feret"));
      emit length->activated(length->currentIndex());
      QCOMPARE(in<QComboBox>(dialog, "widthChoice")->currentText(), QString("MinFeret"));
      QCOMPARE(in<QComboBox>(dialog, "angleChoice")->currentText(), QString("FeretAngle"));
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("Maximum length"));
      press(dialog, "cancelButton");
    });
    // The imported sample is not saved: replacing it is asked first.
    boxes.answers = {"Do not save"};
    window.form->importTables({table.toStdString()});
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(window.w().sample.measurement, std::optional(core::MeasurementType::EllipseMajor));  // cancelled
  }

  void severalTablesTakeEachItsOwnPixelSizeAndArea() {
    MessageBoxes boxes;
    StartedWindow window;
    const QString a = write("a.csv", fixtures::SectionA), b = write("b.csv", fixtures::SectionB);
    bool seen = false;
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      seen = true;
      in<QComboBox>(dialog, "unitChoice")->setCurrentIndex(0);  // pixels
      in<QDoubleSpinBox>(dialog, "pixelSizeSpin")->setValue(0.5);
      auto* sections = in<QTableWidget>(dialog, "sectionsTable");
      QVERIFY(!sections->isEnabled());
      in<QCheckBox>(dialog, "eachTableCheck")->setChecked(true);
      QVERIFY(sections->isEnabled());
      QVERIFY(!in<QDoubleSpinBox>(dialog, "pixelSizeSpin")->isEnabled());
      QCOMPARE(sections->item(0, 0)->text(), QString("a.csv"));
      QCOMPARE(sections->item(1, 1)->text(), QString("0.5"));  // from the pixel size for all
      sections->item(1, 1)->setText("2");
      sections->item(0, 2)->setText("1000000px");
      sections->item(1, 2)->setText("wide");
      QVERIFY(!in<QPushButton>(dialog, "importButton")->isEnabled());
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("b.csv: A measured area is a number above 0"));
      sections->item(1, 2)->setText("");
      sections->item(1, 3)->setText("1000 x 800");
      QVERIFY(in<QPushButton>(dialog, "importButton")->isEnabled());
      press(dialog, "importButton");
    });
    drop(window.form.get(), {a, b});
    QTRY_VERIFY(seen);
    QTRY_COMPARE(window.w().input.pointCount1.caption, std::string("5 points"));
    // 10^6 px of 0.5 um and 1000 x 800 px of 2 um: 0.25 + 3.2 mm^2; 20 px at 0.5 and 2 um.
    QCOMPARE(window.w().sample.measuredArea1, std::string("3.45"));
    QCOMPARE(window.w().sample.outlines1.cell(1, files::LengthColumn), std::string("0.01"));
    QCOMPARE(window.w().sample.outlines1.cell(3, files::LengthColumn), std::string("0.04"));
  }

  void aRefusedImportKeepsTheDialogOpenAndTheWindowAsItWas() {
    MessageBoxes boxes;
    StartedWindow window;
    window.w().sample.outlines1.set(1, files::LengthColumn, "7");
    const QString bad = write("bad.csv", "Major,Minor\n1,2\n3,x\n");
    int shown = 0;
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      ++shown;
      in<QComboBox>(dialog, "unitChoice")->setCurrentIndex(2);  // mm
      press(dialog, "importButton");
      whenTheDialogShows([&](ui::ImportDialog* again) {
        ++shown;
        press(again, "cancelButton");
      });
    });
    window.form->importTables({bad.toStdString()});
    QCOMPARE(shown, 2);
    QCOMPARE(boxes.texts,
             QStringList({"\"bad.csv\", row 2, column \"Minor\": \"x\" is not a number. Nothing was imported"}));
    QCOMPARE(window.w().sample.outlines1.cell(1, files::LengthColumn), std::string("7"));
    QVERIFY2(window.store->values.count("Import_unit") == 0, "nothing to remember");

    // A table that cannot be read shows no dialog at all.
    window.form->importTables({write("utf16.csv",
                                     "\xFF\xFE"
                                     "A")
                                   .toStdString()});
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(boxes.texts[1].contains("UTF-16"));
  }

  // A table without lengths has its other columns mapped by name and none to Length, and
  // Import waits, with the reason, for the user's choice; nothing the dialog put there of
  // itself is remembered, so the next ImageJ table opens as detected.
  void aTableWithoutLengthsMapsNoLengthAndTheNextTableOpensAsDetected() {
    MessageBoxes boxes;
    StartedWindow window;
    const QString areas = write("areas.csv", "Area,X,Y,Angle\n0.5,1,2,30\n0.7,3,4,60\n");
    int shown = 0;
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      ++shown;
      QCOMPARE(in<QComboBox>(dialog, "lengthChoice")->currentText(), QString("(none)"));
      QCOMPARE(in<QComboBox>(dialog, "angleChoice")->currentText(), QString("Angle"));
      QCOMPARE(in<QComboBox>(dialog, "xChoice")->currentText(), QString("X"));
      QCOMPARE(in<QComboBox>(dialog, "yChoice")->currentText(), QString("Y"));
      QCOMPARE(in<QComboBox>(dialog, "areaColumnChoice")->currentText(), QString("Area"));
      in<QComboBox>(dialog, "unitChoice")->setCurrentIndex(2);
      QVERIFY(!in<QPushButton>(dialog, "importButton")->isEnabled());
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("The table has no column of ImageJ's lengths"));
      QCOMPARE(dialog->rememberedChoices().columns.length, app::ColumnChoice());
      press(dialog, "cancelButton");
    });
    window.form->importTables({areas.toStdString()});
    QCOMPARE(shown, 1);
    QVERIFY(window.w().sample.outlines1.empty(1, files::LengthColumn));

    // A length the user chooses is remembered; the columns the dialog chose are not.
    const QString lengths = write("lengths.csv", "Area,Len,X,Y\n0.5,1,2,30\n0.7,3,4,60\n");
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      auto* length = in<QComboBox>(dialog, "lengthChoice");
      length->setCurrentIndex(length->findText("Len"));
      emit length->activated(length->currentIndex());
      in<QComboBox>(dialog, "unitChoice")->setCurrentIndex(2);
      QVERIFY(in<QPushButton>(dialog, "importButton")->isEnabled());
      press(dialog, "importButton");
    });
    window.form->importTables({lengths.toStdString()});
    QTRY_COMPARE(window.w().input.pointCount1.caption, std::string("2 points"));
    QCOMPARE(window.store->values["Import_length"], std::string("Len"));
    for (const char* key : {"Import_x", "Import_y", "Import_area", "Import_angle"})
      QCOMPARE(window.store->values[key], std::string());

    // An ImageJ table, which has no "Len", opens with its own lengths; its unit is asked,
    // unless its names state it.
    const QString imageJ = write("Results.csv", "Area (mm^2),Major,Minor\n0.4,1,0.5\n");
    boxes.answers = {"Do not save"};
    shown = 0;
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      ++shown;
      QCOMPARE(in<QComboBox>(dialog, "lengthChoice")->currentText(), QString("Major"));
      QCOMPARE(in<QComboBox>(dialog, "unitChoice")->currentIndex(), static_cast<int>(app::TableUnit::Millimetre));
      press(dialog, "cancelButton");
    });
    window.form->importTables({imageJ.toStdString()});
    QCOMPARE(shown, 1);
  }

  // The sizes as the circles of the areas are the user's choice, offered from the sample's
  // type and held to a column of areas.
  void theEquivalentDiameterIsChosenInTheDialogAndNeedsTheAreas() {
    MessageBoxes boxes;
    StartedWindow window;
    const QString table = write("Results.csv", "Area,Major,Minor\n0.5,1,0.5\n0.2,0.6,0.4\n");
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      auto* check = in<QCheckBox>(dialog, "equivalentDiameterCheck");
      QVERIFY(!check->isChecked());
      in<QComboBox>(dialog, "unitChoice")->setCurrentIndex(2);  // mm
      check->setChecked(true);
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("Equivalent circle diameter"));
      auto* area = in<QComboBox>(dialog, "areaColumnChoice");
      area->setCurrentIndex(0);  // (none)
      QVERIFY(!in<QPushButton>(dialog, "importButton")->isEnabled());
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("choose the column of areas"));
      area->setCurrentIndex(area->findText("Area"));
      // Data set 2 keeps the type of data set 1: the choice is not offered there.
      in<QComboBox>(dialog, "dataSetChoice")->setCurrentIndex(1);
      QVERIFY(!check->isEnabled());
      in<QComboBox>(dialog, "dataSetChoice")->setCurrentIndex(0);
      press(dialog, "importButton");
    });
    window.form->importTables({table.toStdString()});
    QTRY_COMPARE(window.w().input.pointCount1.caption, std::string("2 points"));
    QCOMPARE(window.w().sample.measurement, std::optional(core::MeasurementType::EquivalentDiameter));

    // The next import starts from the sample's type, and unchecking it gives the columns' own.
    boxes.answers = {"Do not save"};
    whenTheDialogShows([&](ui::ImportDialog* dialog) {
      auto* check = in<QCheckBox>(dialog, "equivalentDiameterCheck");
      QVERIFY(check->isChecked());
      in<QComboBox>(dialog, "unitChoice")->setCurrentIndex(2);
      check->setChecked(false);
      QVERIFY(in<QLabel>(dialog, "measurementLabel")->text().contains("Ellipse Major axis"));
      press(dialog, "importButton");
    });
    window.form->importTables({table.toStdString()});
    QTRY_COMPARE(window.w().sample.measurement, std::optional(core::MeasurementType::EllipseMajor));
  }

  void droppedSampleFilesOpenAsOpenOpensThem() {
    MessageBoxes boxes;
    StartedWindow window;
    drop(window.form.get(), {write("raw.csd", *files::sampleFileText(fixtures::rawSample(), "raw.csd", "1.61"))});
    QTRY_COMPARE(window.w().caption, std::string("Granostereo Lab -- raw.csd"));
    QCOMPARE(window.w().sample.notes, fixtures::rawSample().notes);
    // An older sample file saved as .txt is a sample, not a table.
    drop(window.form.get(), {write("old.txt", "1 2 3\nF\n0\nP\n50\n0\nL\n2.5\n1.5\n")});
    QTRY_COMPARE(window.w().caption, std::string("Granostereo Lab -- old.txt"));
    QCOMPARE(window.w().input.pointCount1.caption, std::string("2 points"));
    QVERIFY(boxes.texts.isEmpty());

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(folder.filePath("letter.docx"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.form.get(), &enter);
    QVERIFY(!enter.isAccepted());
  }
};

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
