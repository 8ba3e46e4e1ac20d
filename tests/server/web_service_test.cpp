// The web service of a running klondar-server, over HTTP with the game's wire formats.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "server_fixture.h"
#include "storage/cp1251.h"

namespace klondar::server::testing {
namespace {

QByteArray Cp1251(const std::string& utf8) {
  const std::string bytes = storage::Utf8ToCp1251(utf8);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray Zeros(int count) {
  QByteArrayList zeros;
  for (int i = 0; i < count; ++i) zeros << "0";
  return zeros.join(' ');
}

class WebServiceTest : public ServerTest {
 protected:
  void SetUp() override { Start({"--chat-paused", "yes"}); }

  QByteArray Stats(const QStringList& fields) {
    const RunningServer::Reply reply = server_->Post("/stats", FormOf(fields));
    EXPECT_EQ(reply.status, 200);
    return reply.body;
  }
};

TEST_P(WebServiceTest, WorldStatisticsCountStartsLikesAndGames) {
  // A game nobody reported yet reads as all zeros, its texts "#".
  EXPECT_EQ(Stats({"gid=37"}), "$0 0 0 # " + Zeros(12) + " 0 #");

  EXPECT_EQ(Stats({"gid=37", "stat1=1", "stat2=1"}), "$ok");
  EXPECT_EQ(Stats({"gid=37", "stat1=1", "stat2=0"}), "$ok");
  EXPECT_EQ(Stats({"gid=37", "stat3=1", "stat4=Анна Б"}), "$ok");
  EXPECT_EQ(Stats({"gid=37", "R1=1", "R2=1", "R3=40", "R4=0", "R5=0", "R6=0", "R7=0", "R8=0",
                   "R9=0", "R10=0", "R11=0", "R12=0"}),
            "$ok");
  EXPECT_EQ(Stats({"gid=37", "R1=1", "R2=0", "R3=0", "R4=15", "R5=0", "R6=0", "R7=0", "R8=0",
                   "R9=0", "R10=0", "R11=0", "R12=0"}),
            "$ok");
  // The liker's name stays one value of the record, in the game's code page.
  const QByteArray expected = "$2 1 1 " + Cp1251("Анна_Б") + " 2 1 40 15 " + Zeros(8) + " 0 #";
  EXPECT_EQ(Stats({"gid=37"}), expected);
  // Another game's counters are its own.
  EXPECT_EQ(Stats({"gid=38"}), "$0 0 0 # " + Zeros(12) + " 0 #");

  // What no start, like or game can send is refused and changes nothing.
  const QStringList refused[] = {
      {},
      {"gid=0"},
      {"gid=37 OR 1=1"},
      {"gid=37'; DROP TABLE world_stats; --"},
      {"gid=37", "stat1=2"},
      {"gid=37", "stat1=1", "stat2=5"},
      {"gid=37", "stat3=9", "stat4=x"},
      {"gid=37", "R1=1"},  // the other eleven counters missing
      {"gid=37", "R1=2", "R2=0", "R3=0", "R4=0", "R5=0", "R6=0", "R7=0", "R8=0", "R9=0", "R10=0",
       "R11=0", "R12=0"},
      {"gid=37", "R1=1", "R2=0", "R3=10", "R4=10", "R5=0", "R6=0", "R7=0", "R8=0", "R9=0", "R10=0",
       "R11=0", "R12=0"},
      {"gid=37", "R1=1", "R2=0", "R3=99999", "R4=0", "R5=0", "R6=0", "R7=0", "R8=0", "R9=0",
       "R10=0", "R11=0", "R12=0"},
  };
  for (const QStringList& fields : refused) {
    EXPECT_EQ(Stats(fields), "no") << fields.join('&').toStdString();
  }
  EXPECT_EQ(Stats({"gid=37"}), expected);
}

TEST_P(WebServiceTest, PagesAddressAndDownloads) {
  const RunningServer::Reply ip = server_->Get("/get_ip.php");
  EXPECT_EQ(ip.status, 200);
  EXPECT_EQ(ip.body, "127.0.0.1");

  const RunningServer::Reply config = server_->Get("/config");
  EXPECT_TRUE(config.body.contains("CTGamesPause"));
  EXPECT_FALSE(config.body.contains("WTGamesPause"));

  const RunningServer::Reply news = server_->Get("/news");
  EXPECT_EQ(news.status, 200);
  EXPECT_TRUE(news.body.contains("VelNews00000"));

  QFile library(QDir(data_.path()).filePath("downloads/VelBackG03.rcc"));
  ASSERT_TRUE(library.open(QIODevice::WriteOnly));
  library.write("rcc bytes");
  library.close();
  EXPECT_EQ(server_->Get("/downloads/VelBackG03.rcc").body, "rcc bytes");
  for (const char* path : {"/downloads/..%2Fclub.sqlite", "/downloads/.hidden",
                           "/downloads/missing.rcc", "/nothing-here"}) {
    EXPECT_EQ(server_->Get(path).status, 404) << path;
  }
  EXPECT_EQ(server_->Get("/stats").status, 404) << "the statistics take only POST";

  // The radio's station list: the game's own until the club's keeper puts one in place.
  const RunningServer::Reply stations = server_->Get("/radio/VelRadio.ser");
  EXPECT_EQ(stations.status, 200);
  EXPECT_TRUE(stations.body.contains("SomaFM"));
  ASSERT_TRUE(QDir(data_.path()).mkpath("radio"));
  QFile own(QDir(data_.path()).filePath("radio/VelRadio.ser"));
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("# the club's own\n");
  own.close();
  EXPECT_EQ(server_->Get("/radio/VelRadio.ser").body, "# the club's own\n");
  // Every request is logged on its own line.
  EXPECT_TRUE(server_->Log().contains("127.0.0.1 GET /get_ip.php 200"));
}

TEST_P(WebServiceTest, TheStoreOutlivesTheServer) {
  EXPECT_EQ(Stats({"gid=37", "stat1=1", "stat2=1"}), "$ok");
  // The second start finds its schema and its counts; the migrations do not run again.
  Start();
  EXPECT_TRUE(Stats({"gid=37"}).startsWith("$1 1 0 "));
}

TEST_P(WebServiceTest, HostileClientsAreCutOffAndTheOthersServed) {
  Start({"--request-timeout", "500"});
  // A body larger than any the game sends ends its connection; nothing is counted.
  const RunningServer::Reply huge =
      server_->Post("/stats", "gid=37&stat1=1&stat2=1&pad=" + QByteArray(3 << 20, 'x'));
  EXPECT_NE(huge.body, "$ok");
  // A client that never finishes its request is cut off after the time-out.
  QTcpSocket slow;
  slow.connectToHost("127.0.0.1", server_->Port());
  ASSERT_TRUE(slow.waitForConnected(3000));
  slow.write("POST /stats HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\ngid=");
  slow.flush();
  // Meanwhile the others are served: unknown operations and broken encodings refused.
  EXPECT_EQ(Stats({"gid=37"}).left(7), "$0 0 0 ");
  EXPECT_EQ(server_->Post("/stats", "gid=%ZZ%&stat1=1").body, "no");
  EXPECT_EQ(server_->Post("/stats", "\xff\xfe=\x01&&&==").body, "no");
  EXPECT_EQ(server_->Post("/nowhere", "gid=37").status, 404);
  // Tens of thousands of fields are no request: refused at once, not read name by name.
  QByteArray many;
  for (int i = 0; i < 100000; ++i) many += "f" + QByteArray::number(i) + "=&";
  EXPECT_EQ(server_->Post("/stats", many + "gid=37&stat1=1").body, "no");
  EXPECT_TRUE(slow.waitForDisconnected(5000));
  EXPECT_EQ(Stats({"gid=37"}), "$0 0 0 # " + Zeros(12) + " 0 #");
}

KLONDAR_ON_BOTH_STORES(WebServiceTest);

}  // namespace
}  // namespace klondar::server::testing
