// A duel, or a tournament game through the relay, played without a window: the computer
// takes every decision of the local seat, the other seat is a program on the other end of
// a TCP connection (the game's window or another headless player). It runs the same
// connection, dispatcher and checks of received messages as the window, and the rules of
// every step are checked on the way.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "duel/game_message.h"
#include "engine/game_state.h"

namespace klondar {

struct DuelPlayerConfig {
  duel::Side side = duel::Side::kServer;
  // 1 or 2: a tournament game at that seat of the relay's table at host:port; the relay
  // deals, and the game ends after one game.
  int tournamentSeat = 0;
  QString host = QStringLiteral("127.0.0.1");  // the client's server, or the relay
  std::uint16_t port = 25666;                  // 0 on a server: any free port
  std::string name = "Klondar";
  int games = 1;      // the server deals this many games on the connection
  RuleOptions rules;  // the server's rules; the client plays by what the deals carry
  std::uint64_t seed = 1;
  // Told the port the server listens on, before any peer comes.
  std::function<void(std::uint16_t)> listening;
  // Told every game message the local seat sends and every one that arrives, as they go
  // (a load test times the relay with them).
  std::function<void(const std::string& message)> sent;
  std::function<void(const std::string& message)> received;
  // The first card it may play instead of the computer's search: a fast player for load.
  bool quickCards = false;
};

struct DuelReport {
  int games = 0;  // games played to their end
  int won = 0;    // of them, won by the local seat
  int deals = 0;
  int thrownIn = 0;
  std::int32_t localPoints = 0;  // the last game's totals before the summing up
  std::int32_t peerPoints = 0;
  std::string peerName;
  // A tournament game that ended before its last deal: "opponent left" or "opponent's time
  // is up".
  std::string ending;
  std::string error;  // empty when every game ended as it should
};

class DuelPlayer {
 public:
  DuelPlayer(const DuelPlayerConfig& config, std::ostream* trace);
  ~DuelPlayer();

  // Connects or listens, plays until the games are over or the duel breaks, and returns.
  // Runs the Qt event loop of the calling thread meanwhile.
  DuelReport Play();
  // The same without waiting: the caller runs the event loop, `done` hears the end.
  void Start(std::function<void(const DuelReport&)> done);

 private:
  class Seat;
  std::unique_ptr<Seat> seat_;
};

}  // namespace klondar
