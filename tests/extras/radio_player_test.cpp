// The radio's player against a stream of our own: a local HTTP server the test starts
// sends a tone as WAV; a port where nobody listens plays nothing.
#include "extras/radio_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cmath>

#include "gui_driver.h"

namespace klondar::extras {
namespace {

using table::testing::WaitFor;

// Seconds of a 440 Hz tone, 16-bit mono at 22050 Hz.
QByteArray ToneWav(int seconds) {
  const int rate = 22050;
  const int samples = rate * seconds;
  QByteArray data;
  for (int i = 0; i < samples; ++i) {
    const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
    data.append(static_cast<char>(v & 0xff));
    data.append(static_cast<char>((v >> 8) & 0xff));
  }
  auto le32 = [](quint32 v) {
    QByteArray b(4, 0);
    for (int k = 0; k < 4; ++k) b[k] = static_cast<char>((v >> (8 * k)) & 0xff);
    return b;
  };
  auto le16 = [](quint16 v) {
    QByteArray b(2, 0);
    b[0] = static_cast<char>(v & 0xff);
    b[1] = static_cast<char>(v >> 8);
    return b;
  };
  QByteArray wav = "RIFF" + le32(static_cast<quint32>(36 + data.size())) + "WAVEfmt " + le32(16) +
                   le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" +
                   le32(static_cast<quint32>(data.size()));
  return wav + data;
}

// Answers every request with the tone.
class ToneServer {
 public:
  ToneServer() : wav_(ToneWav(6)) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          if (!socket->readAll().contains("\r\n\r\n")) return;
          socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/wav\r\nContent-Length: " +
                        QByteArray::number(wav_.size()) + "\r\n\r\n" + wav_);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }
  QString Url() const { return QString("http://127.0.0.1:%1/tone.wav").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
  QByteArray wav_;
};

TEST(RadioPlayer, PlaysAStreamAndStops) {
  ToneServer server;
  RadioPlayer player;
  player.Play(server.Url(), 30);
  ASSERT_TRUE(WaitFor([&] { return player.Position() > 500; }, 15000))
      << "failed " << player.Failed();
  EXPECT_FALSE(player.Failed());
  player.Stop();
  EXPECT_EQ(player.Position(), 0);
}

TEST(RadioPlayer, AStreamThatCannotBeOpenedPlaysNothingAndKeepsTheLoopRunning) {
  // A port that was free a moment ago: nobody answers there.
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  const QString url = QString("http://127.0.0.1:%1/none.mp3").arg(closed.serverPort());
  closed.close();
  RadioPlayer player;
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
  tick.start(50);
  player.Play(url, 50);
  EXPECT_TRUE(WaitFor([&] { return player.Failed(); }, 15000));
  WaitFor([] { return false; }, 500);
  EXPECT_EQ(player.Position(), 0);
  // The event loop went on while the stream failed.
  EXPECT_GT(ticks, 5);
}

}  // namespace
}  // namespace klondar::extras
