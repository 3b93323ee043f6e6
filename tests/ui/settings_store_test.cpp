// The QSettings store on a temporary location: values as texts, read back by a new
// window, and the key path of the organisation and application.
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "message_boxes.hpp"
#include "ui/main_window.hpp"
#include "ui/qt_settings_store.hpp"

// Checks that settings survive from one store or window to the next, using real QSettings files in
// a temporary folder. The folder must be set before the first store is opened, which initTestCase
// does. The test functions run in the order written, and this matters: the first expects
// "Formwidth" to be absent, and the second writes the window's settings on closing.
class SettingsStoreTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

 private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  }

  void valuesAreStoredAsTextUnderTheProgramsKey() {
    ui::QtSettingsStore store;
    // A key never written gives no value at all, whereas one stored as an empty text gives that
    // empty text back, as checked below.
    QCOMPARE(store.value("Formwidth"), std::optional<std::string>());
    store.setValue("Formwidth", "1234");
    store.setValue("Calculate_Prox", "");
    ui::QtSettingsStore reopened;
    QCOMPARE(reopened.value("Formwidth"), std::optional<std::string>("1234"));
    QCOMPARE(reopened.value("Calculate_Prox"), std::optional<std::string>(""));
    // Reads past the store to prove the organisation and application names under which the values
    // lie.
    QSettings direct(QSettings::NativeFormat, QSettings::UserScope, "Tarnveld", "Granostereolab");
    QCOMPARE(direct.value("Formwidth").toString(), QString("1234"));
  }

  void settingsWrittenOnCloseAreReadAtTheNextStart() {
    MessageBoxes boxes;
    {
      // The inner block destroys the first window before the next one is built, so the values can
      // only arrive through the stored settings.
      ui::MainWindow window({});
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.resize(1111, 777);
      window.state().results.calculateProximity = true;
      window.state().results.smoothing = 0.02;
      QVERIFY(window.close());
    }
    ui::MainWindow next({});
    QCOMPARE(next.size(), QSize(1111, 777));
    QVERIFY(next.state().results.calculateProximity);
    QCOMPARE(next.state().results.smoothing, 0.02);
    QVERIFY(boxes.texts.isEmpty());
  }
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
