// The tournament's move clock: whoever is to move has 26 seconds. The clock runs for the
// local player (2) or the other seat (1); only the local player's running out matters here,
// since the other seat's program tells the relay itself.
#pragma once

namespace klondar {
class Engine;
}

namespace klondar::duel {

// Who the table waits for: 2 the local player, 1 the other seat, 0 nobody (no deal, or the
// game is over). `localAsked` says that a dialog of the local player's is open.
int PlayerToMove(const Engine& engine, bool localAsked);

class MoveClock {
 public:
  static constexpr int kSeconds = 26;
  // Below this many seconds the clock hurries the player with the second sound.
  static constexpr int kHurryBelow = 8;

  enum class Tick {
    kQuiet,     // the other seat's clock, or no clock
    kLocal,     // the local player's clock, time enough
    kHurry,     // the local player's clock, 1 to 7 seconds left
    kTimeIsUp,  // the local player's clock reached 0
  };

  // The turn passed to `player`: its clock starts again. 0 stops the clock.
  void Start(int player);
  // Starts the clock of `player` unless it already runs for that player.
  void Follow(int player);
  void Stop() { Start(0); }
  int Mover() const { return mover_; }
  int Seconds() const { return seconds_; }
  Tick OneSecond();

 private:
  int mover_ = 0;
  int seconds_ = 0;
};

}  // namespace klondar::duel
