// The relay's referee: it dealt the cards and sees every message, so it plays the game
// along with the rules engine the game itself runs, from seat 2's side as seat 2's program
// does (seat 1's messages through the duel's dispatcher, seat 2's as the player's own
// presses and clicks). A message the rules do not allow is a foul; the end of the game is
// known here without anybody's word for it.
//
// The engine asks the player for a stage-2 trump in a dialog, in the middle of the step
// that gave the player the turn; the answer is a later message. So the deal is played again
// from its start for every message that arrives (a deal is a few dozen cheap steps), and a
// play that reaches a question not yet answered stops there and waits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "duel/deal_message.h"
#include "engine/game_state.h"

namespace klondar::server {

class RelayReferee {
 public:
  struct Foul {
    int seat = 0;  // the seat whose message the rules refuse
    std::string why;
  };
  // Seat 1's difference and seat 2's, once the game is over.
  struct Result {
    int first = 0;
    int second = 0;
  };

  // The relay deals a new deal; false when it may not (a deal is still being played).
  bool MayDeal() const;
  void Deal(const duel::DealMessage& deal);
  // A game message of a seat (the relay's block without its filling); a foul when the rules
  // refuse it. Chat lines are no game messages and are not given here.
  std::optional<Foul> Message(int seat, const std::string& message);

  bool Dealt() const { return dealt_; }
  // The result once the last deal has taken a player to the target.
  std::optional<Result> GameResult() const;
  // Seat 1's points minus seat 2's as the game stands.
  int Lead() const;

 private:
  struct Said {
    int seat;
    std::string message;
  };
  // Plays the current deal from its start with every message so far; a foul, if any.
  std::optional<Foul> Replay();

  bool dealt_ = false;
  // The game before the current deal was dealt, and as it stands after the last message.
  GameState before_;
  GameState now_;
  duel::DealMessage deal_;
  std::vector<Said> said_;
};

}  // namespace klondar::server
