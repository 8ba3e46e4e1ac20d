// The rating of the club's accounts and what a rated game changes in an account's record.
// The service keeps only the games counted and the rating; the sum of the results follows
// from them.
#pragma once

#include <cstdint>

#include "results_operations.h"

namespace klondar::online {

inline constexpr int kCycleGames = 25;
// A rated game counts as lost by this much from its start until its end is recorded, so that
// a game left unfinished stays a loss.
inline constexpr int kProvisionalLoss = 500;

// The sum of the results (final differences, positive for a win) over the games counted.
double ResultSum(double rating, std::int32_t games);
// sum / games + games / 25.
double RatingFor(double sum, std::int32_t games);

// What the start of a rated game saves: one more game, lost by 500 for now; the cycle as it
// stands.
TVelGame StartRatedGame(TVelGame read);

struct RatedGameEnd {
  TVelGame game;
  bool cycleCompleted = false;
  std::int32_t cycleTotal = 0;  // the cycle's total after this game
};
// What the end saves, from the record read after the game (its Kon counts the game):
// the provisional loss becomes the difference, and the cycle moves on by one game or closes
// at its 25th with its total.
RatedGameEnd EndRatedGame(TVelGame read, std::int32_t difference);

// The club currency a place in the accounts' cycle table earns.
std::int32_t CycleAward(std::int32_t place);

}  // namespace klondar::online
