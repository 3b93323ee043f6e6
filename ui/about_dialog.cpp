/*
 * Builds the modal about box with its three tabs and sends the addresses on it to the desktop. The
 * constructor makes the widgets and connections once; showEvent then fills in the version text and
 * returns to the first tab at each showing, so the same dialog can be shown repeatedly. Clicks on
 * the icon or an address end in openWebAddress or writeEmail, which turn a label's own text into a
 * link and open it through the workbench's dispatch.
 */
#include "ui/about_dialog.hpp"

#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/citation.hpp"
#include "app/web_links.hpp"
#include "ui/click_label.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"
#include "ui/program_icon.hpp"

namespace ui {

namespace {

// HTML for the text browser. The literals join without a separator, so a piece that breaks off in
// mid-sentence must keep its trailing space.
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

// Hands back the label it was given, so that the call can stand inside addWidget.
QLabel* link(ClickLabel* label) {
  label->setStyleSheet("color: blue;");
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(app::Workbench& workbench, QWidget* parent) : QDialog(parent), workbench_(workbench) {
  setWindowTitle("About");
  setFixedSize(495, 362);
  setModal(true);

  auto* iconLabel = named(new ClickLabel, "iconLabel");
  iconLabel->setPixmap(programIcon().pixmap(64, 64));
  iconLabel->setAlignment(Qt::AlignCenter);
  // Left without text: showEvent sets it, so the version is asked for at each showing.
  versionLabel = named(new QLabel, "versionLabel");
  versionLabel->setAlignment(Qt::AlignCenter);
  versionLabel->setStyleSheet("color: red; font-weight: bold; font-size: 20pt;");
  auto* noticeLabel = named(new QLabel(
      "Released June 2025\n\nTarnveld Geoscience. Free for research and teaching.\n"
      "The program is given as it is, without warranty of any kind."),
      "noticeLabel");
  noticeLabel->setAlignment(Qt::AlignCenter);
  noticeLabel->setWordWrap(true);
  emailLabel = named(new ClickLabel(app::MakerEmail), "emailLabel");
  webAddressLabel = named(new ClickLabel(app::MakerWebAddress), "webAddressLabel");
  auto* okButton = named(new QPushButton("OK"), "okButton");
  okButton->setDefault(true);

  // The widgets are created without parents. The layout gives them to this page, and the tab
  // widget and the outer layout bring the pages under the dialog, which deletes them with itself.
  auto* information = new QWidget;
  auto* layout = new QVBoxLayout(information);
  layout->addWidget(iconLabel);
  layout->addWidget(versionLabel);
  layout->addWidget(noticeLabel);
  layout->addStretch();
  layout->addWidget(link(emailLabel));
  layout->addWidget(link(webAddressLabel));
  layout->addWidget(okButton, 0, Qt::AlignHCenter);

  auto* acknowledgements = named(new QTextBrowser, "acknowledgements");
  acknowledgements->setHtml(Acknowledgements);

  auto* citing = named(new QTextBrowser, "citation");
  // Set as plain text, so that angle brackets or ampersands in the advice would appear as they are
  // instead of being read as HTML.
  citing->setPlainText(QString::fromStdString(app::citationAdvice()));

  pages = named(new QTabWidget, "pages");
  pages->addTab(information, "Information");
  pages->addTab(acknowledgements, "Acknowledgements");
  pages->addTab(citing, "How to cite");
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(pages);

  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(webAddressLabel, &ClickLabel::clicked, this, &AboutDialog::openWebAddress);
  connect(iconLabel, &ClickLabel::clicked, this, &AboutDialog::openWebAddress);
  connect(emailLabel, &ClickLabel::clicked, this, &AboutDialog::writeEmail);
}

void AboutDialog::showEvent(QShowEvent* event) {
  versionLabel->setText(QString::fromStdString(app::aboutComments()));
  pages->setCurrentIndex(0);
  QDialog::showEvent(event);
}

void AboutDialog::openWebAddress() {
  // The address is read from the label, so the text on display and the link opened cannot drift
  // apart. The lambda holds it by reference, which relies on dispatch running the operation before
  // it returns.
  const std::string address = app::webLink(webAddressLabel->text().toStdString());
  workbench_.dispatch([this, &address] { app::openLink(workbench_.host(), address); });
}

void AboutDialog::writeEmail() {
  const std::string address = app::emailLink(emailLabel->text().toStdString());
  workbench_.dispatch([this, &address] { app::openLink(workbench_.host(), address); });
}

}  // namespace ui
