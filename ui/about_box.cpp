/*
 * Builds a fixed-size modal dialog with two tabs and turns clicks on its labels into opened links.
 * The constructor creates the widgets once and wires their signals; showEvent then fills in the
 * changing text and returns to the first tab whenever the dialog is shown. The click handlers read
 * the address back from the label on screen, so the text shown and the link opened come from one
 * place. They pass it to the host, which is held by reference and must outlive the dialog.
 */
#include "ui/about_box.hpp"

#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/web_links.hpp"
#include "ui/click_label.hpp"
#include "ui/form1.hpp"

namespace ui {

namespace {

const char* const Acknowledgements =
    "<p>Granostereolab grew out of the work of many petrologists who measured crystals in rocks, "
    "shared their data and told us where the program fell short. We thank them all.</p>"
    "<p>The stereological correction rests on the published work on the sections of blocks and "
    "ellipsoids cut by random planes, and on the unfolding of crystal size distributions from the "
    "largest size downwards. The weighted regression and the incomplete gamma function follow the "
    "classic numerical recipes.</p>"
    "<p>The desktop program is built with the Qt toolkit (The Qt Company, LGPL) and draws its charts "
    "with QCustomPlot by Emanuel Eichhammer (GPL). Sample files are read with pugixml by Arseny "
    "Kapoulkine (MIT).</p>"
    "<p>Thanks also to the students of the petrology classes who tested every version and found the "
    "bugs we had overlooked.</p>";

// Changes the label in place and hands the same pointer back as a QLabel, so the call can stand
// inside addWidget.
QLabel* link(ClickLabel* label) {
  label->setStyleSheet("color: blue;");
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(app::Host& host, QWidget* parent) : QDialog(parent), host_(host) {
  setWindowTitle("About");
  setFixedSize(495, 362);
  setModal(true);

  ProgramIcon = new ClickLabel;
  ProgramIcon->setPixmap(programIcon().pixmap(64, 64));
  ProgramIcon->setAlignment(Qt::AlignCenter);
  Comments = new QLabel;
  Comments->setAlignment(Qt::AlignCenter);
  Comments->setStyleSheet("color: red; font-weight: bold; font-size: 20pt;");
  notice = new QLabel(
      "Released June 2025\n\nTarnveld Geoscience. Free for research and teaching.\n"
      "The program is given as it is, without warranty of any kind.");
  notice->setAlignment(Qt::AlignCenter);
  notice->setWordWrap(true);
  email = new ClickLabel(app::MakerEmail);
  urllable = new ClickLabel(app::MakerWebAddress);
  OKButton = new QPushButton("OK");
  OKButton->setDefault(true);

  // The widgets are created without a parent. Adding them to this layout makes information their
  // parent, and addTab and the outer layout then tie the pages to the dialog, which deletes them
  // all with itself.
  auto* information = new QWidget;
  auto* layout = new QVBoxLayout(information);
  layout->addWidget(ProgramIcon);
  layout->addWidget(Comments);
  layout->addWidget(notice);
  layout->addStretch();
  layout->addWidget(link(email));
  layout->addWidget(link(urllable));
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);

  acknowledgements = new QTextBrowser;
  acknowledgements->setHtml(Acknowledgements);

  pages = new QTabWidget;
  pages->addTab(information, "Information");
  pages->addTab(acknowledgements, "Acknowledgements");
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(pages);

  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(urllable, &ClickLabel::clicked, this, &TAboutBox::urllableClick);
  // The icon carries a pixmap and no address, so it shares the slot that reads urllable.
  connect(ProgramIcon, &ClickLabel::clicked, this, &TAboutBox::urllableClick);
  connect(email, &ClickLabel::clicked, this, &TAboutBox::emailClick);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Comments is empty until this runs, so the text is set before the base class handles the event.
  Comments->setText(QString::fromStdString(app::aboutComments()));
  pages->setCurrentIndex(0);
  QDialog::showEvent(event);
}

void TAboutBox::urllableClick() { app::openLink(host_, app::webLink(urllable->text().toStdString())); }

void TAboutBox::emailClick() { app::openLink(host_, app::emailLink(email->text().toStdString())); }

}  // namespace ui
