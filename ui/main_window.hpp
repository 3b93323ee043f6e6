#pragma once
// The main window: toolbar, banner, the "Data input" and "Results" pages and the status
// bar, bound to the window state; every window event runs one job of the workbench.
#include <QMainWindow>
#include <memory>

#include "app/settings.hpp"
#include "app/workbench.hpp"
#include "ui/about_dialog.hpp"
#include "ui/click_label.hpp"
#include "ui/dispatch.hpp"
#include "ui/help_window.hpp"
#include "ui/input_page.hpp"
#include "ui/qt_host.hpp"
#include "ui/qt_http_get.hpp"
#include "ui/results_page.hpp"

class QLabel;
class QProgressBar;
class QTabWidget;
class QToolButton;

namespace ui {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // arguments: the command line without the program; settings: the user's store (the
  // QSettings store when none is given).
  explicit MainWindow(std::vector<std::string> arguments, std::unique_ptr<app::SettingsStore> settings = nullptr);
  ~MainWindow() override;

  app::Workbench& workbench() { return *workbench_; }
  QtHttpGet& versionCheck() { return *http_; }
  app::WindowState& state() { return w; }
  // Shows the window state in every control.
  void refresh(Refresh scope = Refresh::All);
  // "Import table..." for these results tables: the import dialog, then the import.
  void importTables(const std::vector<std::string>& tables);
  // "Import image..." for these segmented images: each read and measured, the image import
  // dialog, then the import.
  void importImages(const std::vector<std::string>& images);
  // Files dropped on the window: a sample opens as Open opens it, results tables go to the
  // import dialog, images to the image import dialog.
  void openDroppedFiles(const std::vector<std::string>& paths);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void run(const std::function<void()>& operation, Refresh scope);
  QWidget* buildBanner();
  void buildToolBar();
  void addRecentSamplesMenu();
  QToolButton* toolButton(const QString& caption, const std::string& hint, QIcon icon = {});
  void setOperationsEnabled(bool enabled);
  void commitOpenEditor();
  void applyStoredBounds(const app::AppSettings& stored);
  void showNewVersion();
  void printReport();
  void showHelp();
  void chooseTablesToImport();
  void chooseImagesToImport();
  void fitToolBar();

  app::WindowState w;
  std::unique_ptr<app::SettingsStore> settings_;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<app::Workbench> workbench_;
  // After the workbench, so that no answer comes once the workbench is gone.
  std::unique_ptr<QtHttpGet> http_;
  std::vector<std::string> arguments_;
  bool shown_ = false;

  // The widgets the window works with after it is built; Qt owns them.
  QTabWidget* pages = nullptr;
  InputPage* inputPage = nullptr;
  ResultsPage* resultsPage = nullptr;
  QToolButton* openButton = nullptr;
  QToolButton* importButton = nullptr;
  QToolButton* imageButton = nullptr;
  // Help, About and Exit: their pictures alone where the toolbar has no room for their words.
  std::vector<QToolButton*> pictureButtons_;
  QToolButton* clearButton = nullptr;
  ClickLabel* newVersionLabel = nullptr;
  QAction* newVersionShown_ = nullptr;
  QToolButton* calculateButton = nullptr;
  QProgressBar* progressBar = nullptr;
  QAction* progressShown_ = nullptr;
  AboutDialog* aboutDialog = nullptr;
  HelpWindow* helpWindow = nullptr;  // made at its first use
};

}  // namespace ui
