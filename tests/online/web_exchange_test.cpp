// The game's exchanges with a real klondar-server, a dead one and one that never answers.
#include "online/web_exchange.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "online/club_address.h"
#include "running_server.h"

namespace klondar::online {
namespace {

using server::testing::RunningServer;

// The real service runs in a temporary directory; a zero port means it did not start, and its log
// is printed.
TEST(WebExchange, TheServiceAnswersAndTheWaitIsTold) {
  QTemporaryDir data;
  RunningServer club(data.path());
  ASSERT_NE(club.Port(), 0) << club.Log().toStdString();
  const std::string address = "http://127.0.0.1:" + std::to_string(club.Port());
  QStringList busy;
  // The callback logs each change of the busy state, so one exchange must show exactly one on and
  // one off.
  WebExchange web([&busy](bool on) { busy << (on ? "on" : "off"); });

  EXPECT_EQ(ReadOutsideAddress(web, address).value_or("-"), "127.0.0.1");
  EXPECT_EQ(busy, (QStringList{"on", "off"}));

  // A form body in the game's code page, read back as the service stores it.
  const QString stats = QString::fromStdString(EndpointUrl(address, Endpoint::kStats));
  // Posting a full form stores it and is answered "$ok"; posting just the game id then returns the
  // stored record.
  EXPECT_EQ(web.Post(stats, FormBody({"gid=37", "stat3=1", "stat4=Анна"})).value_or("-"), "$ok");
  const std::optional<QByteArray> record = web.Post(stats, FormBody({"gid=37"}));
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->contains("\xC0\xED\xED\xE0")) << "the liker's name in cp1251";
  // An unknown path gives no value rather than the error page.
  EXPECT_FALSE(web.Get(QString::fromStdString(address + "/nothing")));
}

TEST(WebExchange, ADeadOrSilentServiceIsAFailureNotAHang) {
  WebExchange web;
  QTcpServer silent;  // accepts, never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  const std::string quiet = "http://127.0.0.1:" + std::to_string(silent.serverPort());
  // The wait of 300 passed here makes both calls give up on a listener that accepts but never
  // answers.
  EXPECT_FALSE(web.Get(QString::fromStdString(quiet + "/get_ip.php"), 300));
  EXPECT_FALSE(web.Post(QString::fromStdString(quiet + "/stats"), "gid=37", 300));

  quint16 deadPort = 0;
  {
    // The probe frees its port when it leaves scope, so a connection to deadPort is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    deadPort = probe.serverPort();
  }
  EXPECT_FALSE(ReadOutsideAddress(web, "http://127.0.0.1:" + std::to_string(deadPort)));
}

// Answers every request with one small page and keeps what each request said.
class RecordingPageServer {
 public:
  // Bytes from a socket gather until the blank line that ends the headers. Then the request is
  // recorded, a fixed 22-byte page is sent and the connection is closed.
  RecordingPageServer() {
    listening_ = server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n")) return;
        requests << request_;
        request_.clear();
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
            "Content-Length: 22\r\nConnection: close\r\n\r\n<!-- VelNews00005 --> ");
        socket->disconnectFromHost();
      });
    });
  }
  bool Listening() const { return listening_; }
  QString Url() const { return "http://127.0.0.1:" + QString::number(server_.serverPort()); }
  // The raw text of each request, in arrival order.
  QList<QByteArray> requests;

 private:
  QTcpServer server_;
  QByteArray request_;
  bool listening_ = false;
};

TEST(WebExchange, APublicPageIsFetchedWithoutTheGamesUserAgent) {
  RecordingPageServer pages;
  ASSERT_TRUE(pages.Listening());
  WebExchange web;
  EXPECT_EQ(web.GetPage(pages.Url() + "/news").value_or("-"), "<!-- VelNews00005 --> ");
  ASSERT_TRUE(web.Post(pages.Url() + "/stats", "gid=37"));
  ASSERT_EQ(pages.requests.size(), 2);
  EXPECT_TRUE(pages.requests[0].startsWith("GET /news "));
  // Only the form post carries the game's user agent; the page fetch must not name it at all.
  EXPECT_FALSE(pages.requests[0].contains(kUserAgent)) << pages.requests[0].toStdString();
  EXPECT_TRUE(pages.requests[1].contains(QByteArray("User-Agent: ") + kUserAgent))
      << pages.requests[1].toStdString();
}

}  // namespace
}  // namespace klondar::online
