#pragma once
// Answers the modal message boxes that the window shows during a test and records their
// texts, so that no box blocks the test run.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class MessageBoxes : public QObject {
 public:
  QStringList texts;
  QStringList titles;
  QStringList answers;  // button captions to press in turn; empty: the default button

  MessageBoxes() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxes::answer);
    timer_.start(20);
  }

 private:
  void answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    texts << box->text();
    titles << box->windowTitle();
    QAbstractButton* chosen = box->defaultButton();
    if (!answers.isEmpty()) {
      const QString caption = answers.takeFirst();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == caption) chosen = b;
    }
    if (!chosen && !box->buttons().isEmpty()) chosen = box->buttons().front();
    QTimer::singleShot(0, chosen, &QAbstractButton::click);
  }
  QTimer timer_;
};

// Answers the next print dialog with Cancel and keeps its title.
struct PrintDialogCanceller : QObject {
  QString title;
  QTimer timer;
  PrintDialogCanceller() {
    connect(&timer, &QTimer::timeout, this, [this] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        title = dialog->windowTitle();
        dialog->reject();
      }
    });
    timer.start(20);
  }
};
