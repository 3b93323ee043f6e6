// The about box, the web and e-mail links, the help viewer and the announcement of a new
// version, with the desktop's handlers of addresses replaced by the test's.
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "app/web_links.hpp"
#include "message_boxes.hpp"
#include "started_window.hpp"

// Receives the addresses handed to the desktop.
class AddressCatcher : public QObject {
  Q_OBJECT

 public:
  QStringList addresses;
  AddressCatcher() {
    // Qt calls the handler by its slot name, so "open" must stay a slot of this class with that
    // spelling. While the catcher lives, these three schemes reach it instead of a browser or mail
    // program.
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~AddressCatcher() override {
    // The handlers are registered for the whole process, so they must go before the object they
    // point to does.
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
  }

 public slots:
  // Order and repeats are kept, so a test can compare the whole list and notice a missing, extra
  // or doubled opening.
  void open(const QUrl& url) { addresses << url.toString(); }
};

namespace {

// Runs check on the about box once it is shown, then closes it.
void whileAboutBoxShown(ui::MainWindow& form, const std::function<void(ui::AboutDialog&)>& check) {
  // Queued before the click, because the click does not return until the box is closed; the timer
  // then fires inside the box's own event loop. That is also why capturing check and form by
  // reference holds.
  QTimer::singleShot(0, &form, [&] {
    auto* dialog = ui::namedChild<ui::AboutDialog>(&form, "aboutDialog");
    QTRY_VERIFY(dialog->isVisible());
    check(*dialog);
    ui::namedChild<QPushButton>(dialog, "okButton")->click();
  });
  QTest::mouseClick(ui::namedChild<QToolButton>(&form, "aboutButton"), Qt::LeftButton);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. Each test makes its own window or
// help viewer, so no widget state passes from one to the next.
class WebLinksTest : public QObject {
  Q_OBJECT

 private slots:
  void theAboutBoxShowsTheVersionEveryTime() {
    StartedWindow window;
    // A failed QCOMPARE inside the lambda leaves only the lambda. The flag is set on its last
    // line, so it proves that the checks ran to their end.
    bool checked = false;
    whileAboutBoxShown(*window.form, [&](ui::AboutDialog& box) {
      QVERIFY(box.isModal());
      QCOMPARE(box.windowTitle(), QString("About"));
      QCOMPARE(box.size(), QSize(495, 362));
      auto* pages = ui::namedChild<QTabWidget>(&box, "pages");
      QCOMPARE(pages->tabText(0), QString("Information"));
      QCOMPARE(pages->tabText(1), QString("Acknowledgements"));
      QCOMPARE(pages->tabText(2), QString("How to cite"));
      QVERIFY(ui::namedChild<QTextBrowser>(&box, "citation")
                  ->toPlainText()
                  .contains("Granostereolab (version 1.61, 2025). Tarnveld Geoscience. https://granostereolab.org/"));
      auto* version = ui::namedChild<QLabel>(&box, "versionLabel");
      QCOMPARE(version->text(), QString("Granostereolab 1.61"));
      QVERIFY(!ui::namedChild<QTextBrowser>(&box, "acknowledgements")->toPlainText().isEmpty());
      // Spoils the caption on purpose: the second opening below must show the version again, not
      // what the first one left.
      version->setText("changed");
      checked = true;
    });
    QVERIFY(checked);
    whileAboutBoxShown(*window.form, [](ui::AboutDialog& box) {
      QCOMPARE(ui::namedChild<QLabel>(&box, "versionLabel")->text(), QString("Granostereolab 1.61"));
    });
  }

  void theAboutBoxLinksOpenTheWebPageAndANewMessage() {
    AddressCatcher catcher;
    StartedWindow window;
    whileAboutBoxShown(*window.form, [](ui::AboutDialog& box) {
      for (const char* link : {"emailLabel", "webAddressLabel", "iconLabel"})
        QTest::mouseClick(ui::namedChild<QLabel>(&box, link), Qt::LeftButton);
    });
    // The addresses come in the order of the clicks: the e-mail label first, then the web address
    // twice, once from its label and once from the icon.
    QCOMPARE(catcher.addresses,
             QStringList({QString("mailto:") + app::MakerEmail + "?subject=Granostereolab_1.61",
                          QString("http://") + app::MakerWebAddress, QString("http://") + app::MakerWebAddress}));
    // An override cursor set while a link opens must be taken back by the time the click returns.
    QVERIFY(!QApplication::overrideCursor());
  }

  void theToolbarPictureOpensTheHomePage() {
    AddressCatcher catcher;
    StartedWindow window;
    QTest::mouseClick(window.widget<QLabel>("homePageLink"), Qt::LeftButton);
    QCOMPARE(catcher.addresses, QStringList{app::HomePage});
    QVERIFY(!QApplication::overrideCursor());
  }

  // Beside the program (the build tree), else where the installation puts it, whatever the
  // current folder.
  void helpIsLookedUpBesideTheProgramThenWhereItIsInstalled() {
    // An empty folder as the current one makes a lookup relative to it give a path that differs
    // from both expected ones.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QDir program(QCoreApplication::applicationDirPath());
    // With no help file beside the test program, the installed path is expected. cleanPath folds
    // the "..", as the comparison is of text, not of files.
    QCOMPARE(ui::helpFilePath(), QDir::cleanPath(program.filePath("../share/granostereolab/Granostereolab.html")));
    // An empty file is enough, since only the path chosen is compared.
    QFile beside(program.filePath("Granostereolab.html"));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.close();
    QCOMPARE(ui::helpFilePath(), program.filePath("Granostereolab.html"));
    // Must be gone before the window below asks for help, or the viewer would find this empty
    // file.
    beside.remove();
    QDir::setCurrent(before);

    // Next to this test there is no help file: the viewer says so.
    StartedWindow window;
    window.click("helpButton");
    auto* help = window.widget<ui::HelpWindow>("helpWindow");
    QVERIFY(help->isVisible());
    QVERIFY(ui::namedChild<QTextBrowser>(help, "browser")->toPlainText().contains("Help not found"));
  }

  void theShippedHelpOpensAtItsContents() {
    const QString path = QDir(GRANOSTEREO_PROGRAM_DIR).filePath("Granostereolab.html");
    QVERIFY2(QFile::exists(path), "the build puts the help next to the program");
    ui::HelpWindow help;
    help.showContents(path);
    auto* browser = ui::namedChild<QTextBrowser>(&help, "browser");
    QCOMPARE(browser->source().fragment(), QString("contents"));
    const QString text = browser->toPlainText();
    for (const char* topic : {"Contents", "Measured area", "Measurement type", "Outline shape", "Size scale",
                              "Frequency data", "Correction method", "Classic CSD", "Print Graph", "Copy Graph", "Save Graph",
                              ".csd files", "Older text files", "granostereo calc", "convert", "synthesize", "validate"})
      QVERIFY2(text.contains(topic), topic);
    // The build fills the program's version into the help's title and heading.
    QCOMPARE(browser->documentTitle(), QString("Granostereolab 1.61 Help"));
    QVERIFY(text.startsWith("Granostereolab 1.61\n"));

    // Every link of the contents leads to a place in the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    int links = 0;
    // For href="#contents" the capture is "contents", and name="contents" must occur in the file.
    // Only targets of lower-case letters match, so an anchor with a digit or capital would go
    // unchecked.
    for (const QRegularExpressionMatch& link : QRegularExpression("href=\"#([a-z]+)\"").globalMatch(html)) {
      QVERIFY2(html.contains("name=\"" + link.captured(1) + "\""), qPrintable(link.captured(1)));
      ++links;
    }
    // Without a match the loop would pass having checked nothing; at least 21 links must have been
    // found.
    QVERIFY(links > 20);
  }

  // Last: the click ends the program's event loop.
  void theAnnouncementOpensTheDownloadPageAndEndsWithoutTheCloseSequence() {
    AddressCatcher catcher;
    MessageBoxes boxes;
    StartedWindow window(std::map<std::string, std::string>{{"Download_url", "https://example.org/get"}});
    window.w().toolbar.newVersion = {"There is a new version 1.62 of this program available - click here to download", true};
    // Unsaved changes would make an ordinary close ask about saving, so the empty message list
    // below shows that this way out skips the question.
    window.w().modified = true;
    window.form->refresh();
    auto* announcement = window.widget<QLabel>("newVersionLabel");
    QTRY_VERIFY(announcement->isVisible());
    QTest::mouseClick(announcement, Qt::LeftButton);
    QCOMPARE(catcher.addresses, QStringList{"https://example.org/get"});
    QVERIFY2(!window.store->values.count("Formwidth"), "no settings written");
    QVERIFY2(boxes.texts.isEmpty(), "no save question");
  }
};

QTEST_MAIN(WebLinksTest)
#include "web_links_test.moc"
