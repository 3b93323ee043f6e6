// The version check over real HTTP against a server of the test on 127.0.0.1: what the
// fetch gives, and the toolbar label the window shows for each version file.
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "message_boxes.hpp"
#include "started_window.hpp"

namespace {

// Answers each request with the status and body set, once the test releases it.
class VersionServer : public QObject {
 public:
  // A test may change body and status between requests, since both are read only when the answer
  // is written.
  QByteArray body = "Granostereolab=1.61\r\n";
  int status = 200;
  bool held = false;  // requests wait for release()
  int requests = 0;

  VersionServer() {
    // No port is given, so the system picks a free one, which address() then reads from the
    // server.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      // One signal can stand for several connections, so the loop takes them until none is left.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
          // A request may arrive in pieces. They are collected for each socket until the empty
          // line that ends the HTTP header is there; only then is the request counted.
          received_[socket] += socket->readAll();
          if (!received_[socket].contains("\r\n\r\n")) return;
          ++requests;
          waiting_ << socket;
          if (!held) release();
        });
      }
    });
  }
  QString address() const { return QString("http://127.0.0.1:%1/CSD_ver.txt").arg(server_.serverPort()); }

  void release() {
    // The list is emptied before the answers go out, so a socket is answered once even if release
    // is called again.
    for (QTcpSocket* socket : std::exchange(waiting_, {})) {
      socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/plain\r\n"
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
      // Closes only after the data still waiting has been written, so the answer is not cut off.
      socket->disconnectFromHost();
    }
  }

 private:
  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> received_;
  QList<QTcpSocket*> waiting_;
};

// An address on this machine where nothing listens: the connection is refused at once.
QString closedAddress() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  // The port must be read before the server is closed, because a closed server reports 0.
  const quint16 port = probe.serverPort();
  probe.close();
  return QString("http://127.0.0.1:%1/CSD_ver.txt").arg(port);
}

// An address whose connections are never taken, as of a host whose firewall drops them: a
// listener that accepts nothing, its queue of one already full, so that the system holds
// the next connection unanswered.
class UnansweredAddress {
 public:
  UnansweredAddress() {
    server_.setListenBacklogSize(0);
    server_.listen(QHostAddress::LocalHost);
    server_.pauseAccepting();
    queued_.connectToHost(QHostAddress::LocalHost, server_.serverPort());
    queued_.waitForConnected(5000);
  }
  QString address() const { return QString("http://127.0.0.1:%1/CSD_ver.txt").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
  QTcpSocket queued_;
};

// The fetch's answer, waiting at most timeoutMs for it: a limit for a fetch that never
// answers, far above any time the fetch itself may take on a busy machine.
std::optional<std::string> fetch(const QString& address, int timeoutMs = 30000) {
  ui::QtHttpGet http;
  std::optional<std::string> answer;
  http.get(address.toStdString(), app::VersionCheckTimeoutMs, [&](const std::string& fetched) { answer = fetched; });
  QElapsedTimer clock;
  clock.start();
  while (!answer && clock.elapsed() < timeoutMs) QTest::qWait(10);
  return answer;
}

}  // namespace

class VersionCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void theFetchGivesTheBodyOfASuccessOrERROR() {
    VersionServer server;
    server.body = "Name=x\r\nGranostereolab=1.62\r\n";
    QCOMPARE(fetch(server.address()), std::optional<std::string>("Name=x\r\nGranostereolab=1.62\r\n"));
    // The body is still the valid version file, so "ERROR" here shows that the status alone
    // decides.
    server.status = 404;
    QCOMPARE(fetch(server.address()), std::optional<std::string>("ERROR"));
    QCOMPARE(fetch("not an address"), std::optional<std::string>("ERROR"));
  }

  void anUnreachableAddressFailsWithinTheTimeOut() {
    QCOMPARE(fetch(closedAddress()), std::optional<std::string>("ERROR"));
    // A connection that is never answered is given up at the time-out, long before the
    // system's own gives up (minutes). Qt's timers may fire up to 5 % early.
    UnansweredAddress unanswered;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(fetch(unanswered.address()), std::optional<std::string>("ERROR"));
    QVERIFY2(clock.elapsed() >= 0.95 * app::VersionCheckTimeoutMs, "the connection was given up before its time-out");
  }

  void theWindowAnnouncesAnyOtherPublishedVersion_data() {
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("same") << QByteArray("Granostereolab=1.61\r\n") << false << "New version available";
    QTest::newRow("newer") << QByteArray("Granostereolab=1.62\r\n") << true
                           << "There is a new version 1.62 of this program available - click here to download";
    // Shows that any difference counts, not only a higher number, and that neither the case of the
    // name nor a missing line end matters.
    QTest::newRow("older") << QByteArray("granostereolab=1.60") << true
                           << "There is a new version 1.60 of this program available - click here to download";
    // Without a version line the number is empty, which leaves two blanks in the caption.
    QTest::newRow("no line") << QByteArray("<html>moved</html>") << true
                             << "There is a new version  of this program available - click here to download";
  }
  void theWindowAnnouncesAnyOtherPublishedVersion() {
    QFETCH(QByteArray, versionFile);
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    MessageBoxes boxes;
    VersionServer server;
    server.body = versionFile;
    // Holding the answer back gives the test time to attach its spy; otherwise the signal could
    // pass before anyone counts it.
    server.held = true;
    StartedWindow window({{"Version_url", server.address().toStdString()}});
    QTRY_COMPARE(server.requests, 1);
    QSignalSpy answered(&window.form->versionCheck(), &ui::QtHttpGet::answered);
    server.release();
    QTRY_COMPARE(answered.count(), 1);
    auto* announcement = window.widget<QLabel>("newVersionLabel");
    QCOMPARE(announcement->isVisible(), shown);
    QCOMPARE(announcement->text(), caption);
    // An announcement changes the toolbar but must not make the document look edited.
    QVERIFY(!window.w().modified);
    QVERIFY(boxes.texts.isEmpty());
  }

  // That the window waits for no answer shows above: it is up while the server holds it.
  void theWindowShowsNothingWhenUnreachable() {
    MessageBoxes boxes;
    std::unique_ptr<QSignalSpy> answered;
    StartedWindow window({{"Version_url", closedAddress().toStdString()}}, [&](ui::MainWindow& form) {
      answered = std::make_unique<QSignalSpy>(&form.versionCheck(), &ui::QtHttpGet::answered);
    });
    QTRY_COMPARE_WITH_TIMEOUT(answered->count(), 1, 30000);
    QVERIFY(!window.widget<QLabel>("newVersionLabel")->isVisible());
    QVERIFY(boxes.texts.isEmpty());
  }
};

QTEST_MAIN(VersionCheckTest)
#include "version_check_test.moc"
