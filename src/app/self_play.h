// Whole games between two computer players, driven through the game flow's inputs as a
// player would drive them, with the rules of every step checked on the way.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/opponent.h"
#include "engine/random_source.h"

namespace klondar {

class Engine;

struct GameReport {
  int deals = 0;             // deals played to the ninth trick
  int thrownIn = 0;          // deals thrown in after four passes
  std::int32_t points1 = 0;  // game totals before the summing up
  std::int32_t points2 = 0;
  std::vector<std::string> failures;
};

struct SelfPlayConfig {
  RuleOptions rules;
  std::uint64_t seed = 1;
  std::string name1 = "P1";
  std::string name2 = "P2";
  // Stop after this many deals (0: play the game to its end).
  int dealLimit = 0;
  // The computer of each seat (1 or 2), drawing from the table's generator; empty: two
  // standard computers.
  std::function<std::unique_ptr<Opponent>(RandomSource&, int seat)> players;
};

// One game at a table of its own; with trace set, it prints every deal's hands, bids,
// combinations and tricks.
class SelfPlayGame {
 public:
  SelfPlayGame(const SelfPlayConfig& config, std::ostream* trace);
  ~SelfPlayGame();

  // The table's engine: its state, and the recorder of a finished game.
  Engine& TableEngine();
  // Plays the game to its end, to the deal limit or to the first failure.
  GameReport Play();

 private:
  class Runner;
  std::unique_ptr<Runner> runner_;
};

GameReport PlaySelfGame(const SelfPlayConfig& config, std::ostream* trace);

}  // namespace klondar
