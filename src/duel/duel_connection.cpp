#include "duel/duel_connection.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <type_traits>

#include "duel/handshake.h"

namespace klondar::duel {

DuelConnection::DuelConnection(Side side, std::string localName, Handlers handlers, QObject* parent)
    : QObject(parent),
      side_(side),
      localName_(std::move(localName)),
      handlers_(std::move(handlers)),
      inbox_(side) {}

DuelConnection::~DuelConnection() { Close(); }

bool DuelConnection::Listen(quint16 port, QString* why) {
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, &DuelConnection::Accept);
  if (server_->listen(QHostAddress::Any, port)) return true;
  if (why != nullptr) *why = server_->errorString();
  return false;
}

quint16 DuelConnection::ListeningPort() const {
  return server_ != nullptr ? server_->serverPort() : 0;
}

void DuelConnection::Connect(const QString& host, quint16 port) {
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, [this] { Send(FormatClientHello(localName_)); });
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
    Adopt(socket);
  }
}

void DuelConnection::Adopt(QTcpSocket* socket) {
  peer_ = socket;
  inbox_ = DuelInbox(side_);
  connect(socket, &QTcpSocket::readyRead, this, &DuelConnection::ReadPeer);
  connect(socket, &QTcpSocket::disconnected, this, &DuelConnection::PeerGone);
  connect(socket, &QTcpSocket::errorOccurred, this, &DuelConnection::SocketFailed);
}

void DuelConnection::Send(const std::string& bytes) {
  if (peer_ == nullptr || closed_) return;
  peer_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void DuelConnection::ReadPeer() {
  if (peer_ == nullptr || closed_) return;
  const QByteArray bytes = peer_->readAll();
  for (const Incoming& message :
       inbox_.Take(std::string_view(bytes.constData(), bytes.size()), !joined_)) {
    if (closed_) return;
    if (const auto* name = std::get_if<PeerName>(&message)) {
      joined_ = true;
      if (side_ == Side::kServer) {
        Send(FormatServerHello(localName_));
        server_->close();  // the table is full
      }
      if (handlers_.peerJoined) handlers_.peerJoined(QString::fromStdString(name->name));
    } else if (!joined_) {
      // A greeting of another game or protocol is not answered: the stranger keeps waiting.
    } else if (handlers_.received) {
      handlers_.received(message);
    }
  }
}

void DuelConnection::PeerGone() {
  if (closed_ || peer_ == nullptr) return;
  QTcpSocket* gone = peer_;
  peer_ = nullptr;
  gone->disconnect(this);
  gone->deleteLater();
  if (joined_) {
    joined_ = false;
    closed_ = true;
    if (handlers_.peerLeft) handlers_.peerLeft();
  } else if (side_ == Side::kClient) {
    closed_ = true;
    if (handlers_.failed) handlers_.failed(QStringLiteral("the server closed the connection"));
  }
  // A server that lost a stranger before any greeting keeps listening for the player.
}

void DuelConnection::SocketFailed() {
  if (closed_ || peer_ == nullptr) return;
  if (joined_ || side_ == Side::kServer) {
    // The connection is lost whatever the error; its end is told once.
    if (peer_->state() != QAbstractSocket::ConnectedState) PeerGone();
    return;
  }
  const QString why = peer_->errorString();
  QTcpSocket* failed = peer_;
  peer_ = nullptr;
  failed->disconnect(this);
  failed->deleteLater();
  closed_ = true;
  if (handlers_.failed) handlers_.failed(why);
}

void DuelConnection::Close() {
  closed_ = true;
  joined_ = false;
  if (server_ != nullptr) server_->close();
  if (peer_ == nullptr) return;
  QTcpSocket* socket = peer_;
  peer_ = nullptr;
  socket->disconnect(this);
  // What was written goes out before the connection ends; the socket outlives us for that.
  socket->setParent(nullptr);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

}  // namespace klondar::duel
