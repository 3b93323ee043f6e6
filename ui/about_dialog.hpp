#pragma once
// The about box: the program's name and version, its release and notice, the
// maker's e-mail and web addresses ("Information"), and the acknowledgements.
#include <QDialog>

#include "app/workbench.hpp"

class QLabel;
class QTabWidget;

namespace ui {

class ClickLabel;

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  // workbench: its host hands the addresses to the desktop, through its dispatch.
  explicit AboutDialog(app::Workbench& workbench, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void openWebAddress();
  void writeEmail();

  app::Workbench& workbench_;
  QTabWidget* pages;
  QLabel* versionLabel;
  ClickLabel* emailLabel;
  ClickLabel* webAddressLabel;
};

}  // namespace ui
