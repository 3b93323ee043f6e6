/*
 * Assembles the main window around one window state, w, which the workbench changes and the pages
 * show. A click in the toolbar or on a page goes through run: it commits an open cell editor,
 * hands the operation to the workbench and then refreshes the window from w. Files to import or
 * open come from a file dialog or a drop, and both ways meet in the same import methods. While the
 * workbench is running, run turns new operations away, the event filter drops input to this
 * window, and closing is refused.
 */
#include "ui/main_window.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/graph_file_name.hpp"
#include "app/import_choices.hpp"
#include "app/printed_report.hpp"
#include "files/paths.hpp"
#include "files/images/image_reader.hpp"
#include "files/result_table.hpp"
#include "ui/compare_dialog.hpp"
#include "ui/image_import/image_import_dialog.hpp"
#include "ui/image_import/image_import_dialog.hpp"
#include "ui/import_dialog.hpp"
#include "ui/hints.hpp"
#include "ui/object_names.hpp"
#include "ui/print_dialogs.hpp"
#include "ui/program_icon.hpp"
#include "ui/qt_settings_store.hpp"
#include "ui/report_printer.hpp"
#include "ui/widget_choices.hpp"

namespace ui {

// Without a settings store from the caller, the window makes a QtSettingsStore. The order in the
// body matters: the toolbar yields progressShown_, which the host takes, the workbench takes the
// host, and the pages take the workbench.
MainWindow::MainWindow(std::vector<std::string> arguments, std::unique_ptr<app::SettingsStore> settings)
    : settings_(settings ? std::move(settings) : std::make_unique<QtSettingsStore>()), arguments_(std::move(arguments)) {
  setWindowTitle("Granostereolab");
  setWindowIcon(programIcon());
  setMinimumSize(1000, 700);
  setAcceptDrops(true);
  // A locale with a decimal comma gives ','. toLatin1 gives 0 for a character outside Latin-1,
  // such as the Arabic decimal separator, and the next line then falls back to '.'.
  w.sample.decimalSeparator = QLocale().decimalPoint().front().toLatin1();
  if (w.sample.decimalSeparator == 0) w.sample.decimalSeparator = '.';

  // Made before buildToolBar, which places it on the bar and stores the action that shows or hides
  // it.
  progressBar = named(new QProgressBar, "progressBar");
  progressBar->setRange(0, 100);
  // As wide as the toolbar has room for beside its buttons, at most 160 pixels.
  progressBar->setMaximumWidth(160);
  progressBar->setMinimumWidth(24);
  progressBar->setTextVisible(false);
  progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  buildToolBar();
  host_ = std::make_unique<QtHost>(this, progressBar, progressShown_);
  workbench_ = std::make_unique<app::Workbench>(w, *host_);
  http_ = std::make_unique<QtHttpGet>();
  // The shell gets a bare pointer; http_ keeps the ownership.
  workbench_->shell().setHttp(http_.get());
  connect(http_.get(), &QtHttpGet::answered, this, &MainWindow::showNewVersion);
  // Controls are disabled only when the host is busy and the workbench is running; busy without a
  // running operation leaves them enabled.
  connect(host_.get(), &QtHost::busyChanged, this,
          [this](bool busy) { setOperationsEnabled(!busy || !workbench_->running()); });

  // The pages start their operations through this closure, so theirs get the same commit, dispatch
  // and refresh as the toolbar's.
  Dispatch dispatch = [this](const std::function<void()>& operation, Refresh scope) { run(operation, scope); };
  inputPage = named(new InputPage(*workbench_, dispatch), "inputPage");
  resultsPage = named(new ResultsPage(*workbench_, dispatch), "resultsPage");
  pages = named(new QTabWidget, "pages");
  pages->addTab(inputPage, "Data input");
  pages->addTab(resultsPage, "Results");
  // Connected after both tabs are added, since adding the first tab already changes the current
  // page and would reach the state. An index that stands for no main page leaves w.mainPage as it
  // was.
  connect(pages, &QTabWidget::currentChanged, this, [this](int page) {
    if (auto mainPage = mainPageAt(page)) w.mainPage = *mainPage;
    if (w.mainPage == app::MainPage::Results) resultsPage->showOutOfDate();
  });
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 2, 6, 0);
  layout->setSpacing(2);
  layout->addWidget(buildBanner());
  layout->addWidget(pages, 1);
  setCentralWidget(central);
  statusBar()->setSizeGripEnabled(true);

  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    auto* tray = new QSystemTrayIcon(programIcon(), this);
    tray->setToolTip("Test");
    tray->show();
  }
  // Installed on the application, the filter sees the events of every widget in it; eventFilter
  // then picks out those of this window.
  qApp->installEventFilter(this);

  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                         : QRect(0, 0, 1920, 1080);
  // The default place is the middle of the screen: on the 1920 by 1080 fallback the centres are
  // (959, 539) and (499, 349), so the window goes to (460, 190). Stored bounds, applied next,
  // override this.
  resize(1000, 700);
  move(screen.center() - rect().center());
  // Dispatched directly, not through run, because the refresh at the end of the constructor shows
  // the result.
  workbench_->dispatch(
      [&] { applyStoredBounds(workbench_->shell().start(*settings_, screen.width(), screen.height())); });
  aboutDialog = named(new AboutDialog(*workbench_, this), "aboutDialog");
  refresh();
}

// The pages refer to the window state, so they go before the state does.
MainWindow::~MainWindow() {
  // The filter reads workbench_, so it goes before any member is destroyed. takeCentralWidget
  // hands the widget over to the caller, which is why it is deleted here, and the pages go with
  // it.
  qApp->removeEventFilter(this);
  delete takeCentralWidget();
}

// Each bound stands alone, and a missing one keeps the present value: with only a width of 1200
// stored, the window becomes 1200 by 700. The minimum size still holds, so a stored width of 800
// gives 1000.
void MainWindow::applyStoredBounds(const app::AppSettings& stored) {
  resize(stored.windowWidth.value_or(width()), stored.windowHeight.value_or(height()));
  move(stored.windowLeft.value_or(x()), stored.windowTop.value_or(y()));
}

// Returns a button without a parent; the toolbar takes ownership when the button is added to it. A
// null icon selects the text-only style, so no room is kept for a picture.
QToolButton* MainWindow::toolButton(const QString& caption, const std::string& hint, QIcon icon) {
  auto* button = new QToolButton;
  button->setText(caption);
  button->setIcon(icon);
  button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  if (!hint.empty()) setHint(button, hint);
  return button;
}

// Creates the buttons, places them in order and connects them. It also sets the actions and button
// list that refresh, the host and fitToolBar work with later.
void MainWindow::buildToolBar() {
  QToolBar* bar = addToolBar("Tools");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(16, 16));
  // Otherwise a right click would bring up the main window's own menu, with which the user could
  // hide the toolbar.
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  QStyle* s = style();
  openButton = named(toolButton("&Open", "|Open an existing file", s->standardIcon(QStyle::SP_DialogOpenButton)),
                     "openButton");
  importButton = named(toolButton("Import table\u2026",
                                  "|Import measurements from a results table of image analysis (ImageJ/Fiji, CSV)"),
                       "importButton");
  imageButton =
      named(toolButton("Import image\u2026", "|Measure the grains of a segmented image: a label image or a mask"),
            "imageButton");
  auto* saveButton = named(toolButton("Save", "|Save CSD data to a file", s->standardIcon(QStyle::SP_DialogSaveButton)),
                           "saveButton");
  // Import table…, Print and Export results… go without a picture: the style has none that
  // means them, and Save's disk would make two savings look alike. Their room keeps the
  // toolbar whole at the window's smallest width, the progress bar of a Calculate included.
  auto* printButton = named(toolButton("&Print", "|Print CSD graph and information"), "printButton");
  auto* exportButton = named(toolButton("Export results…", "|Save the results as JSON and CSV files"), "exportButton");
  clearButton = named(toolButton("Clear", "|Clear data", s->standardIcon(QStyle::SP_FileIcon)), "clearButton");
  auto* compareButton = named(toolButton("Compare samples\u2026", "|Overlay the classic plots of several sample files"),
                              "compareButton");
  newVersionLabel = named(new ClickLabel("New version available"), "newVersionLabel");
  newVersionLabel->setWordWrap(true);
  newVersionLabel->setMinimumWidth(340);  // the announcement on two lines
  newVersionLabel->setStyleSheet("color: blue; text-decoration: underline;");
  calculateButton = named(
      toolButton("Calculate", "|Calculate population density", s->standardIcon(QStyle::SP_MediaPlay)), "calculateButton");
  calculateButton->setStyleSheet(
      "QToolButton { color: white; background-color: rgb(200, 30, 30); border-radius: 3px;"
      " padding: 3px 6px; font-weight: bold; }"
      "QToolButton:disabled { background-color: rgb(200, 150, 150); }");
  auto* helpButton = named(toolButton("Help", "|Launch help file", s->standardIcon(QStyle::SP_DialogHelpButton)),
                           "helpButton");
  auto* aboutButton = named(
      toolButton("About", "|About Granostereolab", s->standardIcon(QStyle::SP_MessageBoxInformation)), "aboutButton");
  auto* exitButton = named(toolButton("E&xit", "|Close program", s->standardIcon(QStyle::SP_DialogCloseButton)),
                           "exitButton");
  auto* homePageLink = named(new ClickLabel, "homePageLink");
  homePageLink->setPixmap(programIcon().pixmap(24, 24));
  setHint(homePageLink, "|Go to Granostereolab website");

  // The order in these lists is the order on the bar.
  for (QWidget* widget : std::initializer_list<QWidget*>{openButton, importButton, imageButton, saveButton, printButton,
                                                         exportButton, clearButton, compareButton})
    bar->addWidget(widget);
  bar->addSeparator();
  // A widget on a toolbar is shown and hidden through the action that addWidget returns, not
  // through the widget itself, so the action is kept.
  newVersionShown_ = bar->addWidget(newVersionLabel);
  newVersionShown_->setVisible(false);
  bar->addWidget(calculateButton);
  progressShown_ = bar->addWidget(progressBar);
  progressShown_->setVisible(false);
  bar->addSeparator();
  for (QWidget* widget : std::initializer_list<QWidget*>{helpButton, aboutButton, exitButton}) bar->addWidget(widget);
  // These are the buttons that fitToolBar may reduce to their icons; while the list is empty, it
  // does nothing.
  pictureButtons_ = {helpButton, aboutButton, exitButton};
  // The empty widget takes up the spare width and so pushes the home page link to the right end.
  auto* spacer = new QWidget;
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(spacer);
  bar->addWidget(homePageLink);

  // Refresh::All redraws the results page too and goes with operations that replace the sample,
  // save it or calculate. Refresh::Input leaves the results as drawn and at most updates their
  // out-of-date mark.
  connect(openButton, &QToolButton::clicked, this,
          [this] { run([this] { workbench_->sampleFiles().openSample(); }, Refresh::All); });
  connect(importButton, &QToolButton::clicked, this, &MainWindow::chooseTablesToImport);
  connect(imageButton, &QToolButton::clicked, this, &MainWindow::chooseImagesToImport);
  addRecentSamplesMenu();
  connect(saveButton, &QToolButton::clicked, this,
          [this] { run([this] { workbench_->sampleFiles().saveSample(); }, Refresh::All); });
  connect(clearButton, &QToolButton::clicked, this,
          [this] { run([this] { workbench_->sampleFiles().newSample(); }, Refresh::All); });
  connect(calculateButton, &QToolButton::clicked, this,
          [this] { run([this] { workbench_->calculator().calculate(); }, Refresh::All); });
  // Exit takes the same way as the window's close button, so closeEvent asks and stores the bounds
  // for both.
  connect(exitButton, &QToolButton::clicked, this, &QWidget::close);
  connect(printButton, &QToolButton::clicked, this, [this] { run([this] { printReport(); }, Refresh::Input); });
  connect(exportButton, &QToolButton::clicked, this,
          [this] { run([this] { workbench_->resultExport().exportResults(); }, Refresh::Input); });
  connect(compareButton, &QToolButton::clicked, this, [this] {
    const Dispatch dispatch = [this](const std::function<void()>& operation, Refresh scope) { run(operation, scope); };
    run([this, dispatch] { compareSamples(this, *host_, dispatch, files::folderOf(w.fileName)); }, Refresh::Input);
  });
  connect(helpButton, &QToolButton::clicked, this, &MainWindow::showHelp);
  connect(aboutButton, &QToolButton::clicked, this, [this] { aboutDialog->exec(); });
  connect(homePageLink, &ClickLabel::clicked, this,
          [this] { run([this] { workbench_->shell().openHomePage(); }, Refresh::Input); });
  connect(newVersionLabel, &ClickLabel::clicked, this,
          [this] { run([this] { workbench_->shell().downloadNewVersion(); }, Refresh::Input); });
}

// "Open recent" on the Open button's arrow: the samples opened or saved last, newest first.
void MainWindow::addRecentSamplesMenu() {
  auto* menu = named(new QMenu("Open recent", openButton), "recentSamplesMenu");
  // setMenu does not take ownership; the menu is deleted as a child of openButton.
  openButton->setMenu(menu);
  // A click on the button itself still opens a file through the dialog; only the arrow opens the
  // menu.
  openButton->setPopupMode(QToolButton::MenuButtonPopup);
  // The entries are built anew each time the menu opens, so they follow w.recentSamples without
  // any update elsewhere.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    menu->clear();
    menu->addSection("Open recent");
    int number = 0;
    for (const std::string& path : w.recentSamples) {
      const QString file = QString::fromStdString(path);
      // The number is the entry's shortcut key: the first gets 1, the tenth 10 % 10 = 0, and an
      // eleventh 1 again. The file name is filled in last, so a percent sign in it is not taken
      // for a place marker.
      QAction* item = menu->addAction(QString("&%1  %2").arg(++number % 10).arg(QFileInfo(file).fileName()));
      item->setStatusTip(file);
      item->setToolTip(file);
      // The action holds its own copy of the path, which stays valid when the list in the window
      // state changes.
      connect(item, &QAction::triggered, this,
              [this, path] { run([this, path] { workbench_->sampleFiles().openSampleFile(path); }, Refresh::All); });
    }
    if (w.recentSamples.empty()) menu->addAction("No sample opened yet")->setEnabled(false);
  });
}

// Called from within run, so the workbench has the operation in hand while the printer is chosen.
// Nothing is printed when the report is not ready or no printer comes back.
void MainWindow::printReport() {
  const app::CalculationState& calc = workbench_->calculation();
  if (!app::readyToPrintReport(calc, w, *host_)) return;
  // Printed to a file, the report lands beside its sample, named after it.
  const QString file = QString::fromStdString(app::suggestedGraphPath(w.fileName, "report", ".pdf"));
  // The ui:: prefix is needed: inside the class, the plain name would find this member instead of
  // the free function. The charts come from the results page through the callback.
  if (auto printer = chooseReportPrinter(this, file))
    ui::printReport(*printer, w, calc, [this](app::ResultPage page) { return resultsPage->chartOfPage(page); });
}

// The help window is made at the first call and reused afterwards. Raising and activating it
// brings it forward when it is already open behind another window.
void MainWindow::showHelp() {
  if (!helpWindow) helpWindow = named(new HelpWindow(this), "helpWindow");
  helpWindow->showContents(helpFilePath());
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
}

// The file dialog starts in the sample's folder, or in the current folder while the sample has no
// file name. Cancelling gives an empty list, on which importTables returns at once.
void MainWindow::chooseTablesToImport() {
  if (workbench_->running()) return;
  const QString folder =
      QString::fromStdString(w.fileName.empty() ? files::currentFolder() : files::folderOf(w.fileName));
  const QStringList chosen =
      QFileDialog::getOpenFileNames(this, "Import table", folder, "Results tables (*.csv *.tsv *.txt);;All files (*)");
  std::vector<std::string> tables;
  for (const QString& path : chosen) tables.push_back(path.toStdString());
  importTables(tables);
}

// Imports in four steps: preview the first table, ask about unsaved changes, let the user choose
// options, then import all tables with these options. Drops arrive here without passing
// chooseTablesToImport, so the checks for an empty list and a running operation are made here as
// well.
void MainWindow::importTables(const std::vector<std::string>& tables) {
  if (tables.empty() || workbench_->running()) return;
  commitOpenEditor();
  app::TableImport& import = workbench_->tableImport();
  std::optional<files::ResultTable> preview;
  app::TableImportOptions remembered;
  // Dispatched without a refresh, since reading the choices and the preview leaves nothing new for
  // the window to show.
  workbench_->dispatch([&] {
    remembered = app::readImportChoices(*settings_);
    preview = import.preview(tables.front());
  });
  if (!preview) return;
  // The import replaces the sample (all but data set 1 when it goes into data set 2).
  bool mayReplace = false;
  // Asked before the dialog opens, so a refusal ends the import before any options are chosen.
  // mayReplace also stays false if run turns the operation away.
  run([&] { mayReplace = workbench_->sampleFiles().mayDiscardChanges(); }, Refresh::Input);
  if (!mayReplace) return;
  ImportDialog dialog(tables, *preview, remembered, w.sample.measurement, this);
  dialog.setObjectName("importDialog");
  // A refused import keeps the dialog open with the choices made, to be corrected.
  bool imported = false;
  // Runs once for each accepted dialog. It leaves imported false on a refusal, which makes the
  // loop below show the same dialog again; the choices are stored only after an import that
  // succeeded.
  auto importChosen = [&] {
    imported = import.importTables(tables, dialog.options());
    if (!imported) return;
    const std::string summary = app::summaryText(import.lastImport(), w.sample.decimalSeparator);
    // The summary stays in the status bar for 15 seconds. When rows were dropped, it also comes as
    // a message that the user cannot overlook.
    statusBar()->showMessage(QString::fromStdString(summary), 15000);
    if (import.lastImport().dropped > 0) host_->showMessage(app::MessageKind::Message, summary);
    try {
      app::writeImportChoices(*settings_, dialog.rememberedChoices());
    } catch (const app::SettingsError&) {
      // The choices only spare typing next time: a store that cannot be written costs nothing else.
    }
  };
  while (!imported && dialog.exec() == QDialog::Accepted) run(importChosen, Refresh::All);
}

void MainWindow::chooseImagesToImport() {
  if (workbench_->running()) return;
  const QString folder =
      QString::fromStdString(w.fileName.empty() ? files::currentFolder() : files::folderOf(w.fileName));
  const QStringList chosen = QFileDialog::getOpenFileNames(this, "Import image", folder,
                                                           "Segmented images (*.tif *.tiff *.png);;All files (*)");
  std::vector<std::string> images;
  for (const QString& path : chosen) images.push_back(path.toStdString());
  importImages(images);
}

// Works like importTables, but loads all images before the dialog opens, because the dialog works
// on the loaded images. The question about unsaved changes comes before the loading.
void MainWindow::importImages(const std::vector<std::string>& images) {
  if (images.empty() || workbench_->running()) return;
  commitOpenEditor();
  bool mayReplace = false;
  run([&] { mayReplace = workbench_->sampleFiles().mayDiscardChanges(); }, Refresh::Input);
  if (!mayReplace) return;
  app::ImageImport& import = workbench_->imageImport();
  // An image that looks like a mask of classes opens all the same: the dialog asks for its
  // grain value.
  app::ImageImportOptions options;
  options.reading.classesAsLabels = true;
  bool loaded = false;
  run([&] { loaded = import.load(images, options); }, Refresh::Input);
  if (!loaded) return;
  // The dialog's own steps go straight to the workbench, so they do not refresh the main window
  // each time.
  ImageImportDialog dialog(
      import, options, [this](const std::function<void()>& step) { workbench_->dispatch(step); }, this);
  dialog.setObjectName("imageImportDialog");
  // A refused import keeps the dialog open with the choices made, to be corrected.
  bool imported = false;
  auto importChosen = [&] {
    imported = import.importLoaded(dialog.options());
    if (imported) statusBar()->showMessage(QString::fromStdString(import.lastSummary()), 15000);
  };
  while (!imported && dialog.exec() == QDialog::Accepted) run(importChosen, Refresh::All);
  import.clear();  // the images' pixels are done with
}

namespace {

// Compares the part after the last dot in lower case, so "Grains.CSV" matches "csv". The
// extensions must be given in lower case and without the dot.
bool hasExtension(const QString& path, std::initializer_list<const char*> extensions) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const char* extension : extensions)
    if (suffix == extension) return true;
  return false;
}

// The local files among the dropped ones that the window takes: samples and tables.
std::vector<std::string> droppedFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  // Web addresses and other file types are skipped. The order of the drop is kept, because
  // openDroppedFiles decides by the first path.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && hasExtension(url.toLocalFile(), {"csd", "csv", "tsv", "txt", "tif", "tiff", "png"}))
      paths.push_back(url.toLocalFile().toStdString());
  return paths;
}

}  // namespace

// Without acceptance here, Qt delivers no drop, so a running operation or a drag with no usable
// file is turned away early.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!workbench_->running() && !droppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  // The paths are copied out now and carried by value into the delayed call, since the mime data
  // belongs to the drop and may be gone by then.
  std::vector<std::string> paths = droppedFiles(event->mimeData());
  if (paths.empty()) return;
  event->acceptProposedAction();
  // The dialog waits until the drop has ended.
  QTimer::singleShot(0, this, [this, paths] { openDroppedFiles(paths); });
}

// The first file decides what happens to the whole drop. If it is an image, all images are
// imported and the rest is ignored; if it is a table, the same goes for tables; otherwise it alone
// is opened as a sample. The running check is repeated because this call comes later than the
// drop.
void MainWindow::openDroppedFiles(const std::vector<std::string>& paths) {
  if (paths.empty() || workbench_->running()) return;
  // A .txt file is a table or an older sample file, as its first line tells.
  auto isTable = [](const std::string& path) {
    // The extension is tested first, so a .csd file counts as a sample without a look at its
    // content.
    return !hasExtension(QString::fromStdString(path), {"csd"}) && files::isResultTableFile(path);
  };
  if (files::isImageFile(paths.front())) {
    std::vector<std::string> images;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(images), files::isImageFile);
    importImages(images);
    return;
  }
  if (!isTable(paths.front())) {
    run([&] { workbench_->sampleFiles().openSampleFile(paths.front()); }, Refresh::All);
    return;
  }
  std::vector<std::string> tables;
  for (const std::string& path : paths)
    if (isTable(path)) tables.push_back(path);
  importTables(tables);
}

// Called by refresh and also directly when the web answer arrives, which happens outside run and
// would otherwise not show until the next refresh.
void MainWindow::showNewVersion() {
  newVersionLabel->setText(QString::fromStdString(w.toolbar.newVersion.caption));
  newVersionShown_->setVisible(w.toolbar.newVersion.visible);
}

QWidget* MainWindow::buildBanner() {
  auto* banner = new QLabel(
      "<span style='background-color: rgb(255, 255, 200);'>&nbsp;Essential data in yellow boxes.&nbsp;</span>"
      "&nbsp;&nbsp;When you publish results obtained with this program, please cite the reference "
      "publication of the method.");
  banner->setTextFormat(Qt::RichText);
  setHint(banner, "What to cite: About, \"How to cite\", and the help's \"How to cite\"");
  banner->setContentsMargins(2, 2, 2, 2);
  return banner;
}

// A cell editor still open when a button is pressed holds text the state has not seen
// yet: closing it commits the text, as leaving the cell would.
void MainWindow::commitOpenEditor() {
  // The editor of a cell is a child of the view's viewport, so the view is its grandparent. Focus
  // in any other widget, the view itself included, is left alone.
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !focus->parentWidget()) return;
  if (qobject_cast<QAbstractItemView*>(focus->parentWidget()->parentWidget())) focus->clearFocus();
}

// While a long operation runs, the workbench refuses the event; the window then neither
// closes a cell editor nor shows the state half way.
void MainWindow::run(const std::function<void()>& operation, Refresh scope) {
  // The order is fixed: the commit comes first so that the operation works on the text just typed,
  // and the refresh comes last so that the window shows what the operation changed.
  if (workbench_->running()) return;
  commitOpenEditor();
  workbench_->dispatch(operation);
  refresh(scope);
}

// Painting is switched off until the end, so the changes appear together rather than one by one.
void MainWindow::refresh(Refresh scope) {
  setUpdatesEnabled(false);
  // The sample's name, and a mark while it holds changes not yet saved.
  setWindowTitle(QString::fromStdString(w.caption) + "[*]");
  setWindowModified(w.modified);
  // Changing the tab fires currentChanged, whose handler writes the same page back to w and so
  // does no harm.
  if (pages->currentIndex() != indexOf(w.mainPage)) pages->setCurrentIndex(indexOf(w.mainPage));
  progressShown_->setVisible(w.toolbar.progressVisible);
  showNewVersion();
  inputPage->refresh();
  // With Refresh::Input, the out-of-date mark is updated only while the results page is in front;
  // otherwise the tab handler does it when the user turns to that page.
  if (scope == Refresh::All)
    resultsPage->refresh();
  else if (w.mainPage == app::MainPage::Results)
    resultsPage->showOutOfDate();
  setUpdatesEnabled(true);
}

// The toolbar buttons not listed keep their look during an operation; eventFilter drops the clicks
// on them while the workbench is running.
void MainWindow::setOperationsEnabled(bool enabled) {
  for (QWidget* widget :
       std::initializer_list<QWidget*>{calculateButton, openButton, importButton, imageButton, clearButton})
    widget->setEnabled(enabled);
  inputPage->setOperationsEnabled(enabled);
  resultsPage->setOperationsEnabled(enabled);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  fitToolBar();
}

void MainWindow::fitToolBar() {
  auto* bar = findChild<QToolBar*>();
  if (!bar || pictureButtons_.empty()) return;
  // The captions come back before measuring, so that the size hint is that of the full bar. If it
  // needs 1040 pixels, a window of 1000 gets icons only, and one of 1100 gets the captions again.
  for (QToolButton* b : pictureButtons_) b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  if (bar->sizeHint().width() <= width()) return;
  for (QToolButton* b : pictureButtons_) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events come again whenever the window is hidden and shown, but the first-show steps must
  // run once.
  if (shown_) return;
  shown_ = true;
  // The first-show steps run once the window is on the screen.
  QTimer::singleShot(0, this, [this] { run([this] { workbench_->shell().firstShow(arguments_); }, Refresh::All); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (workbench_->running()) {
    event->ignore();
    return;
  }
  // Text still in a cell editor has to reach the state before the shell looks for unsaved changes.
  commitOpenEditor();
  // Cancel at the save question, or a failure on the way, keeps the window open.
  bool closing = false;
  // Not sent through run, which would refresh a window about to close; the refresh is made only
  // when the window stays.
  workbench_->dispatch([this, &closing] {
    // x and y include the window frame, width and height do not. move and resize in
    // applyStoredBounds count the same way, so stored bounds bring back the same place and size.
    closing = workbench_->shell().close(*settings_, {x(), y(), width(), height()});
  });
  if (closing) {
    event->accept();
  } else {
    event->ignore();
    refresh();
  }
}

// While Calculate or the proximity simulation runs and lets the window repaint, input
// aimed at the main window is dropped: nothing may start again, and nothing typed or
// clicked meanwhile is replayed when it ends. Dialogs shown by the operation still work.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // isWidgetType guards the cast that follows. A dialog is its own window even with this one as
  // parent, so its events do not match and pass through.
  if (workbench_ && workbench_->running() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      // Shortcuts are stopped too, since the captions' access keys, such as the one in "&Open",
      // would otherwise press a button without a click.
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
        // Returning true ends the event here, so the widget never receives it. Painting and other
        // events take the default branch, which lets progress show during a calculation.
        return true;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace ui
