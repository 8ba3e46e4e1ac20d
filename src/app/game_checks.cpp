/*
 * Checks a game from outside the engine, one input at a time. The engine tells its facts through
 * the GameEvents overrides, which only queue them. AfterStep then compares the current state with
 * the copy kept at the last check and with those facts, in a fixed order, clears the queues and
 * takes a new copy. Totals for the deal so far (points scored, tricks collected, the cards' points
 * at the start of play) survive between checks and are reset whenever a new deal appears.
 */
#include "game_checks.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/hand.h"

namespace klondar {

namespace {

// Where one input may move the phase while a deal runs (0 pads a row). Player 2's trump
// dialog is answered within the input that opens it, so kBid2Local is never seen between
// inputs; bidding may pass through it to the contract or to the throw-in.
struct PhaseMoves {
  // A phase number; a zero in `to` only pads a shorter row.
  std::uint8_t from;
  std::array<std::uint8_t, 4> to;
};
constexpr PhaseMoves kMoves[] = {
    {phase::kBid1Opponent, {phase::kBid1Local, phase::kBid2Opponent, phase::kBuyPending}},
    {phase::kBid1Local, {phase::kBid1Opponent, phase::kBid2Opponent, phase::kBuyPending}},
    {phase::kBid2Opponent, {phase::kBuyPending, phase::kDealOver}},
    {phase::kBuyPending, {phase::kExchangePending, phase::kCombinationsPending}},
    {phase::kExchangePending, {phase::kCombinationsPending}},
    {phase::kCombinationsPending, {phase::kCombinationsShown}},
    {phase::kCombinationsShown, {phase::kPlayOpponent, phase::kPlayLocal}},
    {phase::kPlayOpponent, {phase::kPlayLocal, phase::kTrickComplete}},
    {phase::kPlayLocal, {phase::kPlayOpponent, phase::kTrickComplete}},
    {phase::kTrickComplete,
     {phase::kPlayOpponent, phase::kPlayLocal, phase::kDealOver, phase::kGameOver}},
    {phase::kGameOver, {phase::kGameOver}},
};

// Uses the first row whose `from` matches, so each phase should appear once as `from`. A phase
// with no row (such as kDealOver) allows no move through this table, and any such move must be
// allowed by a branch of CheckPhase.
bool FlowMoves(std::uint8_t from, std::uint8_t to) {
  for (const PhaseMoves& moves : kMoves) {
    if (moves.from == from) {
      return std::find(moves.to.begin(), moves.to.end(), to) != moves.to.end();
    }
  }
  return false;
}

bool IsPlayPhase(std::uint8_t p) { return p == phase::kPlayOpponent || p == phase::kPlayLocal; }

std::string Player(int player) { return "player " + std::to_string(player); }

// The answer wins only by following suit with a higher TrickOrder, or by being a trump when the
// led card is not a trump. For example, with hearts led, trump spades and a spade answered, the
// answerer takes the trick. Otherwise the leader keeps it.
int TrickWinner(CardCode led, CardCode answer, int leader, char trumpSuit) {
  const int answerer = GameState::Other(leader);
  if (led.suit == answer.suit) {
    return TrickOrder(answer, trumpSuit) > TrickOrder(led, trumpSuit) ? answerer : leader;
  }
  return answer.suit == trumpSuit ? answerer : leader;
}

// Checked on the state before the play. The king or queen of trump counts as Bella only if its
// partner is still in the same hand. With optBellaFirstHandOnly set, it also counts only when that
// card leads the trick.
bool BellaDue(const GameState& before, const CardPlay& play) {
  const CardCode king = MakeCard(kKing, before.trumpSuit);
  const CardCode queen = MakeCard(kQueen, before.trumpSuit);
  const HandCards& hand = before.hand[play.player];
  const bool pair = (play.card == king && HandHasCard(hand, queen)) ||
                    (play.card == queen && HandHasCard(hand, king));
  return pair && (play.trickPosition == 1 || !before.options.optBellaFirstHandOnly);
}

// A run as the declarations define it: 3 or 4 cards of one suit in sequence, lowest first.
bool IsRun(const Declaration& d) {
  // Declaration cards are read from index 1. Any kind other than the two runs fails at once.
  const int length = d.kind == kFourCardRun ? 4 : d.kind == kThreeCardRun ? 3 : 0;
  if (length == 0) return false;
  // Each card must share the first card's suit and sit one step higher in SequenceOrder. For
  // example, orders 3, 4, 5 pass and 3, 5, 6 fail. At i == 1 the test is trivially true.
  for (int i = 1; i <= length; ++i) {
    if (d.cards[i].suit != d.cards[1].suit ||
        SequenceOrder(d.cards[i].rank) != SequenceOrder(d.cards[1].rank) + i - 1) {
      return false;
    }
  }
  // A first card whose rank has SequenceOrder 0 makes the run invalid, even if the steps above
  // matched.
  return SequenceOrder(d.cards[1].rank) != 0;
}

}  // namespace

// before_ starts as a copy of the state at construction, so the first AfterStep sees the deal's
// start as the table becoming active.
GameChecker::GameChecker(const GameState& state) : state_(state), before_(state) {}

std::vector<std::string> GameChecker::AfterStep() {
  const GameState& s = state_;
  const GameState& b = before_;
  problems_.clear();
  // With the table closed, only the closing itself is judged. It is a problem unless the last
  // state was a summed-up game over. The queued facts are still dropped below.
  if (s.tableActive == 0) {
    const bool finished = b.phase == phase::kGameOver && b.gameSummarised == 1;
    if (b.tableActive != 0 && !finished) Problem("the table closed before the game was summed up");
  } else {
    // Reset the deal's totals before the checks, because CheckPhase, CheckTricks and the others
    // add to them for the new deal.
    if (b.tableActive == 0 || s.dealNumber != b.dealNumber) StartDeal();
    // The order matters. CheckPhase records cardPointsInPlay_ before CheckDealScore sums it.
    // Plays, tricks and combinations add to scored_ before CheckPoints compares it. CheckTricks
    // moves a collected trick into taken_ before CheckCards counts the cards.
    CheckPhase();
    CheckPlays();
    CheckTricks();
    CheckCombinations();
    CheckDealScore();
    CheckGameEnd();
    CheckCards();
    CheckPoints();
  }
  // The facts are cleared together with the copy, so each check sees only what happened since the
  // previous one.
  before_ = s;
  plays_.clear();
  tricks_.clear();
  bellas_.clear();
  combinations_.clear();
  dealScores_.clear();
  gameResults_.clear();
  return problems_;
}

void GameChecker::StartDeal() {
  scored_ = {0, 0, 0};
  taken_.clear();
  lastTrick_.clear();
  cardPointsInPlay_ = 0;
  bellaPoints_ = 0;
  combinationPoints_ = 0;
}

void GameChecker::CheckPhase() {
  const GameState& s = state_;
  const GameState& b = before_;
  bool allowed = false;
  // A new deal needs the deal number to advance by one from kDealOver, or to restart at 1 after
  // kGameOver or a closed table. It must be waiting for "To Begin" (startPending 1), and its phase
  // number must equal firstBidder, which must be 1 or 2.
  if (b.tableActive == 0 || s.dealNumber != b.dealNumber) {
    // A new deal, the game's first or the one after a finished deal.
    const bool newGame = b.tableActive == 0 || b.phase == phase::kGameOver;
    const bool fromEnd = newGame || b.phase == phase::kDealOver;
    const int number = newGame ? 1 : b.dealNumber + 1;
    allowed = fromEnd && s.dealNumber == number && s.startPending == 1 &&
              s.phase == s.firstBidder && (s.firstBidder == 1 || s.firstBidder == 2);
  } else if (b.startPending == 1 && s.startPending == 2) {
    // "To Begin": the computer speaks at once, a remote player is waited for, or the
    // player is offered the first bid.
    allowed = b.phase == phase::kBid1Opponent
                  ? s.phase == phase::kBid1Local || s.phase == phase::kBuyPending ||
                        (remoteOpponent_ && s.phase == phase::kBid1Opponent)
                  : s.phase == phase::kBid1Local;
  } else if (remoteOpponent_ && b.phase == phase::kDealOver && s.phase == phase::kDealOver) {
    // A tournament's next deal was asked for and comes from the relay.
    allowed = true;
  } else if (remoteOpponent_ && b.startPending == 2 && b.phase == phase::kCombinationsPending &&
             s.phase == phase::kCombinationsPending) {
    // The remote player exchanged its trump seven or kept it while this side waited.
    allowed = true;
  } else if (b.startPending == 2 && FlowMoves(b.phase, s.phase)) {
    switch (b.phase) {
      case phase::kCombinationsShown:
        // Play phases are numbered 20 plus the player whose turn it is, so the first bidder must
        // lead the first trick.
        allowed = s.phase == 20 + s.firstBidder;
        break;
      case phase::kTrickComplete:
        // After the tenth trick number the deal ends, so no play phase may follow. Otherwise the
        // winner (the new leader) plays next, and the trick number must not change at this input.
        allowed = b.trickNumber == 10 ? !IsPlayPhase(s.phase)
                                      : s.phase == 20 + s.leader && s.trickNumber == b.trickNumber;
        break;
      case phase::kGameOver:
        // kGameOver may only stay kGameOver at the input that sums the game up.
        allowed = b.gameSummarised == 0 && s.gameSummarised == 1;
        break;
      default:
        allowed = true;
        break;
    }
  }
  if (!allowed) {
    Problem("the flow went from phase " + std::to_string(b.phase) + " to phase " +
            std::to_string(s.phase));
  }
  // Entered once per deal, when play starts. This totals the trick points of slots 1 to 9 of both
  // hands, which CheckDealScore later compares with the deal's points.
  if (b.phase == phase::kCombinationsShown && IsPlayPhase(s.phase)) {
    for (int p = 1; p <= 2; ++p) {
      for (int slot = 1; slot <= 9; ++slot) {
        const CardCode card = s.hand[p][slot];
        if (!card.IsEmpty()) cardPointsInPlay_ += TrickPoints(card, s.trumpSuit);
      }
    }
  }
}

void GameChecker::CheckPlays() {
  const GameState& b = before_;
  // Exactly one card per input during play and none in any other phase. For example, a tick in a
  // bidding phase that plays a card is a problem.
  const std::size_t expected = IsPlayPhase(b.phase) ? 1 : 0;
  if (plays_.size() != expected) {
    Problem(std::to_string(plays_.size()) + " cards were played at one input in phase " +
            std::to_string(b.phase));
  }
  std::array<int, 3> bellasDue{};
  for (const CardPlay& play : plays_) {
    // The player to move is the phase number minus 20, as set up by the play phases' numbering.
    if (play.player != b.phase - 20) Problem(Player(play.player) + " played out of turn");
    const int slot = HandCardSlot(b.hand[play.player], play.card);
    // The slot and the card's legality are judged on the hand and trick before the play. Slot 0
    // means the card was not in that hand.
    if (slot == 0 || !MayPlay(b, play.player, slot)) {
      Problem(Player(play.player) + " played an illegal card " + ToAscii(play.card));
    }
    if (play.trickNumber != b.trickNumber || play.trickPosition != b.trickPos) {
      Problem(Player(play.player) + "'s card was told at the wrong place in the trick");
    }
    if (BellaDue(b, play)) ++bellasDue[play.player];
  }
  // Every Bella told is taken into the totals even when it is flagged, so later checks still sum
  // what the engine reported.
  std::array<int, 3> bellasScored{};
  for (const BellaScore& bella : bellas_) {
    ++bellasScored[bella.player];
    if (bella.points != 20) Problem("a Bella was worth " + std::to_string(bella.points));
    scored_[bella.player] += bella.points;
    bellaPoints_ += bella.points;
  }
  for (int p = 1; p <= 2; ++p) {
    if (bellasScored[p] != bellasDue[p]) {
      Problem(Player(p) +
              (bellasDue[p] > 0 ? "'s Bella was not scored" : " scored a Bella that was not due"));
    }
  }
}

void GameChecker::CheckTricks() {
  const GameState& s = state_;
  const GameState& b = before_;
  // A card in trick position 2 completes a trick, so exactly one trick must be won at that input,
  // and none otherwise.
  const bool answered = std::any_of(plays_.begin(), plays_.end(),
                                    [](const CardPlay& play) { return play.trickPosition == 2; });
  if (tricks_.size() != (answered ? 1u : 0u)) {
    Problem(std::to_string(tricks_.size()) + " tricks were won at one input");
  }
  for (const TrickResult& trick : tricks_) {
    const std::string name = "trick " + std::to_string(trick.trickNumber);
    // The won trick is compared with the cards still lying on the table in the current state.
    if (trick.led != s.trick[1] || trick.answer != s.trick[2]) {
      Problem(name + " was told with other cards than those on the table");
    }
    // The winner is computed from the leader before the play. The leader in the new state must
    // already be that winner.
    const int winner = TrickWinner(trick.led, trick.answer, b.leader, s.trumpSuit);
    if (trick.winner != winner || s.leader != winner) Problem(name + " went to the wrong player");
    const int points = TrickPoints(trick.led, s.trumpSuit) + TrickPoints(trick.answer, s.trumpSuit);
    // Only trick number 9, the deal's last trick, carries the 10-point bonus.
    const int bonus = trick.trickNumber == 9 ? 10 : 0;
    if (trick.points != points || trick.lastTrickBonus != bonus) {
      Problem(name + " was worth " + std::to_string(trick.points) + "+" +
              std::to_string(trick.lastTrickBonus) + ", not " + std::to_string(points) + "+" +
              std::to_string(bonus));
    }
    scored_[trick.winner] += trick.points + trick.lastTrickBonus;
    lastTrick_ = {trick.led, trick.answer};
  }
  // A won trick stays on the table until it is collected.
  if (!lastTrick_.empty() && s.trick[1].IsEmpty() && s.trick[2].IsEmpty()) {
    // Moving the cards only once the table is empty keeps each card counted in one place by
    // CheckCards: on the table while the trick lies there, and in taken_ afterwards.
    taken_.insert(taken_.end(), lastTrick_.begin(), lastTrick_.end());
    lastTrick_.clear();
  }
}

void GameChecker::CheckCombinations() {
  const GameState& s = state_;
  const GameState& b = before_;
  // Combinations may only be scored at the input that leaves kCombinationsPending.
  if (!combinations_.empty() && b.phase != phase::kCombinationsPending) {
    Problem("combinations were scored in phase " + std::to_string(b.phase));
  }
  for (const CombinationScore& score : combinations_) {
    int points = 0;
    std::vector<CardCode> shown;
    for (const Declaration& d : score.shown) {
      if (!IsRun(d)) Problem("a combination shown is not a run: " + CardsToAscii(d.cards));
      // Four-card runs are worth 50 and every other declaration 20. For example, a four-card run
      // plus a three-card run must score 70.
      points += d.kind == kFourCardRun ? 50 : 20;
      for (const CardCode card : d.cards) {
        if (card.IsEmpty()) continue;
        shown.push_back(card);
        // Holding is checked against the hand before the step, since showing happens at this
        // input.
        if (!HandHasCard(b.hand[score.winner], card)) {
          Problem(Player(score.winner) + " showed " + ToAscii(card) + " without holding it");
        }
      }
    }
    // tableCards is read from index 1 for tableCount cards, and must match the shown cards in the
    // same order.
    const std::vector<CardCode> onTable(s.tableCards.begin() + 1,
                                        s.tableCards.begin() + 1 + s.tableCount);
    if (score.points != points) {
      Problem("combinations worth " + std::to_string(points) + " scored " +
              std::to_string(score.points));
    }
    if (score.winner != s.declarationWinner || shown != onTable) {
      Problem("the combinations told are not those shown");
    }
    scored_[score.winner] += score.points;
    combinationPoints_ += score.points;
  }
}

void GameChecker::CheckDealScore() {
  const GameState& s = state_;
  const GameState& b = before_;
  // The deal is scored at the input that leaves kTrickComplete with trick number 10, which is the
  // collection of the ninth trick.
  const bool dealEnds = b.phase == phase::kTrickComplete && b.trickNumber == 10;
  if (dealScores_.size() != (dealEnds ? 1u : 0u)) {
    Problem(dealEnds ? "the deal was not scored" : "a deal was scored before its ninth trick");
  }
  for (const DealScore& score : dealScores_) {
    // The deal's total must equal the cards' points recorded when play started, plus 10 for the
    // last trick, plus every Bella and combination scored in the deal.
    if (s.dealPoints[1] + s.dealPoints[2] !=
        cardPointsInPlay_ + 10 + bellaPoints_ + combinationPoints_) {
      Problem("the deal's points do not add up");
    }
    const int t = score.taker;
    const int o = GameState::Other(t);
    if (score.dealPoints != s.dealPoints || t != s.taker) {
      Problem("the deal was scored with other points than the deal's");
    }
    const std::int32_t takerPoints = score.dealPoints[t];
    const std::int32_t otherPoints = score.dealPoints[o];
    // Contract rule, starting from the game points before the step. If the taker has more, both
    // keep their own points: 90 to 72 adds 90 and 72. If the taker has less, the other gets both:
    // 70 to 92 adds 162 to the other. On a tie the other gets only its own points and the taker
    // gets nothing.
    std::array<std::int32_t, 3> expected = b.gamePoints;
    if (takerPoints > otherPoints) {
      expected[t] += takerPoints;
      expected[o] += otherPoints;
    } else if (takerPoints < otherPoints) {
      expected[o] += takerPoints + otherPoints;
    } else {
      expected[o] += otherPoints;
    }
    // contractFailed must be true exactly on a loss or a tie.
    if (score.contractFailed != (takerPoints <= otherPoints) || s.gamePoints != expected ||
        score.gamePoints != s.gamePoints) {
      Problem("the deal was not scored by the contract rule");
    }
    // The game must be over exactly when either player has reached the target score after this
    // deal.
    const int target = s.options.targetScore;
    const bool reached = s.gamePoints[1] >= target || s.gamePoints[2] >= target;
    if (reached != (s.phase == phase::kGameOver)) Problem("the game ended at the wrong deal");
  }
}

void GameChecker::CheckGameEnd() {
  const GameState& s = state_;
  const GameState& b = before_;
  // Summing up is the input that keeps kGameOver while gameSummarised goes from 0 to 1.
  const bool summedUp =
      b.phase == phase::kGameOver && b.gameSummarised == 0 && s.gameSummarised == 1;
  if (gameResults_.size() != (summedUp ? 1u : 0u)) {
    Problem(summedUp ? "the game's end was not told" : "a game ended before its last deal");
  }
  // The result carries the points before the summing up. Afterwards each player holds its
  // difference. For example, a = 1010 and c = 850 give player 1 160, player 2 -160, and
  // player2Difference -160.
  for (const GameResult& result : gameResults_) {
    const std::int32_t a = b.gamePoints[1];
    const std::int32_t c = b.gamePoints[2];
    if (result.finalPoints[1] != a || result.finalPoints[2] != c ||
        result.player2Difference != c - a || s.gamePoints[1] != a - c || s.gamePoints[2] != c - a) {
      Problem("the game was not summed up to each player's difference");
    }
  }
  // Starting the next game (deal 1 waiting for "To Begin" after kGameOver) may reset the game
  // points without a score being told.
  const bool nextGame = b.phase == phase::kGameOver && s.dealNumber == 1 && s.startPending == 1;
  if (dealScores_.empty() && gameResults_.empty() && s.gamePoints != b.gamePoints &&
      b.tableActive != 0 && !nextGame) {
    Problem("the game points changed without a deal being scored");
  }
}

void GameChecker::CheckCards() {
  const GameState& s = state_;
  // Indexed by CardNumber from 1 to 32. Number 0 marks a card that maps to no number and makes the
  // check fail on its own.
  std::array<int, 33> seen{};
  bool stray = false;
  auto see = [&](CardCode card) {
    if (card.IsEmpty()) return;
    const int number = CardNumber(card);
    if (number == 0) stray = true;
    ++seen[static_cast<std::size_t>(number)];
  };
  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= 10; ++slot) see(s.hand[p][slot]);
  }
  // The stock still holds the deck from nextDeckCard up to card 32.
  for (int i = s.nextDeckCard; i <= 32; ++i) see(s.deck[static_cast<std::size_t>(i)]);
  // Shown combination cards are counted on the table only in kCombinationsShown. In other phases
  // they are expected to be counted in the hand that holds them.
  if (s.phase == phase::kCombinationsShown) {
    for (int i = 1; i <= s.tableCount; ++i) see(s.tableCards[static_cast<std::size_t>(i)]);
  }
  see(s.trick[1]);
  see(s.trick[2]);
  for (const CardCode card : taken_) see(card);
  // Index 0 is skipped; every card number must be seen exactly once.
  const bool eachOnce =
      std::all_of(seen.begin() + 1, seen.end(), [](int count) { return count == 1; });
  if (stray || !eachOnce) Problem("a card is missing or in two places");
}

void GameChecker::CheckPoints() {
  // scored_ holds every trick, Bella and combination told since StartDeal, so the state's deal
  // points must match it at every step.
  for (int p = 1; p <= 2; ++p) {
    if (state_.dealPoints[p] != scored_[p]) {
      Problem("the deal's points do not add up: " + Player(p) + " has " +
              std::to_string(state_.dealPoints[p]) + ", the scores told make " +
              std::to_string(scored_[p]));
    }
  }
}

}  // namespace klondar
