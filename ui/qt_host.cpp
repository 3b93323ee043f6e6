/*
 * Carries out the program's requests to the desktop through Qt: boxes and file dialogs block until
 * the user answers, while the cursor, progress and clipboard calls return at once. The busy depth
 * is shared by setBusy, which counts nested operations, and by the two message boxes, which lift
 * the wait cursor while they are open. Each setBusy(true) therefore needs its own setBusy(false),
 * or the wait cursor stays.
 */
#include "ui/qt_host.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "ui/hints.hpp"

namespace ui {

QtHost::QtHost(QWidget* window, QProgressBar* progress, QAction* progressShown)
    : window_(window), progress_(progress), progressShown_(progressShown) {}

void QtHost::showMessage(app::MessageKind kind, const std::string& text) {
  QMessageBox box(window_);
  switch (kind) {
    case app::MessageKind::Error:
      box.setIcon(QMessageBox::Critical);
      box.setWindowTitle("Error");
      break;
    case app::MessageKind::Warning:
      box.setIcon(QMessageBox::Warning);
      box.setWindowTitle("Warning");
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      box.setWindowTitle(QApplication::applicationName());
  }
  box.setText(displayText(text));
  box.setStandardButtons(QMessageBox::Ok);
  // A box shown during a long operation must be answerable although input is held back.
  const bool wasBusy = busyDepth_ > 0;
  // One restore is enough at any depth, because setBusy puts a single cursor on Qt's stack. The
  // depth itself stays as it is, since the operation goes on after the box.
  if (wasBusy) QApplication::restoreOverrideCursor();
  box.exec();
  if (wasBusy) QApplication::setOverrideCursor(Qt::WaitCursor);
}

int QtHost::ask(const app::Question& question) {
  QMessageBox box(window_);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(question.title));
  box.setText(displayText(question.text));
  // Kept in the order of the question's captions, so that a position here is the answer to return.
  std::vector<QAbstractButton*> buttons;
  for (const std::string& caption : question.buttons)
    buttons.push_back(box.addButton(QString::fromStdString(caption), QMessageBox::AcceptRole));
  // An index outside the buttons, such as -1, leaves the default to Qt. The cast holds because
  // addButton with a caption makes a QPushButton.
  if (question.defaultButton >= 0 && question.defaultButton < static_cast<int>(buttons.size()))
    box.setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<size_t>(question.defaultButton)]));
  const bool wasBusy = busyDepth_ > 0;
  if (wasBusy) QApplication::restoreOverrideCursor();
  box.exec();
  if (wasBusy) QApplication::setOverrideCursor(Qt::WaitCursor);
  auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  // The second of three buttons gives 1; -1 means that none of the question's buttons was clicked.
  return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

void QtHost::setBusy(bool busy) {
  if (busy) {
    // Calls of on, on, off, off take the depth through 1, 2, 1, 0: the cursor is set at the first
    // and restored at the last. An off at depth 0 leaves cursor and depth alone.
    if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
    QApplication::restoreOverrideCursor();
  }
  // Sent at every call, even when the state stays the same, so a receiver must bear the same value
  // twice in a row.
  emit busyChanged(busyDepth_ > 0);
}

void QtHost::setProgress(bool visible, int percent) {
  progressShown_->setVisible(visible);
  // Set even when the bar is being hidden; QProgressBar ignores a value outside its range.
  progress_->setValue(percent);
}

// Input aimed at the main window while an operation runs is dropped by the window itself
// (see MainWindow::eventFilter), so that nothing re-enters and nothing is replayed afterwards.
void QtHost::processPendingEvents() { QCoreApplication::processEvents(); }

// The monotonic clock counts from the system's start.
uint32_t QtHost::tickCount() {
  QElapsedTimer clock;
  clock.start();
  // 32 bits of milliseconds wrap after about 49.7 days; the unsigned difference of two ticks stays
  // right across a wrap if the time between them is shorter than that.
  return static_cast<uint32_t>(clock.msecsSinceReference());
}

QString QtHost::nameFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Parts go in pairs of description and patterns: "A | *.a;*.b | C | *.c" becomes "A (*.a *.b);;C
  // (*.c)". A last description without patterns is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i].trimmed() + " (" + parts[i + 1].trimmed().replace(';', ' ') + ")";
  return filters.join(";;");
}

std::optional<std::string> QtHost::chooseFileToOpen(const app::FileDialog& d) {
  QFileDialog dialog(window_, QString::fromStdString(d.title), QString::fromStdString(d.folder), nameFilter(d.filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!d.fileName.empty()) dialog.selectFile(QString::fromStdString(d.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtHost::chooseFileToSave(const app::FileDialog& d) {
  QFileDialog dialog(window_, QString::fromStdString(d.title), QString::fromStdString(d.folder), nameFilter(d.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setViewMode(QFileDialog::Detail);
  QString suffix = QString::fromStdString(d.defaultExtension);
  // The extension may come with or without its dot: ".csd" and "csd" both give the suffix "csd",
  // which Qt adds to a typed name that has none.
  dialog.setDefaultSuffix(suffix.startsWith('.') ? suffix.mid(1) : suffix);
  if (!d.fileName.empty()) dialog.selectFile(QString::fromStdString(d.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

std::string QtHost::clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtHost::setClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtHost::openAddress(const std::string& address) {
  if (!address.empty()) QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void QtHost::endProgram() { QCoreApplication::exit(0); }

}  // namespace ui
