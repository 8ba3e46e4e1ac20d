/*
 * Decides whom the table is waiting for and times that turn. PlayerToMove maps the engine state to
 * 2 for the local player, 1 for the other seat or 0 for nobody. MoveClock counts that player's 26
 * seconds down. Follow restarts the count only when the player changes, so passing the same player
 * again leaves the count running.
 */
#include "duel/move_clock.h"

#include "engine/engine.h"

namespace klondar::duel {

int PlayerToMove(const Engine& engine, bool localAsked) {
  const GameState& s = engine.State();
  // Nobody moves without a deal, after the game ends, while halted or while hand 2 is empty.
  if (s.tableActive == 0 || s.gameFinished != 0 || s.phase == phase::kGameOver ||
      s.phase == phase::kHalted || s.handCount[2] == 0) {
    return 0;
  }
  // An open local dialog means the local player moves, whatever the phase.
  if (localAsked) return 2;
  switch (s.phase) {
    case phase::kBid1Local:
    case phase::kBid2Local:
    case phase::kPlayLocal:
      return 2;
    case phase::kBid2Opponent:
    case phase::kPlayOpponent:
      return 1;
    case phase::kExchangePending:
      // The seven's holder moves; a holder of 0 counts as the other seat.
      return s.sevenHolder == 2 ? 2 : 1;
    default:
      // "To Begin" and the steps that belong to nobody: the seat whose button waits.
      return engine.Button(ActionButton::kButton7).enabled ? 2 : 1;
  }
}

void MoveClock::Start(int player) {
  // Any value other than 1 or 2 stops the clock.
  mover_ = player == 1 || player == 2 ? player : 0;
  seconds_ = mover_ != 0 ? kSeconds : 0;
}

void MoveClock::Follow(int player) {
  if (player != mover_) Start(player);
}

MoveClock::Tick MoveClock::OneSecond() {
  if (mover_ == 0) return Tick::kQuiet;
  // Example for the local player: 26 ticks to 25 kLocal, 8 to 7 kHurry, and 1 to 0 kTimeIsUp.
  // Later ticks at 0 are quiet, since wasRunning is false.
  const bool wasRunning = seconds_ > 0;
  if (seconds_ > 0) --seconds_;
  // The other seat's clock also counts down, but never sounds.
  if (mover_ != 2) return Tick::kQuiet;
  if (seconds_ == 0) return wasRunning ? Tick::kTimeIsUp : Tick::kQuiet;
  return seconds_ >= kHurryBelow ? Tick::kLocal : Tick::kHurry;
}

}  // namespace klondar::duel
