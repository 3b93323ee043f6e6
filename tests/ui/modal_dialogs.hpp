#pragma once
// What the dialog tests share: steps run on a modal dialog once it shows (it runs its own
// event loop), and files dropped on the window as a file manager drops them.
#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

// Runs what on the dialog of that type once it is shown, which ends with a press on one of
// its buttons.
template <class Dialog>
void whenTheDialogShows(std::function<void(Dialog*)> what) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, what] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    what(dialog);
    // A check that failed on the way left the dialog open: it must not wait for ever.
    if (dialog->isVisible()) dialog->reject();
  });
  timer->start(20);
}

// Drops the files on the window as a file manager would.
inline void drop(QWidget* window, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  const QPointF at(window->width() / 2.0, window->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &dropped);
}
