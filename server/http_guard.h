// The listening socket in front of the web service: it takes connections for the HTTP
// server and ends those that misuse it before the HTTP server buffers what they send: a
// request larger than any the game makes, or a client that leaves a request unfinished
// (or a connection idle) longer than the time-out.
#pragma once

#include <QTcpServer>

namespace klondar::server {

// The largest request the game sends is a photo's upload: 512 KiB of JPEG, percent-encoded.
inline constexpr qint64 kLargestRequest = 2 * 1024 * 1024;

class HttpGuard : public QTcpServer {
  Q_OBJECT

 public:
  HttpGuard(int timeoutMs, QObject* parent = nullptr) : QTcpServer(parent), timeoutMs_(timeoutMs) {}

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  int timeoutMs_;
};

}  // namespace klondar::server
