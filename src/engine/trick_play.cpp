/*
 * Checks whether a card may answer a trick, plays cards into the trick, and decides and collects
 * each trick. StartPlay fixes each card's trick order and points once trump is known. PlayCard
 * puts a card into trick slot trickPos. When both cards are down, DecideTrick credits the winner;
 * CollectTrick clears the trick, hands on the lead and, after the ninth trick, calls ScoreDeal. A
 * phase of 20 plus a seat marks whose turn it is, and kTrickComplete lies between a full trick and
 * its collection.
 */
#include "engine.h"
#include "engine_words.h"
#include "hand.h"

namespace klondar {

// Returns 0 for a legal answer. It returns 1 when the card leaves the led suit though the hand
// holds that suit. It returns 2 when the card is neither the led suit nor trump though the hand
// holds trump. It returns 3 when trump was led under optMustOvertrump and the card ranks below the
// led card, although the hand holds a trump above it. Later tests overwrite earlier ones, so 3
// wins over 2, and 2 over 1.
int AnswerRefusal(const GameState& s, int player, int slot) {
  const CardCode c = s.hand[player][slot];
  const CardCode led = s.trick[1];
  const HandCards& hand = s.hand[player];
  int result = 0;
  if (c.suit != led.suit && HandHasSuit(hand, led.suit)) result = 1;
  if (c.suit != led.suit && c.suit != s.trumpSuit && HandHasSuit(hand, s.trumpSuit)) result = 2;
  if (s.options.optMustOvertrump && led.suit == s.trumpSuit &&
      HighestOrderInSuit(hand, s.handOrder[player], s.trumpSuit) > s.trickOrder[1] &&
      s.handOrder[player][slot] < s.trickOrder[1]) {
    result = 3;
  }
  return result;
}

bool MayPlay(const GameState& s, int player, int slot) {
  // Slots run 1..9, and index 0 is unused. The leader, at trickPos 1, may lay any card.
  if (slot < 1 || slot > 9 || s.hand[player][slot].IsEmpty()) return false;
  return s.trickPos == 1 || AnswerRefusal(s, player, slot) == 0;
}

int Engine::CheckLegalAnswer(int slot) const { return AnswerRefusal(state_, 2, slot); }

void Engine::RefuseAnswer(int slot) {
  const GameState& s = state_;
  int reason = AnswerRefusal(s, 2, slot);
  // The test for a trump comes after the one for the suit and overrides it, but a player who
  // holds the led suit must follow it: that is what the player is told.
  if (reason == 2 && HandHasSuit(s.hand[2], s.trick[1].suit)) reason = 1;
  Tell(&GameEvents::CardRefused, CardRefusal{2, s.hand[2][slot], reason});
  view_.PlayWaveResource(sounds::kWrong, true);
}

void Engine::PrimeOpponentKnowledge() {
  // The flag makes this a one-shot: it is cleared before NoteVisibleCards runs. Outside the
  // opponent's play phase nothing happens, and the flag stays set for a later call.
  if (state_.knowledgePrimed == 0 || state_.phase != phase::kPlayOpponent) return;
  state_.knowledgePrimed = 0;
  opponent_.NoteVisibleCards(state_);
}

void Engine::StartPlay() {
  GameState& s = state_;
  SetButton(ActionButton::kButton7, words::kOk, false);
  SetButton(ActionButton::kButton8, words::kPass, false);
  ReturnShownCards();

  // Gives 21 or 22, so the first bidder leads the first trick.
  s.phase = static_cast<std::uint8_t>(20 + s.firstBidder);
  s.leader = s.firstBidder;
  s.previousLeader = s.firstBidder;
  ShowNames();

  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= 9; ++slot) {
      const CardCode card = s.hand[p][slot];
      if (card.IsEmpty()) continue;
      // Empty slots are skipped and keep whatever order and points they held.
      s.handOrder[p][slot] = TrickOrder(card, s.trumpSuit);
      s.handPoints[p][slot] = TrickPoints(card, s.trumpSuit);
    }
  }

  view_.PlayWaveResource(sounds::kPlayStarts, true);
  if (!settings_.soundsOn) view_.Pause(500);
  RedrawHand(1);
  RedrawHand(2);
  view_.Pause(500);

  // With optFreza the stock is drawn at once, before the first card.
  if (s.options.optFreza) {
    DrawStockNow();
    view_.PlayWaveResource(sounds::kDing, true);
  }
  DuelPause(2000);
}

void Engine::PlayCard(int player, int slot) {
  GameState& s = state_;
  const int q = s.trickPos;
  const CardCode card = s.hand[player][slot];
  s.trick[q] = card;
  s.trickOrder[q] = s.handOrder[player][slot];
  s.trickPoints[q] = s.handPoints[player][slot];
  if (q == 1) s.ledSuit = card.suit;

  // The card leaves the hand before the bella test, so that test sees only the partner card. Of
  // the trump king and queen, only the first one played scores 20.
  EmptySlot(s, player, slot);
  Tell(&GameEvents::CardPlayed, CardPlay{player, card, s.trickNumber, q});
  RedrawHand(player);
  Fly(TableSpot::Hand(player, slot), TableSpot::Trick(player), card, false);
  view_.DrawTableCard(TableSpot::Trick(player), card);

  const CardCode trumpKing = MakeCard(kKing, s.trumpSuit);
  const CardCode trumpQueen = MakeCard(kQueen, s.trumpSuit);
  const bool bella = (card == trumpKing && HandHasCard(s.hand[player], trumpQueen)) ||
                     (card == trumpQueen && HandHasCard(s.hand[player], trumpKing));
  // Under optBellaFirstHandOnly the pair counts only when its card leads the trick.
  if (bella && (q == 1 || !s.options.optBellaFirstHandOnly)) {
    view_.ShowSpeech(player, words::kBella, kBlue);
    s.dealPoints[player] += 20;
    Tell(&GameEvents::BellaScored, BellaScore{player, 20});
    DrawScores(player, TurnMark::kKeep, Star::kKeep);
    view_.PlayWaveResource(sounds::kScore, true);
  } else {
    view_.PlayWaveResource(sounds::kMove, true);
  }

  opponent_.NoteCardPlayed(s, player);

  s.trickPos = static_cast<std::uint8_t>(q + 1);
  // Stepping the phase passes the turn on. If this reaches kTrickComplete before the trick is
  // full, it wraps to kPlayOpponent. Once trickPos reaches 3, both cards are down and the phase is
  // kTrickComplete, whoever played.
  s.phase = static_cast<std::uint8_t>(s.phase + 1);
  if (s.phase == phase::kTrickComplete) s.phase = phase::kPlayOpponent;
  if (s.trickPos == 3) {
    s.phase = phase::kTrickComplete;
    DecideTrick();
  }
}

void Engine::DecideTrick() {
  GameState& s = state_;
  const int answerer = GameState::Other(s.leader);
  const CardCode led = s.trick[1];
  const CardCode answer = s.trick[2];
  int winner = s.leader;
  // A card of the led suit wins only with a higher order. An off-suit trump answer wins, and any
  // other off-suit answer leaves the trick to the leader.
  if (led.suit == answer.suit) {
    if (s.trickOrder[2] > s.trickOrder[1]) winner = answerer;
  } else if (answer.suit == s.trumpSuit) {
    winner = answerer;
  }
  s.leader = static_cast<std::uint8_t>(winner);

  const int points = s.trickPoints[1] + s.trickPoints[2];
  // trickNumber counts from 1, so 9 is the deal's last trick and adds 10: cards worth 14 and 10
  // then give the winner 34.
  const int lastTrickBonus = s.trickNumber == 9 ? 10 : 0;
  s.dealPoints[winner] += points + lastTrickBonus;
  Tell(&GameEvents::TrickWon,
       TrickResult{winner, s.trickNumber, led, answer, points, lastTrickBonus});

  DrawScores(winner, TurnMark::kSet, Star::kKeep);
  DrawScores(GameState::Other(winner), TurnMark::kClear, Star::kKeep);
  // After nine tricks trickNumber is 10, which CollectTrick takes as the end of the deal.
  ++s.trickNumber;
  s.trickPos = 1;

  if (DuelServer()) view_.Pause(800);
  SetButton(ActionButton::kButton7, words::kOk, Paces());
}

void Engine::CollectTrick() {
  GameState& s = state_;
  ShowNames();
  if (!settings_.cardFlights) {
    view_.RepaintTableSlot(TableSpot::WholeTable());
  } else {
    for (int place = 1; place <= 2; ++place) {
      // Trick place 1 holds player 1's card, which led when previousLeader is 1.
      const int position = (s.previousLeader == place) ? 1 : 2;
      view_.RepaintTableSlot(TableSpot::Trick(place));
      view_.AnimateCardMove(TableSpot::Trick(place), TableSpot::OffTable(s.leader),
                            s.trick[position], true);
    }
    view_.Pause(400);
  }
  s.trick = {kEmptyCard, kEmptyCard, kEmptyCard};
  s.trickOrder = {0, 0, 0};
  s.trickPoints = {0, 0, 0};

  s.phase = static_cast<std::uint8_t>(20 + s.leader);
  // The winner, already stored as leader by DecideTrick, leads next. previousLeader changes only
  // after the animation above, which needs the leader of the finished trick.
  s.previousLeader = s.leader;
  DisableButton(ActionButton::kButton7);

  if (s.trickNumber >= 10) ScoreDeal();
}

}  // namespace klondar
