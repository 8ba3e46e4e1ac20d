/*
 * Prepares each deal. On the dealing side, StartDeal shuffles or lays out a stacked deck and deals
 * six cards each, and a duel server sends the deal to its peer. It then picks the first bidder,
 * resets all per-deal state and offers the start button. A duel client or tournament seat instead
 * gets its deck through TakeDealtDeck, and AwaitFirstDeal blanks the table until then. BeginDeal,
 * reached from the start button, opens stage 1 bidding.
 */
#include "deck.h"
#include "engine.h"
#include "engine_words.h"
#include "hand.h"

namespace klondar {

// The networked sides use mirrored rules so that both choose the same person. On deal 3 a duel
// server gets 1 and a duel client gets 2, and each of those numbers means the server's user.
int Engine::FirstBidderFor() const {
  const int d = state_.dealNumber;
  if (DuelServer() || (modes_.tournamentMode && modes_.tournamentSide == 1)) {
    return d % 2 == 1 ? 1 : 2;
  }
  if (modes_.duelMode || modes_.tournamentMode) return d % 2 == 1 ? 2 : 1;
  const int g = state_.gameNumber;
  // Example offline, with alternation: game 2, deal 1 gives (2+1-1)%2 = 0, so player 2 speaks
  // first.
  if (state_.options.optAlternateFirstBidder || d == 1 || state_.lastDealWinner == 0) {
    return (g + d - 1) % 2 == 1 ? 1 : 2;
  }
  // The loser of the last scored deal speaks first.
  return state_.lastDealWinner == 1 ? 2 : 1;
}

void Engine::StartDeal(bool continueGame) {
  GameState& s = state_;
  // A new game starts its deal count and points from zero. Its game number and running total come
  // from the record.
  if (!continueGame) {
    s.gamePoints = {0, 0, 0};
    s.newRunningTotal = 0;
    s.dealNumber = 0;
    s.lastDealWinner = 0;
    s.gameNumber = record_.gamesPlayed + 1;
    s.runningTotal = record_.cycleScore;
  }
  ++s.dealNumber;

  // Only the dealing side builds the deck. The others wait for TakeDealtDeck.
  if (!DuelClient() && !modes_.tournamentMode) {
    if (stacked_) {
      for (int position = 1; position <= 32; ++position) {
        PutDeckCard(s, position, (*stacked_)[position]);
      }
      stacked_.reset();
    } else {
      ShuffleDeck(s, random_);
    }
    for (int p = 1; p <= 2; ++p) {
      for (int slot = 1; slot <= 10; ++slot) EmptySlot(s, p, slot);
    }
    // Player 1 takes deck 1..6 and player 2 deck 7..12. Deck 13..32 remain as stock, which is why
    // nextDeckCard starts at 13.
    for (int i = 1; i <= 6; ++i) {
      PutCard(s, 1, i, s.deck[i], s.deckOrder[i], s.deckPoints[i]);
      PutCard(s, 2, i, s.deck[i + 6], s.deckOrder[i + 6], s.deckPoints[i + 6]);
    }
    s.handCount = {0, 6, 6};
    if (DuelServer() && peer_ != nullptr) peer_->SendDeal(s);
  }

  s.firstBidder = static_cast<std::uint8_t>(FirstBidderFor());
  // The phase starts as the first bidder's number, which BeginDeal compares with the two stage 1
  // phases.
  s.phase = s.firstBidder;

  s.trick = {kEmptyCard, kEmptyCard, kEmptyCard};
  s.trickOrder = {0, kEmptyByte, kEmptyByte};
  s.trickPoints = {0, kEmptyByte, kEmptyByte};
  s.tableCards.fill(kEmptyCard);
  s.tableCount = 0;
  s.declarationWinner = 0;
  s.trumpNamedInStage2 = 0;
  s.sevenHolder = 0;
  s.gameSummarised = 0;
  s.gameFinished = 0;
  s.taker = 0;
  s.trickPos = 1;
  s.trickNumber = 1;
  s.nextDeckCard = 13;
  s.exposedCards.fill(kEmptyCard);
  s.handSnapshot = {};
  s.knowledgePrimed = 1;
  opponent_.ResetKnowledge();
  // This is cleared only after FirstBidderFor has read it above.
  s.lastDealWinner = 0;
  s.startPending = 1;
  s.dealPoints = {0, 0, 0};
  s.scoreDifference = 0;

  // The trump suit starts as the suit of the turned-up card at deck 32.
  s.trumpSuit = s.deck[32].suit;
  RedrawHand(1);
  RedrawHand(2);
  DrawStockNow();
  view_.DrawStockInfo();
  for (int p = 1; p <= 2; ++p) {
    view_.DrawScoreBoard(p, TurnMark::kClear, true, s.dealPoints[p], s.gamePoints[p], Star::kClear);
  }
  ShowNames();
  s.tableActive = 1;
  view_.PlayWaveResource(sounds::kTableOpens, true);
  SetTimer(false);
  // A duel is started by the server, a tournament deal by the seat that speaks first.
  bool mayStart = true;
  if (modes_.duelMode) mayStart = modes_.duelSide == 1;
  // In a tournament, the start button is enabled only when the local user (player 2) speaks first.
  if (modes_.tournamentMode) mayStart = s.firstBidder == 2;
  SetButton(ActionButton::kButton7, words::kToBegin, mayStart);
  SetButton(ActionButton::kButton8, words::kPass, false);
  view_.SetStockHint(std::string(words::kGame) + ": " + std::to_string(s.gameNumber) + " / " +
                     (modes_.tournamentMode ? "1" : "25"));
}

// Installs a deck received from the server or the relay, together with its order and point
// columns.
void Engine::TakeDealtDeck(const std::array<CardCode, 33>& deck,
                           const std::array<std::uint8_t, 33>& orders,
                           const std::array<std::uint8_t, 33>& points) {
  GameState& s = state_;
  s.deck = deck;
  s.deckOrder = orders;
  s.deckPoints = points;
  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= 10; ++slot) EmptySlot(s, p, slot);
  }
  // Deck offset of the local user's first six cards: the duel server and tournament seat 2
  // hold deck 7..12, the duel client and seat 1 deck 1..6.
  const bool ownFirstHalf = DuelClient() || (modes_.tournamentMode && modes_.tournamentSide == 1);
  // Example: on a duel client own is 0, so the local hand gets deck 1..6 and the opponent 7..12.
  // On a duel server these are swapped, which matches StartDeal on the server.
  const int own = ownFirstHalf ? 0 : 6;
  for (int i = 1; i <= 6; ++i) {
    PutCard(s, 2, i, s.deck[own + i], s.deckOrder[own + i], s.deckPoints[own + i]);
    PutCard(s, 1, i, s.deck[6 - own + i], s.deckOrder[6 - own + i], s.deckPoints[6 - own + i]);
  }
  s.handCount = {0, 6, 6};
}

// Blanks the table and scores for a side that has no deck yet. The trump is kNoSuit until a deck
// arrives.
void Engine::AwaitFirstDeal() {
  GameState& s = state_;
  s.gamePoints = {0, 0, 0};
  s.dealPoints = {0, 0, 0};
  s.dealNumber = 1;
  s.phase = 0;
  s.startPending = 1;
  s.gameSummarised = 0;
  s.gameFinished = 0;
  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= 10; ++slot) EmptySlot(s, p, slot);
  }
  s.handCount = {0, 0, 0};
  s.deck.fill(kEmptyCard);
  s.trumpSuit = kNoSuit;
  RedrawHand(1);
  RedrawHand(2);
  view_.DrawStock(kEmptyCard, kEmptyCard, 33);
  for (int p = 1; p <= 2; ++p) {
    view_.DrawScoreBoard(p, TurnMark::kClear, true, 0, 0, Star::kClear);
  }
  ShowNames();
  s.tableActive = 1;
  SetTimer(false);
  SetButton(ActionButton::kButton7, words::kToBegin, false);
  SetButton(ActionButton::kButton8, words::kPass, false);
  view_.ShowSpeech(2, words::kExpectationOfServer, kYellow);
}

// The dealing side is asked for the next deal, and the button stays off until it comes.
void Engine::AskForNextDeal() {
  SendToPeer("bnext");
  DisableButton(ActionButton::kButton7);
}

void Engine::BeginDeal() {
  GameState& s = state_;
  s.startPending = 2;
  if (!NetworkGame()) SetTimer(true);
  if (s.phase == phase::kBid1Opponent) {
    // In a network game, the remote side's first stage 1 turn is handed to it with "t000", and the
    // local side waits.
    if (NetworkGame()) {
      // The remote player speaks first: tell it and wait for its bid.
      DisableButton(ActionButton::kButton7);
      SendToPeer("t000");
      return;
    }
    OpponentBidStage1();
  } else if (s.phase == phase::kBid1Local) {
    OfferLocalBidStage1();
  }
}

}  // namespace klondar
