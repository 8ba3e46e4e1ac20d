/*
 * Sends GET and POST requests to the club's web service and waits for each in a local event loop.
 * Await runs that loop until the reply finishes or a single-shot timer aborts it, tells the busy
 * callback before and after, and returns the body only for a 2xx answer without error. Get and
 * Post share one QNetworkAccessManager created on first use, while GetPage uses a manager of its
 * own. FormBody turns "name=value" texts into an encoded form, and ReadOutsideAddress accepts only
 * an IPv4 answer.
 */
#include "web_exchange.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

#include "club_address.h"
#include "form_fields.h"

namespace klondar::online {

namespace {

std::optional<QByteArray> Await(QNetworkReply* reply, int timeoutMs,
                                const std::function<void(bool)>& busy) {
  // The reply is released through deleteLater on every return path, which defers its deletion to
  // the event loop.
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(
      reply, [](QNetworkReply* r) { r->deleteLater(); });
  if (busy) busy(true);
  QEventLoop loop;
  QTimer clock;
  clock.setSingleShot(true);
  // On time-out the reply is aborted, which ends it with an error and emits finished. That quits
  // the loop, and the error check below turns it into nothing.
  QObject::connect(&clock, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  clock.start(timeoutMs);
  // A reply that already finished has emitted finished before the connection existed, so running
  // the loop then would wait for nothing.
  if (!reply->isFinished()) loop.exec();
  if (busy) busy(false);
  // A missing status reads as 0 and fails the 2xx test, like a 404 does.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
    return std::nullopt;
  }
  return reply->readAll();
}

QNetworkAccessManager& Network() {
  static QNetworkAccessManager network;
  return network;
}

}  // namespace

std::optional<QByteArray> WebExchange::Get(const QString& url, int timeoutMs) {
  QNetworkRequest request{QUrl(url)};
  // The transfer time-out is set as well as Await's timer.
  request.setTransferTimeout(timeoutMs);
  return Await(Network().get(request), timeoutMs, busy_);
}

std::optional<QByteArray> WebExchange::GetPage(const QString& url, int timeoutMs) {
  QNetworkAccessManager own;
  QNetworkRequest request{QUrl(url)};
  request.setTransferTimeout(timeoutMs);
  return Await(own.get(request), timeoutMs, busy_);
}

std::optional<QByteArray> WebExchange::Post(const QString& url, const QByteArray& form,
                                            int timeoutMs) {
  QNetworkRequest request{QUrl(url)};
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
  request.setTransferTimeout(timeoutMs);
  return Await(Network().post(request, form), timeoutMs, busy_);
}

QByteArray FormBody(const QStringList& fields) {
  FormFields form;
  for (const QString& field : fields) {
    // The split is at the first '=', so a value may itself contain '='. For example, "pw=a=b"
    // gives name "pw" and value "a=b".
    const qsizetype equals = field.indexOf('=');
    form.emplace_back(field.left(equals).toStdString(), field.mid(equals + 1).toStdString());
  }
  return QByteArray::fromStdString(EncodeForm(form));
}

std::optional<QString> ReadOutsideAddress(WebExchange& web, const std::string& clubAddress) {
  const std::optional<QByteArray> reply =
      web.Get(QString::fromStdString(EndpointUrl(clubAddress, Endpoint::kOutsideAddress)));
  if (!reply) return std::nullopt;
  // The body is trimmed and read as Latin-1. toString returns the address in Qt's normal form.
  const QString text = QString::fromLatin1(reply->trimmed());
  QHostAddress address;
  if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol) {
    return std::nullopt;
  }
  return address.toString();
}

}  // namespace klondar::online
