// Player 1 sits at another program (a duel's peer, the other tournament seat): the engine
// asks it nothing, and what it would learn of the cards it has no use for.
#pragma once

#include "opponent.h"

namespace klondar {

class RemoteOpponent : public Opponent {
 public:
  bool AcceptProposedTrump(const GameState&) override { return false; }
  char ChooseTrumpSuit(const GameState&) override { return kNoSuit; }
  bool WantsSevenExchange(const GameState&) override { return false; }
  int ChooseCard(const GameState&, TableView&) override { return 0; }
  void ResetKnowledge() override {}
  void NoteExchange(int, CardCode) override {}
  void NoteShownCards(const GameState&, int) override {}
  void NoteVisibleCards(const GameState&) override {}
  void NoteCardPlayed(const GameState&, int) override {}
};

}  // namespace klondar
