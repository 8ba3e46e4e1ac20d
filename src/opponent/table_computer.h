// The computer at the window's table: the standard or the expert player on seat 1, the
// level chosen for each game, and the expert's advice for the player on seat 2 from that
// player's own knowledge (the hint). The expert's searches run on a worker thread while the
// caller's view keeps pausing, so that a window keeps painting; one search runs at a time,
// and nothing else reaches the computer until it ends.
#pragma once

#include <optional>

#include "computer_opponent.h"
#include "expert_opponent.h"
#include "expert_review.h"
#include "mirrored_seat.h"
#include "opponent_level.h"

namespace klondar {

struct Seat2Hint {
  int slot = 0;           // the card of player 2's hand to play, 0 in the bidding
  bool bid = false;       // a bidding or exchange decision
  char suit = kNoSuit;    // the suit to take or name; kNoSuit: pass
  bool exchange = false;  // take the turned-up card for the trump seven
};

class TableComputer : public Opponent {
 public:
  // The expert draws from generators of its own, seeded from `random` when the expert is
  // first needed (the level chosen, or a hint or review asked for), so that its searches
  // never share one with the deals and a game against the standard computer deals as it
  // would without the expert.
  explicit TableComputer(RandomSource& random, const ExpertSettings& settings = {});

  void SetLevel(OpponentLevel level);
  OpponentLevel Level() const { return level_; }

  bool AcceptProposedTrump(const GameState& state) override;
  char ChooseTrumpSuit(const GameState& state) override;
  bool WantsSevenExchange(const GameState& state) override;
  int ChooseCard(const GameState& state, TableView& view) override;

  void ResetKnowledge() override;
  void NoteExchange(int player, CardCode turnedUp) override;
  void NoteShownCards(const GameState& state, int winner) override;
  void NoteVisibleCards(const GameState& state) override;
  void NoteCardPlayed(const GameState& state, int player) override;

  // What the expert would do on player 2's seat now, knowing what player 2 knows; nothing
  // when player 2 has no decision to take in this phase.
  std::optional<Seat2Hint> AdviseSeat2(const GameState& state, TableView& view);

  // Player 2 may play now: what it knows is kept for the review if it plays a card next.
  void NoteSeat2MayPlay(const GameState& state);
  // Player 2's cards of the deal so far set beside the expert's (a search of some seconds).
  std::vector<ReviewLine> ReviewSeat2(TableView& view);
  bool HasReview() const { return !reviewed_.empty(); }

 private:
  void SeedExpert();

  RandomSource& shared_;
  bool seeded_ = false;
  RandomSource expertRandom_;
  RandomSource adviceRandom_;
  ComputerOpponent standard_;
  ExpertOpponent expert_;
  ExpertOpponent* adviser_;  // owned by seat2_
  MirroredSeat seat2_;
  OpponentLevel level_ = OpponentLevel::kStandard;
  std::optional<ReviewPoint> pending_;
  std::vector<ReviewPoint> reviewed_;
};

}  // namespace klondar
