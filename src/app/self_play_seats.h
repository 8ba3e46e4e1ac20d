// Two computer players at one table: player 1 is asked by the engine as usual; player 2's
// decisions are asked of a second computer that sees the game from player 2's seat.
#pragma once

#include <memory>

#include "engine/opponent.h"
#include "engine/random_source.h"
#include "opponent/mirrored_seat.h"

namespace klondar {

class SelfPlaySeats : public Opponent {
 public:
  // Two standard computers.
  explicit SelfPlaySeats(RandomSource& random);
  SelfPlaySeats(std::unique_ptr<Opponent> seat1, std::unique_ptr<Opponent> seat2);

  // Player 1: the engine's opponent.
  bool AcceptProposedTrump(const GameState& state) override;
  char ChooseTrumpSuit(const GameState& state) override;
  bool WantsSevenExchange(const GameState& state) override;
  int ChooseCard(const GameState& state, TableView& view) override;

  // Both seats learn what each may see.
  void ResetKnowledge() override;
  void NoteExchange(int player, CardCode turnedUp) override;
  void NoteShownCards(const GameState& state, int winner) override;
  void NoteVisibleCards(const GameState& state) override;
  void NoteCardPlayed(const GameState& state, int player) override;

  // Player 2's decisions, seen from its seat.
  bool Seat2AcceptsProposedTrump(const GameState& state);
  char Seat2NamesTrump(const GameState& state);
  bool Seat2WantsSevenExchange(const GameState& state);
  int Seat2ChoosesCard(const GameState& state, TableView& view);

 private:
  std::unique_ptr<Opponent> seat1_;
  MirroredSeat seat2_;
};

}  // namespace klondar
