/*
 * Keeps a seat's socket to the relay and turns its traffic into posted handler calls. Once
 * connected it sets announced_ and sends "connect" with the seat, and only then does SendFramed
 * let bytes out. Each read is appended to pending_, and SplitRelayBlocks cuts complete blocks from
 * it. Each block is read and posted in order, and the unfinished tail is kept. Gone reports a loss
 * or a failure only once. Close silences posted calls and hands the socket to EndGracefully.
 */
#include "duel/relay_connection.h"

#include <QTcpSocket>
#include <utility>

#include "duel/socket_end.h"

namespace klondar::duel {

RelayConnection::RelayConnection(int seat, Handlers handlers, QObject* parent)
    : QObject(parent), seat_(seat), handlers_(std::move(handlers)) {}

RelayConnection::~RelayConnection() { Close(); }

void RelayConnection::Connect(const QString& host, quint16 port) {
  socket_ = new QTcpSocket(this);
  connect(socket_, &QTcpSocket::connected, this, [this] {
    if (closed_) return;
    // Set before Send, because SendFramed drops everything until it is true.
    announced_ = true;
    Send("connect" + std::to_string(seat_));
    posted_.Post([this] {
      if (handlers_.announced) handlers_.announced();
    });
  });
  connect(socket_, &QTcpSocket::readyRead, this, &RelayConnection::Read);
  connect(socket_, &QTcpSocket::disconnected, this, &RelayConnection::Gone);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
    // An error while still connected is left to the disconnected signal, so that Gone is not run
    // twice.
    if (socket_ != nullptr && socket_->state() != QAbstractSocket::ConnectedState) Gone();
  });
  socket_->connectToHost(host, port);
}

void RelayConnection::Send(std::string_view message) { SendFramed(FrameForRelay(message, seat_)); }

void RelayConnection::SendFramed(const std::string& bytes) {
  if (closed_ || socket_ == nullptr || !announced_ || bytes.empty()) return;
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void RelayConnection::Read() {
  if (closed_ || socket_ == nullptr) return;
  const QByteArray bytes = socket_->readAll();
  pending_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const RelaySplit split = SplitRelayBlocks(pending_);
  for (const std::string_view block : split.blocks) {
    // Blocks are views into pending_, so each is read here, before the erase below.
    posted_.Post([this, incoming = ReadRelayBlock(block, seat_)] {
      if (handlers_.received) handlers_.received(incoming);
    });
  }
  // Only the bytes of whole blocks are dropped, and the beginning of a later block stays for the
  // next read.
  pending_.erase(0, split.consumed);
}

void RelayConnection::Gone() {
  if (closed_) return;
  closed_ = true;
  // If the seat was announced, the end is reported as lost, and otherwise as failed.
  const bool wasMade = announced_;
  // The error text is taken before abort and release make it unavailable.
  const QString why = socket_ != nullptr ? socket_->errorString() : QString();
  if (socket_ != nullptr) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
  }
  posted_.Post([this, wasMade, why] {
    if (wasMade) {
      if (handlers_.lost) handlers_.lost();
    } else if (handlers_.failed) {
      handlers_.failed(why);
    }
  });
}

void RelayConnection::Close() {
  closed_ = true;
  posted_.Silence();
  if (socket_ == nullptr) return;
  // socket_ is cleared first, so Read, SendFramed and Gone find no socket afterwards.
  EndGracefully(std::exchange(socket_, nullptr), this);
}

}  // namespace klondar::duel
