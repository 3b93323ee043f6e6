#pragma once
// The about box TAboutBox: the program's name and version, its release and notice, the
// maker's e-mail and web addresses ("Information"), and the acknowledgements.
#include <QDialog>

#include "app/host.hpp"

class QLabel;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace ui {

class ClickLabel;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // host: hands the addresses to the desktop.
  explicit TAboutBox(app::Host& host, QWidget* parent = nullptr);

  QTabWidget* pages;
  ClickLabel* ProgramIcon;
  QLabel* Comments;
  QLabel* notice;
  ClickLabel* email;
  ClickLabel* urllable;
  QPushButton* OKButton;
  QTextBrowser* acknowledgements;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void urllableClick();
  void emailClick();

  app::Host& host_;
};

}  // namespace ui
