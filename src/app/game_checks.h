// The rules every step of a game keeps, checked from outside the engine: after each input
// of the game flow (a tick, a button, a click), from the state as it is now, the state at
// the last check and the facts the engine told in between. Standard library only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_events.h"
#include "engine/game_state.h"

namespace klondar {

class GameChecker : public GameEvents {
 public:
  // Watches the game played on state; made before the game's first deal is dealt, and
  // added to the engine's listeners.
  explicit GameChecker(const GameState& state);

  // What broke since the last check, one line each; empty when nothing did. Checked:
  //   - each of the 32 cards is in exactly one place: a hand, the stock, the shown
  //     combinations, the trick on the table or the tricks taken;
  //   - only legal cards are played, by the player whose turn it is, one per turn;
  //   - the phase moves only as the flow moves it;
  //   - tricks go to the right player with the points of their cards, Bella is scored
  //     exactly when due, each player's deal points are what was scored, and a deal's
  //     points are its cards' points, 10 for the last trick, Bella and combinations;
  //   - a deal is scored by the contract rule, and the game ends at the first deal that
  //     reaches the target, summed up to each player's difference.
  std::vector<std::string> AfterStep();
  // Player 1 sits at another program: "To Begin" may leave the first bid to it.
  void PlayerOneRemote() { remoteOpponent_ = true; }

  void CardPlayed(const CardPlay& fact) override { plays_.push_back(fact); }
  void TrickWon(const TrickResult& fact) override { tricks_.push_back(fact); }
  void BellaScored(const BellaScore& fact) override { bellas_.push_back(fact); }
  void CombinationsScored(const CombinationScore& fact) override { combinations_.push_back(fact); }
  void DealScored(const DealScore& fact) override { dealScores_.push_back(fact); }
  void GameEnded(const GameResult& fact) override { gameResults_.push_back(fact); }

 private:
  void StartDeal();
  void CheckPhase();
  void CheckPlays();
  void CheckTricks();
  void CheckCombinations();
  void CheckDealScore();
  void CheckGameEnd();
  void CheckCards();
  void CheckPoints();
  void Problem(std::string what) { problems_.push_back(std::move(what)); }

  const GameState& state_;
  bool remoteOpponent_ = false;
  GameState before_;  // the state at the last check
  std::vector<std::string> problems_;

  // Told since the last check.
  std::vector<CardPlay> plays_;
  std::vector<TrickResult> tricks_;
  std::vector<BellaScore> bellas_;
  std::vector<CombinationScore> combinations_;
  std::vector<DealScore> dealScores_;
  std::vector<GameResult> gameResults_;

  // The deal so far.
  std::array<std::int32_t, 3> scored_{};  // each player's points as the facts tell them
  std::vector<CardCode> taken_;           // the cards of collected tricks
  std::vector<CardCode> lastTrick_;       // the cards of a won trick still on the table
  int cardPointsInPlay_ = 0;              // the 18 cards' points when play started
  int bellaPoints_ = 0;
  int combinationPoints_ = 0;
};

}  // namespace klondar
