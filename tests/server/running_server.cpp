/*
 * Starts klondar-server as a child process for a test and talks HTTP to it. The constructor picks
 * a relay base port by probing, launches the server with HTTP port 0, and learns the real HTTP
 * port by reading the server's standard error until its "http on" line appears; that text also
 * builds up in log_ for Log(). Post and Get build their URL from that port and share Exchange,
 * which blocks in a local event loop until the reply ends. FormOf encodes form fields the way the
 * game does.
 */
#include "running_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTimer>

#include "storage/cp1251.h"

namespace klondar::server::testing {

namespace {

// A base port whose ten table ports are free now; tests running side by side start from
// different random places.
quint16 FreeRelayBase() {
  // Tries up to 200 random bases in [20000, 60000), so the highest port probed is 60009; returns 0
  // if no base had all ten table ports free.
  for (int attempt = 0; attempt < 200; ++attempt) {
    const auto base = static_cast<quint16>(QRandomGenerator::global()->bounded(20000, 60000));
    bool free = true;
    for (int table = 1; table <= 10 && free; ++table) {
      QTcpServer probe;
      // Each probe listener closes when it leaves scope, so the ports are known free only at this
      // moment, for the server to bind afterwards.
      free = probe.listen(QHostAddress::LocalHost, static_cast<quint16>(base + table));
    }
    if (free) return base;
  }
  return 0;
}

}  // namespace

RunningServer::RunningServer(const QString& dataFolder, const QStringList& options)
    : relayBase_(FreeRelayBase()) {
  process_.setProgram(KLONDAR_SERVER);
  process_.setArguments(QStringList{"--listen", "127.0.0.1", "--http-port", "0", "--relay-port",
                                    QString::number(relayBase_), "--data", dataFolder} +
                        options);
  process_.setReadChannel(QProcess::StandardError);
  process_.start();
  // With --http-port 0 the server picks its own port, and this line on standard error is the only
  // place the test learns it.
  const QRegularExpression ready("http on [^:]+:(\\d+)");
  QDeadlineTimer deadline(15000);
  // Stops after 15 s or when the server exits early; in both cases port_ stays 0 and log_ holds
  // what the server wrote.
  while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
    process_.waitForReadyRead(50);
    // Appended rather than replaced, since the ready line may arrive split across reads.
    log_ += QString::fromUtf8(process_.readAllStandardError());
    const QRegularExpressionMatch match = ready.match(log_);
    if (match.hasMatch()) {
      port_ = static_cast<quint16>(match.captured(1).toUInt());
      return;
    }
  }
}

RunningServer::~RunningServer() {
  // Asks the server to stop first; if it has not exited after 5 s, kills it and then waits with no
  // limit.
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

QString RunningServer::Log() {
  // What the server wrote is in the pipe; the process object reads it when asked to wait.
  process_.waitForReadyRead(100);
  log_ += QString::fromUtf8(process_.readAllStandardError());
  return log_;
}

QString RunningServer::Url(const QString& path) const {
  return QString("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

namespace {

RunningServer::Reply Exchange(QNetworkReply* reply) {
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Either the finished signal or the 10 s timer ends the wait; after a time-out the status
  // attribute is empty and reads as 0, the Reply's "no answer".
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
  RunningServer::Reply result;
  result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  result.body = reply->readAll();
  // Deferred delete: the reply is freed once an event loop runs again, after its body has been
  // read.
  reply->deleteLater();
  return result;
}

}  // namespace

RunningServer::Reply RunningServer::Post(const QString& path, const QByteArray& body) {
  // One manager per function, kept for the whole test process.
  static QNetworkAccessManager network;
  QNetworkRequest request{QUrl(Url(path))};
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  request.setHeader(QNetworkRequest::UserAgentHeader, "VelSpecAccess");
  return Exchange(network.post(request, body));
}

RunningServer::Reply RunningServer::Get(const QString& path) {
  static QNetworkAccessManager network;
  return Exchange(network.get(QNetworkRequest{QUrl(Url(path))}));
}

QByteArray FormOf(const QStringList& fields) {
  QByteArrayList parts;
  for (const QString& field : fields) {
    const qsizetype equals = field.indexOf('=');
    // Everything after the first '=' is the value, converted to cp1251 before percent-encoding,
    // while the name goes out as unencoded Latin-1; "city=Омск" becomes "city=" followed by four
    // %XX bytes.
    const std::string value = storage::Utf8ToCp1251(field.mid(equals + 1).toStdString());
    parts << field.left(equals).toLatin1() + "=" +
                 QByteArray(value.data(), static_cast<qsizetype>(value.size())).toPercentEncoding();
  }
  return parts.join('&');
}

}  // namespace klondar::server::testing
