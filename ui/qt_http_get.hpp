#pragma once
// The version check's HTTP client: one GET through Qt's network access, answered from
// the event loop, so that the window goes on while it waits.
#include <QNetworkAccessManager>
#include <QObject>

#include "app/version_check.hpp"

namespace ui {

class QtHttpGet : public QObject, public app::HttpGet {
  Q_OBJECT

 public:
  explicit QtHttpGet(QObject* parent = nullptr);
  void get(const std::string& address, int connectionTimeoutMs, Answer answer) override;

 signals:
  // After an answer has been given.
  void answered();

 private:
  QNetworkAccessManager network_;
};

}  // namespace ui
