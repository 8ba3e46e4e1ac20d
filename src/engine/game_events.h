// What happened in a deal and a game, told as facts by the engine at the moment it changes
// the state: for listeners that keep score or check the rules without reading the
// table's pictures and words. A fact is told in the middle of an engine operation, so a
// listener takes what it needs from the fact rather than from the state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game_state.h"

namespace klondar {

struct CardPlay {
  int player = 0;
  CardCode card;
  int trickNumber = 0;    // 1..9
  int trickPosition = 0;  // 1 the lead, 2 the answer
};

struct TrickResult {
  int winner = 0;
  int trickNumber = 0;  // 1..9
  CardCode led;
  CardCode answer;
  int points = 0;          // the two cards' points
  int lastTrickBonus = 0;  // 10 for the ninth trick, else 0
};

struct BellaScore {
  int player = 0;
  int points = 0;
};

struct CombinationScore {
  int winner = 0;
  int points = 0;
  std::vector<Declaration> shown;  // every combination of the winner, all of them shown
};

struct DealScore {
  std::array<std::int32_t, 3> dealPoints{};  // [1], [2]
  int taker = 0;
  // The taker did not end with strictly more: the other side scores (on a tie only its own).
  bool contractFailed = false;
  std::array<std::int32_t, 3> gamePoints{};  // after this deal
  std::array<std::int32_t, 3> added{};       // what this deal added to each side's game points
};

// Four passes: nobody took the contract and the deal is not scored.
struct ThrownIn {
  int dealNumber = 0;
};

// A card that may not answer the led card was chosen; nothing changed.
struct CardRefusal {
  int player = 0;
  CardCode card;
  int reason = 0;  // what the answer must be: 1 the led suit, 2 a trump, 3 a higher trump
};

struct GameResult {
  std::array<std::int32_t, 3> finalPoints{};  // [1], [2], before the summing up
  std::int32_t player2Difference = 0;
};

// A finished game was left: the moment its result is recorded.
struct GameLeft {
  std::int32_t player2Difference = 0;
};

class GameEvents {
 public:
  virtual ~GameEvents() = default;

  virtual void CardPlayed(const CardPlay&) {}
  virtual void TrickWon(const TrickResult&) {}
  virtual void BellaScored(const BellaScore&) {}
  virtual void CombinationsScored(const CombinationScore&) {}
  virtual void DealScored(const DealScore&) {}
  virtual void DealThrownIn(const ThrownIn&) {}
  virtual void CardRefused(const CardRefusal&) {}
  virtual void GameEnded(const GameResult&) {}
  virtual void FinishedGameLeft(const GameLeft&) {}
};

}  // namespace klondar
