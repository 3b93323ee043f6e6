#pragma once
// The help viewer: the program's HTML help in a window of its own, opened at its table of
// contents, with the usual Contents, Back and Forward.
#include <QWidget>

class QTextBrowser;

namespace ui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the help file at its table of contents; a missing file is said so in the viewer.
  void showContents(const QString& path);

 private:
  QTextBrowser* browser;
};

// The help file next to the program's executable.
QString helpFilePath();

}  // namespace ui
