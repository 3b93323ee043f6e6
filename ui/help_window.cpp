/*
 * Builds a window with a toolbar above a text browser and locates the HTML help it displays. The
 * toolbar's actions are wired to the browser's own history, so the window keeps no navigation
 * state itself. helpFilePath supplies a path, and showContents loads the file at a given path or
 * puts a message in its place.
 */
#include "ui/help_window.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/object_names.hpp"

namespace ui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Granostereolab Help");
  resize(820, 700);
  browser = named(new QTextBrowser, "browser");
  browser->setOpenExternalLinks(true);
  auto* bar = new QToolBar;
  QAction* contents = bar->addAction("Contents");
  QAction* back = bar->addAction("Back");
  QAction* forward = bar->addAction("Forward");
  // With no history yet both start disabled; the browser's availability signals switch them from
  // then on.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QAction::triggered, browser, &QTextBrowser::home);
  connect(back, &QAction::triggered, browser, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser, &QTextBrowser::forward);
  connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(browser);
}

void HelpWindow::showContents(const QString& path) {
  if (!QFileInfo::exists(path)) {
    // The path is escaped so that a "&" or "<" in a folder name shows as text instead of being
    // read as markup.
    browser->setHtml("<h2>Help not found</h2><p>The help file <b>" + path.toHtmlEscaped() +
                     "</b> is missing. It belongs next to the program; installing the program again puts it "
                     "back.</p>");
    return;
  }
  QUrl contents = QUrl::fromLocalFile(path);
  contents.setFragment("contents");
  browser->setSource(contents);
}

// Next to the program in the build tree; in share/granostereolab/ once installed.
QString helpFilePath() {
  const QDir program(QCoreApplication::applicationDirPath());
  const QString beside = program.filePath("Granostereolab.html");
  if (QFileInfo::exists(beside)) return beside;
  // This path is returned unchecked; showContents tests it. From /usr/bin it becomes
  // /usr/share/granostereolab/Granostereolab.html.
  return QDir::cleanPath(program.filePath("../share/granostereolab/Granostereolab.html"));
}

}  // namespace ui
