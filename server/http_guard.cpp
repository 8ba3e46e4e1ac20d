#include "http_guard.h"

#include <QTcpSocket>
#include <QTimer>

namespace klondar::server {

void HttpGuard::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  // Connected before the HTTP server's own handlers, so these see every read first.
  auto* clock = new QTimer(socket);
  clock->setSingleShot(true);
  clock->setInterval(timeoutMs_);
  connect(clock, &QTimer::timeout, socket, &QTcpSocket::abort);
  clock->start();
  auto received = std::make_shared<qint64>(0);
  connect(socket, &QTcpSocket::readyRead, socket, [socket, received] {
    *received += socket->bytesAvailable();
    if (*received > kLargestRequest) socket->abort();
  });
  // An answer ends a request: the next one has the whole time and size again.
  connect(socket, &QTcpSocket::bytesWritten, socket, [clock, received] {
    *received = 0;
    clock->start();
  });
  addPendingConnection(socket);
}

}  // namespace klondar::server
