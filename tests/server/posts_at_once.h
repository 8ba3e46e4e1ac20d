// Many requests to a running klondar-server at the same moment, each on a connection of its
// own, for the tests and benchmarks that race them.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <memory>
#include <vector>

namespace klondar::server::testing {

// The bodies of the answers, in the order of `bodies`; an empty one for a request that got
// none within the time.
inline std::vector<QByteArray> PostAtOnce(quint16 port, const QByteArray& path,
                                          const std::vector<QByteArray>& bodies,
                                          int milliseconds = 30000) {
  std::vector<std::unique_ptr<QTcpSocket>> sockets;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost("127.0.0.1", port);
    sockets.push_back(std::move(socket));
  }
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (!sockets[i]->waitForConnected(5000)) continue;
    sockets[i]->write("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                      QByteArray::number(bodies[i].size()) + "\r\n\r\n" + bodies[i]);
    sockets[i]->flush();
  }
  std::vector<QByteArray> replies(bodies.size());
  QDeadlineTimer deadline(milliseconds);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    QByteArray all;
    while (!deadline.hasExpired()) {
      sockets[i]->waitForReadyRead(20);
      all += sockets[i]->readAll();
      const qsizetype head = all.indexOf("\r\n\r\n");
      if (head >= 0) {
        const qsizetype at = all.toLower().indexOf("content-length:");
        const qsizetype length =
            at < 0 ? 0 : all.mid(at + 15, all.indexOf('\r', at) - at - 15).trimmed().toLongLong();
        if (all.size() >= head + 4 + length) {
          replies[i] = all.mid(head + 4, length);
          break;
        }
      }
      if (sockets[i]->state() != QAbstractSocket::ConnectedState) break;
    }
  }
  return replies;
}

}  // namespace klondar::server::testing
