#pragma once
// The Host of the desktop application: real modal message boxes, file dialogs, the
// clipboard, the busy cursor, the progress bar of the toolbar and pending window events.
#include <QObject>

#include "app/host.hpp"

class QAction;
class QProgressBar;
class QWidget;

namespace ui {

class QtHost : public QObject, public app::Host {
  Q_OBJECT

 public:
  // progressShown: the toolbar's action that shows or hides the progress bar.
  QtHost(QWidget* window, QProgressBar* progress, QAction* progressShown);

  void showMessage(app::MessageKind kind, const std::string& text) override;
  int ask(const app::Question& question) override;
  void setBusy(bool busy) override;
  void setProgress(bool visible, int percent) override;
  void processPendingEvents() override;
  uint32_t tickCount() override;
  std::optional<std::string> chooseFileToOpen(const app::FileDialog& dialog) override;
  std::optional<std::string> chooseFileToSave(const app::FileDialog& dialog) override;
  std::string clipboardText() override;
  void setClipboardText(const std::string& text) override;

  // "CSD Files | *.csd" as a Qt name filter: "CSD Files (*.csd)".
  static QString nameFilter(const std::string& filter);

 signals:
  void busyChanged(bool busy);

 private:
  QWidget* window_;
  QProgressBar* progress_;
  QAction* progressShown_;
  int busyDepth_ = 0;
};

}  // namespace ui
