/*
 * Runs the duel's TCP connection, on either the server or the client side. Every socket begins as
 * a candidate with its own inbox. The first one whose inbox yields a PeerName becomes the peer,
 * and the other candidates are dropped. Socket signals feed ReadFrom and Gone. Handler calls are
 * queued through posted_ rather than made inside those signals. closed_ is set once the duel ends
 * on either side, and after that nothing is read or sent. Close also silences posted_.
 */
#include "duel/duel_connection.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

#include "duel/handshake.h"
#include "duel/socket_end.h"

namespace klondar::duel {

DuelConnection::DuelConnection(Side side, std::string localName, Handlers handlers, QObject* parent)
    : QObject(parent),
      side_(side),
      localName_(std::move(localName)),
      handlers_(std::move(handlers)),
      inbox_(side) {}

DuelConnection::~DuelConnection() { Close(); }

bool DuelConnection::Listen(quint16 port, QString* why) {
  // The server is a child of this object and is freed with it.
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, &DuelConnection::Accept);
  if (server_->listen(QHostAddress::Any, port)) return true;
  if (why != nullptr) *why = server_->errorString();
  return false;
}

quint16 DuelConnection::ListeningPort() const {
  // After Listen(0) this is the port the system picked; it is 0 when Listen was never called.
  return server_ != nullptr ? server_->serverPort() : 0;
}

void DuelConnection::Connect(const QString& host, quint16 port) {
  auto* socket = new QTcpSocket(this);
  // The client's own socket is a candidate too, until the server's greeting arrives in ReadFrom.
  candidates_.push_back({socket, DuelInbox(side_)});
  Watch(socket);
  // With the socket as the context object, this connection goes away when the socket is deleted.
  connect(socket, &QTcpSocket::connected, socket, [socket, this] {
    const std::string hello = FormatClientHello(localName_);
    socket->write(hello.data(), static_cast<qint64>(hello.size()));
  });
  socket->connectToHost(host, port);
}

void DuelConnection::Accept() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    if (peer_ != nullptr || closed_) {
      // Only one player sits opposite; a latecomer is told so by the closed connection.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    candidates_.push_back({socket, DuelInbox(side_)});
    Watch(socket);
  }
}

void DuelConnection::Watch(QTcpSocket* socket) {
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Gone(socket); });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
    // A connection being made that fails, or one that breaks: either way it is gone.
    if (socket->state() != QAbstractSocket::ConnectedState) Gone(socket);
  });
}

void DuelConnection::Send(const std::string& bytes) {
  if (peer_ == nullptr || closed_) return;
  peer_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void DuelConnection::ReadFrom(QTcpSocket* socket) {
  if (closed_) return;
  const QByteArray bytes = socket->readAll();
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (socket == peer_) {
    // The peer's inbox is asked with false; only candidates' inboxes are asked with true.
    Deliver(inbox_.Take(text, false));
    return;
  }
  const auto candidate = std::find_if(candidates_.begin(), candidates_.end(),
                                      [socket](const Candidate& c) { return c.socket == socket; });
  if (candidate == candidates_.end()) return;
  std::vector<Incoming> messages = candidate->inbox.Take(text, true);
  // A greeting of another game or protocol is not answered: the stranger keeps waiting.
  const auto greeting = std::find_if(messages.begin(), messages.end(), [](const Incoming& m) {
    return std::holds_alternative<PeerName>(m);
  });
  if (greeting == messages.end()) return;
  const std::string name = std::get<PeerName>(*greeting).name;
  // The inbox is copied out because Greeted clears candidates_, which would leave the candidate
  // iterator dangling.
  DuelInbox inbox = candidate->inbox;
  // Messages before the greeting and the greeting itself are dropped. The rest are delivered after
  // peerJoined has been posted, so the handlers see them in that order.
  messages.erase(messages.begin(), greeting + 1);
  Greeted(socket, inbox, name);
  Deliver(messages);
}

void DuelConnection::Greeted(QTcpSocket* socket, DuelInbox inbox, const std::string& name) {
  peer_ = socket;
  inbox_ = std::move(inbox);
  joined_ = true;
  for (const Candidate& other : candidates_) {
    if (other.socket != socket) Drop(other.socket);
  }
  candidates_.clear();
  if (side_ == Side::kServer) {
    // This Send goes through because peer_ was set above, so the server greets only a client that
    // greeted first.
    Send(FormatServerHello(localName_));
    server_->close();  // the table is full
  }
  // Posted rather than called, since this runs inside the socket's readyRead signal.
  posted_.Post([this, name] {
    if (handlers_.peerJoined) handlers_.peerJoined(QString::fromStdString(name));
  });
}

void DuelConnection::Deliver(const std::vector<Incoming>& messages) {
  for (const Incoming& message : messages) {
    // One posted call per message keeps the order in which the messages arrived.
    posted_.Post([this, message] {
      if (handlers_.received) handlers_.received(message);
    });
  }
}

void DuelConnection::Gone(QTcpSocket* socket) {
  if (closed_) return;
  if (socket == peer_) {
    // peer_ is cleared before Drop, so Send cannot write to a socket that is about to be deleted.
    peer_ = nullptr;
    Drop(socket);
    joined_ = false;
    closed_ = true;
    posted_.Post([this] {
      if (handlers_.peerLeft) handlers_.peerLeft();
    });
    return;
  }
  const auto candidate = std::find_if(candidates_.begin(), candidates_.end(),
                                      [socket](const Candidate& c) { return c.socket == socket; });
  if (candidate == candidates_.end()) return;
  // The reason is read before Drop, which aborts the socket and schedules its deletion.
  const QString why = socket->errorString();
  candidates_.erase(candidate);
  Drop(socket);
  // A server that lost a stranger keeps listening for the player.
  if (side_ == Side::kClient) {
    closed_ = true;
    posted_.Post([this, why] {
      if (handlers_.failed) handlers_.failed(why);
    });
  }
}

void DuelConnection::Drop(QTcpSocket* socket) {
  // Disconnecting this object's connections first keeps the abort from calling Gone again through
  // the disconnected signal.
  socket->disconnect(this);
  socket->abort();
  // The deletion is deferred because Drop may run inside one of this socket's own signals.
  socket->deleteLater();
}

void DuelConnection::Close() {
  closed_ = true;
  // Silencing comes first, so calls already queued for the handlers do not run after Close.
  posted_.Silence();
  joined_ = false;
  if (server_ != nullptr) server_->close();
  for (const Candidate& candidate : candidates_) Drop(candidate.socket);
  candidates_.clear();
  if (peer_ == nullptr) return;
  // peer_ is set to null before the socket is handed over, so Send and Gone no longer see it.
  EndGracefully(std::exchange(peer_, nullptr), this);
}

}  // namespace klondar::duel
