#include "relay_table.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "duel/deal_message.h"
#include "duel/read_split.h"
#include "duel/relay_block.h"
#include "engine/deck.h"
#include "engine/game_state.h"

namespace klondar::server {

namespace {

// Nobody frames more than a few blocks a move; a reader that keeps more is not a player.
constexpr std::size_t kLargestPending = 16 * duel::kRelayBlockSize;

}  // namespace

RelayTable::RelayTable(int table, RandomSource random, Log log, QObject* parent)
    : QObject(parent), table_(table), random_(std::move(random)), log_(std::move(log)) {}

bool RelayTable::Listen(const QHostAddress& address, quint16 port, QString* why) {
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, &RelayTable::Accept);
  if (server_->listen(address, port)) return true;
  *why = QString("relay table %1 on port %2: %3").arg(table_).arg(port).arg(server_->errorString());
  return false;
}

quint16 RelayTable::Port() const { return server_ != nullptr ? server_->serverPort() : 0; }

RelayTable::Reader* RelayTable::ReaderOf(QTcpSocket* socket) {
  const auto it = std::find_if(readers_.begin(), readers_.end(),
                               [socket](const Reader& r) { return r.socket == socket; });
  return it == readers_.end() ? nullptr : &*it;
}

void RelayTable::Accept() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    readers_.push_back({socket, {}, 0});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Leave(socket, false); });
  }
}

void RelayTable::Read(QTcpSocket* socket) {
  Reader* reader = ReaderOf(socket);
  if (reader == nullptr) return;
  const QByteArray bytes = socket->readAll();
  reader->pending.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (reader->pending.size() > kLargestPending) {
    Drop(socket, "floods the relay");
    return;
  }
  while (true) {
    reader = ReaderOf(socket);  // a block may have dropped this reader
    if (reader == nullptr || reader->pending.size() < duel::kRelayBlockSize) return;
    const std::string block = reader->pending.substr(0, duel::kRelayBlockSize);
    reader->pending.erase(0, duel::kRelayBlockSize);
    Block(socket, block);
  }
}

void RelayTable::Block(QTcpSocket* socket, const std::string& block) {
  Reader* reader = ReaderOf(socket);
  const std::string_view message = duel::RelayBlockMessage(block);
  const int seat = duel::RelayBlockSeat(block);
  if (reader->seat == 0) {
    if (message.size() == 8 && message.starts_with("connect") && (seat == 1 || seat == 2) &&
        message.back() == '0' + seat) {
      Announce(socket, seat);
    } else {
      Drop(socket, "did not announce a seat");
    }
    return;
  }
  // A player speaks only for its own seat.
  if (seat != reader->seat) {
    Drop(socket, "spoke for another seat");
    return;
  }
  const int other = 3 - seat;
  if (message == "disA") {
    Leave(socket, true);
  } else if (message == "TOut") {
    Tell(other, "T");
    playing_ = false;
  } else if (message == "bnext" && seat == 1 && playing_) {
    Deal();
  } else if (message.starts_with("o") && seat == 1) {
    const std::optional<std::pair<int, int>> report = duel::ParseGameReport(message);
    log_(QString("table %1: seat 1 reports %2%3")
             .arg(table_)
             .arg(QByteArray(message.data(), static_cast<qsizetype>(message.size())))
             .arg(report && dealt_ && !reported_ ? "" : ", refused"));
    // One report a game; seat 2 may have left already, the game over on its side.
    if (report && dealt_ && !reported_) {
      reported_ = true;
      emit GameReported(table_, report->first, report->second);
    }
  } else if (playing_) {
    Send(other, block);
  }
}

void RelayTable::Announce(QTcpSocket* socket, int seat) {
  if (seats_[seat] != nullptr) {
    Drop(socket, QString("seat %1 is taken").arg(seat));
    return;
  }
  ReaderOf(socket)->seat = seat;
  seats_[seat] = socket;
  emit SeatChanged(table_, seat, true);
  log_(QString("table %1: seat %2 from %3")
           .arg(table_)
           .arg(seat)
           .arg(socket->peerAddress().toString()));
  if (seats_[1] != nullptr && seats_[2] != nullptr) {
    playing_ = true;
    dealt_ = true;
    reported_ = false;
    Deal();
  }
}

void RelayTable::Deal() {
  GameState state;
  ShuffleDeck(state, random_);
  const std::optional<std::string> deal = duel::FormatDeal(state);
  if (!deal) return;
  // The relay's deal is the duel's without the target and the options: those are fixed.
  const std::string block = deal->substr(0, duel::kRelayDealSize);
  Send(1, block);
  Send(2, block);
}

void RelayTable::Leave(QTcpSocket* socket, bool told) {
  Reader* reader = ReaderOf(socket);
  if (reader == nullptr) return;
  const int seat = reader->seat;
  readers_.erase(std::find_if(readers_.begin(), readers_.end(),
                              [socket](const Reader& r) { return r.socket == socket; }));
  socket->disconnect(this);
  if (told) socket->disconnectFromHost();
  socket->deleteLater();
  if (seat == 0) return;
  seats_[seat] = nullptr;
  if (seat == 1) dealt_ = false;
  log_(QString("table %1: seat %2 left").arg(table_).arg(seat));
  emit SeatChanged(table_, seat, false);
  if (playing_) Tell(3 - seat, "a");
  playing_ = false;
}

void RelayTable::Tell(int seat, const char* message) {
  Send(seat, duel::FrameForRelay(message, 3 - seat));
}

void RelayTable::Send(int seat, const std::string& bytes) {
  if (seats_[seat] == nullptr || bytes.empty()) return;
  seats_[seat]->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void RelayTable::Drop(QTcpSocket* socket, const QString& why) {
  log_(QString("table %1: %2 %3, dropped")
           .arg(table_)
           .arg(socket->peerAddress().toString())
           .arg(why));
  socket->abort();
  Leave(socket, false);
}

}  // namespace klondar::server
