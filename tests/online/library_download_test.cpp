// Fetching a resource library from a real klondar-server's download folder, and from servers
// that cut the file off, stall or send something else: the file appears whole or not at all.
#include "online/library_download.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "running_server.h"

namespace klondar::online {
namespace {

using server::testing::RunningServer;

// Starts with "qres" and fills bytes 4 to size - 1 with i * 7 % 251, so the content changes with
// position and a misplaced or missing chunk fails the comparison.
QByteArray FakeLibrary(int size) {
  QByteArray bytes("qres");
  for (int i = 4; i < size; ++i) bytes.append(static_cast<char>(i * 7 % 251));
  return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened reads as "(none)", which no test content equals.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(LibraryDownload, TheClubsLibraryArrivesWholeAndWhatIsNotALibraryLeavesNothing) {
  QTemporaryDir data;
  // The server serves the files placed in the downloads folder of its data folder.
  ASSERT_TRUE(QDir(data.path()).mkpath("downloads"));
  const QByteArray library = FakeLibrary(700 * 1024);
  Write(data.filePath("downloads/VelCards06A.rcc"), library);
  // This library name holds an HTML page instead of a library.
  Write(data.filePath("downloads/VelCards06B.rcc"), "<html>moved</html>");
  Write(data.filePath("downloads/VelRadio.rad"), "Radio One;http://127.0.0.1/one\n");
  RunningServer club(data.path());
  ASSERT_NE(club.Port(), 0) << club.Log().toStdString();
  const std::string address = "http://127.0.0.1:" + std::to_string(club.Port());

  QTemporaryDir parent;
  QStringList busy;
  // Records each busy notice in the order it arrives.
  const auto tell = [&busy](bool on) { busy << (on ? "on" : "off"); };
  EXPECT_TRUE(DownloadLibrary(LibraryUrl(address, "VelCards06A.rcc"), parent.path(),
                              "VelCards06A.rcc", tell));
  EXPECT_EQ(Read(parent.filePath("VelCards06A.rcc")), library);
  // One download reports busy on, then off, exactly once each.
  EXPECT_EQ(busy, (QStringList{"on", "off"}));
  // A plain text file under this name is accepted too.
  EXPECT_TRUE(DownloadLibrary(LibraryUrl(address, "VelRadio.rad"), parent.path(), "VelRadio.rad"));

  // An old copy stays when the new one cannot be had.
  Write(parent.filePath("VelCards06C.rcc"), "qres old");
  const struct {
    const char* name;
    const char* why;
  } refused[] = {
      {"VelCards06B.rcc", "a page instead of a library"},
      {"VelCards06C.rcc", "not on the server"},
      {"../club.sqlite", "not a plain file name"},
  };
  for (const auto& r : refused) {
    // Each refused name returns false and leaves the parent folder as it was.
    EXPECT_FALSE(DownloadLibrary(LibraryUrl(address, r.name), parent.path(), r.name)) << r.why;
  }
  EXPECT_EQ(Read(parent.filePath("VelCards06C.rcc")), "qres old");
  // Only the three good files remain, with no temporary or partial file beside them.
  EXPECT_EQ(QDir(parent.path()).entryList(QDir::Files),
            (QStringList{"VelCards06A.rcc", "VelCards06C.rcc", "VelRadio.rad"}));
}

// Answers every request with a 200 header promising `promised` bytes, sends `sent` of them
// and then closes the connection or stays silent.
class BrokenSender {
 public:
  BrokenSender(int promised, int sent, bool close) {
    // Listens on a free loopback port; Listening reports whether that worked.
    listening_ = server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this, promised, sent, close] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
        // Replies once a read contains the blank line that ends the request header.
        if (!socket->readAll().contains("\r\n\r\n")) return;
        // The header promises `promised` bytes, but only `sent` bytes of the fake library follow.
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
            "Content-Length: " +
            QByteArray::number(promised) + "\r\n\r\n" + FakeLibrary(sent));
        socket->flush();
        // Without close the socket stays open and silent, so only the download's own time-out ends
        // the wait.
        if (close) socket->disconnectFromHost();
      });
    });
  }
  bool Listening() const { return listening_; }
  QString Url() const {
    return QString("http://127.0.0.1:%1/downloads/progr/cards/VelBackG03.rcc")
        .arg(server_.serverPort());
  }

 private:
  QTcpServer server_;
  bool listening_ = false;
};

TEST(LibraryDownload, ACutOffOrStalledDownloadLeavesNoPartialFile) {
  const struct {
    bool close;
    const char* what;
  } cases[] = {{true, "cut off"}, {false, "stalled"}};
  for (const auto& c : cases) {
    // In both cases 20000 of the 100000 promised bytes arrive.
    BrokenSender sender(100000, 20000, c.close);
    ASSERT_TRUE(sender.Listening());
    QTemporaryDir parent;
    // The last argument sets a 500 ms limit, and no busy callback is given.
    EXPECT_FALSE(DownloadLibrary(sender.Url(), parent.path(), "VelBackG03.rcc", {}, 500)) << c.what;
    // Hidden is included so that a hidden temporary file would also fail the check.
    EXPECT_TRUE(QDir(parent.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.what;
  }
}

}  // namespace
}  // namespace klondar::online
