#include "web_service.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

#include "http_guard.h"

namespace klondar::server {

namespace {

using Method = QHttpServerRequest::Method;

const QByteArray kText = "text/plain; charset=windows-1251";

// The news page as the club starts it: the number the game compares with what it has seen.
const char* const kFirstNews =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Klondar club news</title>"
    "</head>\n<body><!-- VelNews00000 -->\n<h1>Klondar club news</h1>\n"
    "<p>No news yet.</p>\n</body></html>\n";

QString MethodName(Method method) {
  switch (method) {
    case Method::Get:
      return "GET";
    case Method::Post:
      return "POST";
    case Method::Head:
      return "HEAD";
    default:
      return "OTHER";
  }
}

// The address as the game's user knows it: an IPv4 address without its IPv6 wrapping.
QString ShownAddress(const QHostAddress& address) {
  bool ipv4 = false;
  const quint32 v4 = address.toIPv4Address(&ipv4);
  return ipv4 ? QHostAddress(v4).toString() : address.toString();
}

}  // namespace

WebService::WebService(const ServerOptions& options, ClubDatabase& database,
                       const std::vector<RelayTable*>& relays)
    : options_(options),
      stats_(database.Db()),
      accounts_(database.Db()),
      gameStats_(database.Db(), accounts_),
      photos_(QDir(options.dataFolder).filePath("photos"), accounts_),
      results_(database.Db(), accounts_, options.chatPauseMs),
      tournament_(database.Db(), accounts_, options.relayPort, relays) {
  const QDir data(options_.dataFolder);
  if (!QFile::exists(data.filePath("news.html"))) {
    QFile news(data.filePath("news.html"));
    if (news.open(QIODevice::WriteOnly)) news.write(kFirstNews);
  }
  data.mkpath("downloads");
  Route();
}

void WebService::Route() {
  http_.route("/stats", Method::Post, [this](const QHttpServerRequest& request) {
    return QHttpServerResponse(kText, stats_.Handle(FormBody::Parse(request.body())));
  });
  http_.route("/account", Method::Post, [this](const QHttpServerRequest& request) {
    const FormBody form = FormBody::Parse(request.body());
    return QHttpServerResponse(
        kText, GameStats::Handles(form) ? gameStats_.Handle(form) : accounts_.Handle(form));
  });
  http_.route("/results", Method::Post, [this](const QHttpServerRequest& request) {
    return QHttpServerResponse(
        kText, results_.Handle(FormBody::Parse(request.body()), request.remoteAddress()));
  });
  http_.route("/tournament", Method::Post, [this](const QHttpServerRequest& request) {
    // The relay is where the player reached this service, unless that is not known.
    QString host = request.url().host();
    if (host.isEmpty()) host = ShownAddress(options_.listen);
    return QHttpServerResponse(
        kText, tournament_.Handle(FormBody::Parse(request.body()), request.remoteAddress(), host));
  });
  http_.route("/photos/<arg>", Method::Get, [this](const QString& name) {
    const std::optional<QByteArray> photo = photos_.Read(name);
    if (!photo) return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    return QHttpServerResponse("image/jpeg", *photo);
  });
  http_.route("/photos", Method::Post, [this](const QHttpServerRequest& request) {
    return QHttpServerResponse(kText, photos_.Upload(FormBody::Parse(request.body())));
  });
  http_.route("/get_ip.php", Method::Get, [](const QHttpServerRequest& request) {
    return QHttpServerResponse(kText, ShownAddress(request.remoteAddress()).toLatin1());
  });
  http_.route("/config", Method::Get, [this] {
    // The game looks for the switches anywhere in the page.
    QByteArray page = "Klondar club configuration\n";
    if (options_.chatPaused) page += "CTGamesPause\n";
    if (options_.topTenPaused) page += "WTGamesPause\n";
    return QHttpServerResponse("text/plain; charset=utf-8", page);
  });
  http_.route("/news", Method::Get, [this] { return Page("news.html", "text/html"); });
  http_.route("/radio/VelRadio.ser", Method::Get, [this] {
    // The club's own station list when its keeper put one in the data folder, else the one
    // the game comes with.
    const QString own = QDir(options_.dataFolder).filePath("radio/VelRadio.ser");
    QFile file(QFile::exists(own) ? own : QString(":/radio/VelRadio.rad"));
    if (!file.open(QIODevice::ReadOnly)) {
      return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    }
    return QHttpServerResponse("text/plain; charset=windows-1251", file.readAll());
  });
  // Only plain file names of the downloads folder: no way out of it. The game asks for its
  // libraries under progr/cards/, other files at the folder's top.
  const auto download = [this](const QString& name) {
    static const QRegularExpression plain("^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$");
    if (!plain.match(name).hasMatch()) {
      return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    }
    return Page("downloads/" + name, "application/octet-stream");
  };
  http_.route("/downloads/<arg>", Method::Get, download);
  http_.route("/downloads/progr/cards/<arg>", Method::Get, download);
  http_.afterRequest([](QHttpServerResponse&& response, const QHttpServerRequest& request) {
    std::fprintf(stderr, "%s %s %s %d %lld\n", qPrintable(ShownAddress(request.remoteAddress())),
                 qPrintable(MethodName(request.method())), qPrintable(request.url().path()),
                 static_cast<int>(response.statusCode()),
                 static_cast<long long>(response.data().size()));
    return std::move(response);
  });
}

QHttpServerResponse WebService::Page(const QString& fileName, const QByteArray& type) const {
  QFile file(QDir(options_.dataFolder).filePath(fileName));
  if (!file.open(QIODevice::ReadOnly)) {
    return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
  }
  return QHttpServerResponse(type, file.readAll());
}

quint16 WebService::Listen(QString* why) {
  auto* guard = new HttpGuard(options_.requestTimeoutMs, &http_);
  const quint16 port = guard->listen(options_.listen, options_.httpPort) ? guard->serverPort() : 0;
  if (port != 0) http_.bind(guard);
  if (port == 0)
    *why = QString("cannot serve HTTP on %1:%2")
               .arg(options_.listen.toString())
               .arg(options_.httpPort);
  return port;
}

}  // namespace klondar::server
