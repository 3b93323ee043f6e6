/*
 * Starts a request and returns at once; the event loop later hands the answer either the body or
 * app::FetchFailed, and then answered() is emitted.
 */
#include "ui/qt_http_get.hpp"

#include <QNetworkReply>
#include <QTimer>

namespace ui {

QtHttpGet::QtHttpGet(QObject* parent) : QObject(parent) {}

void QtHttpGet::get(const std::string& address, int connectionTimeoutMs, Answer answer) {
  QNetworkReply* reply = network_.get(QNetworkRequest(QUrl(QString::fromStdString(address))));
  // The time-out covers the connection only: once the request is sent, the answer may
  // take its time.
  auto* connecting = new QTimer(reply);
  connecting->setSingleShot(true);
  // abort() also ends in finished, so a time-out reaches the answer by the same path as other
  // errors.
  connect(connecting, &QTimer::timeout, reply, &QNetworkReply::abort);
  connect(reply, &QNetworkReply::requestSent, connecting, &QTimer::stop);
  connecting->start(connectionTimeoutMs);
  // With this object as context, the connection goes when the client is destroyed, and the answer
  // is not called after that.
  connect(reply, &QNetworkReply::finished, this, [this, reply, answer = std::move(answer)] {
    // Deferred, because the reply is still emitting its signal and is read below.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool success = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    answer(success ? reply->readAll().toStdString() : std::string(app::FetchFailed));
    emit answered();
  });
}

}  // namespace ui
