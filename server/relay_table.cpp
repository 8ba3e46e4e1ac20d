/*
 * Runs one relay table over TCP. Accept registers each connection as a Reader, Read cuts its bytes
 * into fixed-size blocks, and Block acts on each one. A reader's first block must claim a free
 * seat; after that, its blocks are refereed by a RelayReferee and forwarded to the other seat, or
 * turned into deals, timeouts, departures and reports. Leave, Drop, Foul and Forfeit all go
 * through playing_ and recorded_, so each game's result is emitted at most once, either from the
 * referee's result or as a forfeit. Readers live in a vector, so pointers from ReaderOf go stale
 * whenever a reader is erased.
 */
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

// Expected to be called once; Port reports 0 until it has been.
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
  // Takes every waiting connection, since one signal can stand for several.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    // Seat 0 marks a reader that has not yet announced a seat.
    readers_.push_back({socket, {}, 0});
    // The lambdas capture the socket, not the Reader, because the vector moves its elements.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Leave(socket, false); });
  }
}

void RelayTable::Read(QTcpSocket* socket) {
  Reader* reader = ReaderOf(socket);
  if (reader == nullptr) return;
  const QByteArray bytes = socket->readAll();
  reader->pending.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // Checked on the whole buffer before it is split, so more than 16 blocks arriving in one read
  // drops the reader even if they are all complete.
  if (reader->pending.size() > kLargestPending) {
    Drop(socket, "floods the relay");
    return;
  }
  while (true) {
    // Block can reach Drop or Leave, which erase the reader and invalidate the earlier pointer.
    reader = ReaderOf(socket);  // a block may have dropped this reader
    if (reader == nullptr || reader->pending.size() < duel::kRelayBlockSize) return;
    const std::string block = reader->pending.substr(0, duel::kRelayBlockSize);
    reader->pending.erase(0, duel::kRelayBlockSize);
    Block(socket, block);
  }
}

// Called only from Read with a reader it has just found, so reader is not null here.
void RelayTable::Block(QTcpSocket* socket, const std::string& block) {
  Reader* reader = ReaderOf(socket);
  const std::string_view message = duel::RelayBlockMessage(block);
  const int seat = duel::RelayBlockSeat(block);
  if (reader->seat == 0) {
    // The announcement must be exactly "connect" plus its own seat digit, for example "connect2"
    // in a block framed for seat 2.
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
  // Maps seat 1 to 2 and seat 2 to 1.
  const int other = 3 - seat;
  if (message == "disA") {
    Leave(socket, true);
  } else if (message == "TOut") {
    // A timeout outside a game is ignored, with no notice to anyone.
    if (!playing_) return;
    Tell(other, "T");
    Forfeit(seat, "ran out of time");
  } else if (message == "bnext" && seat == 1 && playing_) {
    if (referee_.MayDeal()) {
      Deal();
    } else {
      Foul(seat, "asked for a deal while one is played");
    }
  } else if (message.starts_with("o") && seat == 1) {
    // The referee has the result already; the report is only checked against it.
    const std::optional<std::pair<int, int>> report = duel::ParseGameReport(message);
    const std::optional<RelayReferee::Result> result = referee_.GameResult();
    const bool agrees = report && result && report->first == result->first;
    // The report is only logged; it is not forwarded and does not change the result.
    log_(QString("table %1: seat 1 reports %2%3")
             .arg(table_)
             .arg(QByteArray(message.data(), static_cast<qsizetype>(message.size())))
             .arg(agrees ? "" : ", differs from the referee's, refused"));
  } else if (playing_) {
    // Chat lines pass as they are; every game message is refereed before it goes on.
    if (!message.starts_with('s')) {
      // Lines starting with "s" are chat and skip the referee; a refused message is never
      // forwarded.
      if (const auto foul = referee_.Message(seat, std::string(message))) {
        Foul(foul->seat, QString::fromStdString(foul->why));
        return;
      }
    }
    // Forwarded unchanged, framing and filling included.
    Send(other, block);
    // Checked after each forwarded message, so the message that ends the game triggers the report.
    if (const auto result = referee_.GameResult(); result && !recorded_) {
      recorded_ = true;
      log_(QString("table %1: game over, %2 : %3")
               .arg(table_)
               .arg(result->first)
               .arg(result->second));
      emit GameReported(table_, result->first, result->second);
    }
  }
}

void RelayTable::Foul(int seat, const QString& why) {
  log_(QString("table %1: seat %2 refused: %3").arg(table_).arg(seat).arg(why));
  // The other seat hears "a", the same word as when a player leaves.
  Tell(3 - seat, "a");
  // Forfeit comes before Drop so that playing_ is already false when Drop's Leave runs, and the
  // other seat does not get "a" a second time.
  Forfeit(seat, "broke the rules");
  if (QTcpSocket* offender = seats_[seat]) Drop(offender, "broke the rules");
}

void RelayTable::Forfeit(int seat, const QString& why) {
  playing_ = false;
  // No forfeit result before any deal, or once the referee already has a finished game, because
  // that game has been or will be reported from the referee's result.
  if (recorded_ || !referee_.Dealt() || referee_.GameResult()) return;
  recorded_ = true;
  // The other player wins, by the lead it had or at least by one point.
  const int lead = seat == 1 ? -referee_.Lead() : referee_.Lead();
  // For example, if seat 1 forfeits while behind 5 to 9, Lead is -4 and lead is 4, so the result
  // is -4 : 4. If seat 1 was ahead 9 to 5, lead is -4, the margin becomes 1, and the result is -1
  // : 1.
  const int margin = std::max(lead, 1);
  const int first = seat == 1 ? -margin : margin;
  log_(QString("table %1: seat %2 %3, the game goes to seat %4, %5 : %6")
           .arg(table_)
           .arg(seat)
           .arg(why)
           .arg(3 - seat)
           .arg(first)
           .arg(-first));
  emit GameReported(table_, first, -first);
}

void RelayTable::Announce(QTcpSocket* socket, int seat) {
  if (seats_[seat] != nullptr) {
    Drop(socket, QString("seat %1 is taken").arg(seat));
    return;
  }
  // The reader exists, because Announce is reached only from Block for a known reader.
  ReaderOf(socket)->seat = seat;
  seats_[seat] = socket;
  emit SeatChanged(table_, seat, true);
  log_(QString("table %1: seat %2 from %3")
           .arg(table_)
           .arg(seat)
           .arg(socket->peerAddress().toString()));
  if (seats_[1] != nullptr && seats_[2] != nullptr) {
    playing_ = true;
    recorded_ = false;
    // A new game starts with a fresh referee and a fresh record flag once both seats are filled.
    referee_ = RelayReferee{};
    Deal();
  }
}

void RelayTable::Deal() {
  GameState state;
  ShuffleDeck(state, random_);
  const std::optional<std::string> deal = duel::FormatDeal(state);
  // If the deal cannot be formatted, nothing is sent and the referee keeps its previous deal.
  if (!deal) return;
  // The relay's deal is the duel's without the target and the options: those are fixed.
  const std::string block = deal->substr(0, duel::kRelayDealSize);
  // The referee gets exactly the bytes both players get.
  referee_.Deal(*duel::ParseRelayDeal(block).value);
  Send(1, block);
  Send(2, block);
}

void RelayTable::Leave(QTcpSocket* socket, bool told) {
  Reader* reader = ReaderOf(socket);
  if (reader == nullptr) return;
  const int seat = reader->seat;
  readers_.erase(std::find_if(readers_.begin(), readers_.end(),
                              [socket](const Reader& r) { return r.socket == socket; }));
  // Detached first, so that the disconnected signal from closing the socket does not call Leave
  // again.
  socket->disconnect(this);
  if (told) socket->disconnectFromHost();
  // Deleted later, because Leave can run inside this socket's own signal.
  socket->deleteLater();
  if (seat == 0) return;
  seats_[seat] = nullptr;
  log_(QString("table %1: seat %2 left").arg(table_).arg(seat));
  emit SeatChanged(table_, seat, false);
  if (playing_) {
    Tell(3 - seat, "a");
    Forfeit(seat, "left");
  }
  // Cleared even when the game was not being played, so a single remaining player is never treated
  // as playing.
  playing_ = false;
}

void RelayTable::Tell(int seat, const char* message) {
  // Framed as if from the other seat, the only seat a player hears from, so seat 1 receives it
  // framed for seat 2.
  Send(seat, duel::FrameForRelay(message, 3 - seat));
}

void RelayTable::Send(int seat, const std::string& bytes) {
  // Sending to an empty seat or sending no bytes does nothing.
  if (seats_[seat] == nullptr || bytes.empty()) return;
  seats_[seat]->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void RelayTable::Drop(QTcpSocket* socket, const QString& why) {
  log_(QString("table %1: %2 %3, dropped")
           .arg(table_)
           .arg(socket->peerAddress().toString())
           .arg(why));
  // The socket is aborted before Leave removes it, so no further data from it is read.
  socket->abort();
  Leave(socket, false);
}

}  // namespace klondar::server
