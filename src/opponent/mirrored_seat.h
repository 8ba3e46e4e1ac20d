// A computer player on player 2's seat: it is told what the table tells player 1's
// computer and decides on the game seen with the seats swapped (self-play, hints).
#pragma once

#include <array>
#include <memory>

#include "engine/opponent.h"

namespace klondar {

class MirroredSeat {
 public:
  explicit MirroredSeat(std::unique_ptr<Opponent> player) : player_(std::move(player)) {}

  // The table's notes, as the engine gives them to player 1's computer.
  void ResetKnowledge();
  void NoteExchange(int player, CardCode turnedUp);
  void NoteShownCards(const GameState& state, int winner);
  void NoteCardPlayed(const GameState& state, int player);

  // Player 2's decisions.
  bool AcceptsProposedTrump(const GameState& state);
  char NamesTrump(const GameState& state);
  bool WantsSevenExchange(const GameState& state);
  int ChoosesCard(const GameState& state, TableView& view);

  // The game as player 2 sees it: seats swapped, player 1's shown cards as exposed. Before
  // player 2's first card of a deal, its player learns the cards it now sees.
  GameState SeenFromSeat2(const GameState& state) const;
  GameState BeforeCard(const GameState& state);
  Opponent& Player() { return *player_; }

 private:
  std::unique_ptr<Opponent> player_;
  std::array<CardCode, 11> exposed_{};
  bool primed_ = true;
};

}  // namespace klondar
