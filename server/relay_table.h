// One table of the tournament relay: a listening port with a seat for each of two players.
// A player announces its seat with the framed block "connect" + seat; once both seats are
// there the relay deals, and from then on every 20-character block of one seat goes to the
// other unchanged, once its referee has found the game message in it allowed. The relay
// speaks itself only to say that the other player left ("a") or ran out of time ("T"), and
// deals the next deal when seat 1 asks with "bnext". The referee's result of a finished
// game is what the records get; a player who leaves, runs out of time or breaks the rules
// loses the game.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random_source.h"
#include "relay_referee.h"

class QTcpServer;
class QTcpSocket;

namespace klondar::server {

inline constexpr int kRelayTables = 10;

class RelayTable : public QObject {
  Q_OBJECT

 public:
  using Log = std::function<void(const QString&)>;
  RelayTable(int table, RandomSource random, Log log, QObject* parent = nullptr);

  bool Listen(const QHostAddress& address, quint16 port, QString* why);
  quint16 Port() const;
  bool Seated(int seat) const { return seats_[seat] != nullptr; }
  int Number() const { return table_; }

 signals:
  // A seat's player announced itself (connected) or left.
  void SeatChanged(int table, int seat, bool connected);
  // Seat 1 reported the end of the game: its difference and the other seat's.
  void GameReported(int table, int first, int second);

 private:
  struct Reader {
    QTcpSocket* socket = nullptr;
    std::string pending;  // the start of a block still arriving
    int seat = 0;         // 0 until announced
  };

  void Accept();
  void Read(QTcpSocket* socket);
  void Block(QTcpSocket* socket, const std::string& block);
  void Announce(QTcpSocket* socket, int seat);
  void Deal();
  void Leave(QTcpSocket* socket, bool told);
  // A message the rules refuse: the other seat is told the offender left, and wins.
  void Foul(int seat, const QString& why);
  // The seat leaves the game before its end; the other wins it.
  void Forfeit(int seat, const QString& why);
  // The relay's own word to a seat, framed as the players frame theirs.
  void Tell(int seat, const char* message);
  void Send(int seat, const std::string& bytes);
  void Drop(QTcpSocket* socket, const QString& why);
  Reader* ReaderOf(QTcpSocket* socket);

  int table_;
  RandomSource random_;
  Log log_;
  QTcpServer* server_ = nullptr;
  std::vector<Reader> readers_;
  std::array<QTcpSocket*, 3> seats_{};  // [1], [2]
  bool playing_ = false;
  bool recorded_ = false;  // this game's result has gone to the records
  RelayReferee referee_;
};

}  // namespace klondar::server
