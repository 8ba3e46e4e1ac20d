// One table of the tournament relay: a listening port with a seat for each of two players.
// A player announces its seat with the framed block "connect" + seat; once both seats are
// there the relay deals, and from then on every 20-character block of one seat goes to the
// other unchanged. The relay speaks itself only to say that the other player left ("a") or
// ran out of time ("T"), and deals the next deal when seat 1 asks with "bnext".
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
  bool dealt_ = false;     // a game began and seat 1, who reports it, is still there
  bool reported_ = false;  // seat 1 has told the end of this game
};

}  // namespace klondar::server
