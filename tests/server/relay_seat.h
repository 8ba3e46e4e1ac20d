// A player's side of a tournament relay table in the server's tests: a real socket that
// frames what it says and keeps what arrives.
#pragma once

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <string>

#include "duel/read_split.h"

namespace klondar::server::testing {

// A player's connection to one table: framed blocks out, whatever arrives kept.
struct RelaySeat {
  RelaySeat(quint16 port, int seat) : seat(seat) {
    socket.connectToHost("127.0.0.1", port);
    connected = socket.waitForConnected(5000);
  }
  void Say(const std::string& message) {
    const std::string block = duel::FrameForRelay(message, seat);
    socket.write(block.data(), static_cast<qint64>(block.size()));
    socket.flush();
  }
  // Waits until at least `size` bytes have come, or the time is up.
  QByteArray Await(qsizetype size, int milliseconds = 3000) {
    QDeadlineTimer deadline(milliseconds);
    while (received.size() < size && !deadline.hasExpired()) {
      if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) break;
      socket.waitForReadyRead(20);
      received += socket.readAll();
    }
    return received;
  }
  QByteArray Take(qsizetype size) {
    Await(size);
    const QByteArray head = received.left(size);
    received.remove(0, size);
    return head;
  }

  int seat;
  QTcpSocket socket;
  bool connected = false;
  QByteArray received;
};

}  // namespace klondar::server::testing
