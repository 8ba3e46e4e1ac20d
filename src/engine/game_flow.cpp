/*
 * GameFlow turns each table input into an engine step chosen by the current phase. A timer tick
 * plays the computer's bid or card, each of the two buttons starts the step of its phase, and a
 * click on the own hand checks the chosen card before playing it. The steps that are shared with a
 * remote side are announced through SendToPeer, either before or after the local step. The fields
 * pointer_ and pointerX_ cache the pointer's shape and last position, which lets Tick, ClickHand
 * and MovePointer redraw the pointer only when its shape changes. F12 writes both hands to a dump
 * file in the program folder.
 */
#include "game_flow.h"

#include <cassert>
#include <fstream>
#include <system_error>

#include "engine_words.h"

namespace klondar {

GameFlow::GameFlow(Engine& engine, TableView& view, Opponent& opponent,
                   std::filesystem::path programFolder)
    : engine_(engine), view_(view), opponent_(opponent), programFolder_(std::move(programFolder)) {}

void GameFlow::Tick() {
  GameState& s = engine_.State();
  // In a tournament game a tick does nothing, so the computer never bids or plays there.
  if (!engine_.GameTimerEnabled() || s.tableActive == 0 || engine_.Modes().tournamentMode) {
    return;
  }
  // This runs on every accepted tick, before the phase is read, even when the phase gives the
  // computer no move.
  engine_.PrimeOpponentKnowledge();
  switch (s.phase) {
    case phase::kBid1Opponent:
      engine_.OpponentBidStage1();
      break;
    case phase::kBid2Opponent:
      // The call is marked as not coming from the peer, and the 0 decision goes with that.
      engine_.OpponentBidStage2(false, 0);
      break;
    case phase::kPlayOpponent: {
      int slot = opponent_.ChooseCard(s, view_);
      // A search shows the hourglass and leaves the arrow behind it.
      pointer_ = PointerShape::kNormal;
      if (!MayPlay(s, 1, slot)) {
        // A faulty opponent: stopping here would hang the deal, playing the card would
        // corrupt it. A debug build says so at once; a player's game goes on with the first
        // card that may be played.
        assert(!"the opponent chose a card it may not play");
        slot = FirstPlayableSlot(s, 1);
      }
      engine_.PlayCard(1, slot);
      // The played card can hand the turn to the local player. Re-checking the last x seen shows
      // the pointing hand without waiting for the mouse to move.
      MovePointer(pointerX_);
      break;
    }
    default:
      break;
  }
}

// The shared pacing steps are announced by the duel server and in a tournament game.
bool GameFlow::SendsPacing() const {
  return engine_.DuelServer() || engine_.Modes().tournamentMode;
}

void GameFlow::PressButton7() {
  GameState& s = engine_.State();
  // A press on a disabled button or an inactive table makes no touch effect and changes nothing.
  if (!engine_.Button(ActionButton::kButton7).enabled || s.tableActive == 0) return;
  Touch();
  // A pending start has priority, so in bidding stage 1 Button7 begins the deal instead of taking
  // the trump.
  if (s.startPending == 1 && (s.phase == phase::kBid1Opponent || s.phase == phase::kBid1Local)) {
    engine_.BeginDeal();
    return;
  }
  switch (s.phase) {
    case phase::kBid1Local:
      engine_.TakeProposedTrump(2);
      engine_.SendToPeer("t100");
      break;
    case phase::kBuyPending:
      // The peer is told before BuyCards runs its local flights and pauses.
      if (SendsPacing()) engine_.SendToPeer("t500");
      engine_.BuyCards();
      break;
    case phase::kExchangePending:
      engine_.SendToPeer("t700");
      // The exchange is made for whichever player holds the seven, who need not be the local
      // player.
      engine_.ExchangeSeven(s.sevenHolder);
      break;
    case phase::kCombinationsPending:
      if (SendsPacing()) engine_.SendToPeer("t800");
      engine_.ShowCombinations();
      break;
    case phase::kCombinationsShown:
      if (SendsPacing()) engine_.SendToPeer("t900");
      engine_.StartPlay();
      break;
    case phase::kTrickComplete:
      // Only one side sends this message: the duel server or tournament seat 1.
      if (engine_.DuelServer() ||
          (engine_.Modes().tournamentMode && engine_.Modes().tournamentSide == 1)) {
        engine_.SendToPeer("xslt");
      }
      engine_.CollectTrick();
      break;
    case phase::kDealOver:
      // In a tournament the relay deals the next round.
      if (engine_.Modes().tournamentMode) {
        engine_.AskForNextDeal();
      } else {
        engine_.StartDeal(true);
      }
      break;
    case phase::kGameOver:
      // gameSummarised makes repeated presses sum up the game only once.
      if (s.gameSummarised == 0) engine_.SumUpGame();
      break;
    default:
      break;
  }
}

void GameFlow::PressButton8() {
  GameState& s = engine_.State();
  if (!engine_.Button(ActionButton::kButton8).enabled || s.tableActive == 0) return;
  Touch();
  // A game that is finished and summed up is left by Button8 whatever the phase. That is why this
  // check comes before the phase switch.
  if (s.gameFinished != 0 && s.gameSummarised != 0) {
    engine_.LeaveFinishedGame();
    return;
  }
  switch (s.phase) {
    case phase::kBid1Local:
      engine_.PassStage1();
      engine_.SendToPeer("t200");
      break;
    case phase::kExchangePending:
      engine_.SkipExchange();  // sends its own message where one is due
      break;
    default:
      break;
  }
}

bool GameFlow::GameOver() const {
  const GameState& s = engine_.State();
  return s.tableActive != 0 && s.phase == phase::kGameOver;
}

void GameFlow::LeaveGameOver() {
  if (!GameOver()) return;
  // A game that was never summed up is summed up first, so LeaveFinishedGame always follows
  // SumUpGame.
  if (engine_.State().gameSummarised == 0) engine_.SumUpGame();
  engine_.LeaveFinishedGame();
}

void GameFlow::ClickHand(int x) {
  GameState& s = engine_.State();
  if (s.tableActive == 0 || s.phase != phase::kPlayLocal) return;
  // Both names are reset before the click is judged, so even a click that misses every card resets
  // them.
  view_.ShowSpeech(1, engine_.PlayerName(1), kYellow);
  view_.ShowSpeech(2, engine_.PlayerName(2), kYellow);
  const int slot = view_.HandCardAt(2, x);
  // A miss, a slot outside 1..9 or an empty slot is ignored without the touch sound.
  if (slot < 1 || slot > 9 || s.hand[2][slot].IsEmpty()) return;
  // When player 1 led, player 2 is answering and the card must pass the answer rule. A refused
  // card is not sent and makes no touch.
  if (s.leader == 1 && engine_.CheckLegalAnswer(slot) != 0) {
    engine_.RefuseAnswer(slot);
    return;
  }
  const std::string slotText = std::to_string(slot);
  // For example, slot 4 sends "h400". The peer hears of the play before the local PlayCard runs.
  engine_.SendToPeer("h" + slotText + "00");
  Touch();
  engine_.PlayCard(2, slot);
  // After the play the phase has usually moved on, so the pointer drops back to the arrow.
  MovePointer(x);
}

int GameFlow::FirstPlayableSlot(const GameState& state, int player) {
  for (int slot = 1; slot <= 9; ++slot) {
    if (MayPlay(state, player, slot)) return slot;
  }
  return 0;
}

// x is stored even when it gives no card, so Tick can re-check the pointer at the same place
// later.
void GameFlow::MovePointer(int x) {
  pointerX_ = x;
  const GameState& s = engine_.State();
  PointerShape shape = PointerShape::kNormal;
  if (s.tableActive != 0 && s.phase == phase::kPlayLocal) {
    const int slot = view_.HandCardAt(2, x);
    if (slot >= 1 && slot <= 9 && MayPlay(s, 2, slot)) shape = PointerShape::kPointingHand;
  }
  // The view is called only when the shape differs from the cached one.
  if (shape == pointer_) return;
  pointer_ = shape;
  view_.SetPointer(shape);
}

void GameFlow::RightClick(TableSpot spot) {
  const GameState& s = engine_.State();
  if (s.tableActive == 0) return;
  CardCode card = kEmptyCard;
  switch (spot.kind) {
    case TableSpot::Kind::kHand:
      // Slot 10 is accepted here, although play uses only slots 1..9.
      if (spot.player == 2 && spot.index >= 1 && spot.index <= 10) card = s.hand[2][spot.index];
      break;
    case TableSpot::Kind::kTurnedUp:
      card = s.deck[32];
      break;
    case TableSpot::Kind::kFreza:
      // The freza card can be spoken only when that option is on and the combinations step is
      // over.
      if (s.options.optFreza && s.phase > phase::kCombinationsPending) card = s.deck[31];
      break;
    case TableSpot::Kind::kCombination:
      if (s.phase == phase::kCombinationsShown && spot.index >= 1 && spot.index <= s.tableCount) {
        card = s.tableCards[spot.index];
      }
      break;
    case TableSpot::Kind::kTrick:
      if (s.phase > 20 && (spot.player == 1 || spot.player == 2)) {
        // Trick place 1 holds player 1's card.
        const int position = s.previousLeader == spot.player ? 1 : 2;
        card = s.trick[position];
      }
      break;
    default:
      break;
  }
  // Nothing is spoken for an empty card.
  if (!card.IsEmpty()) view_.SayCardName(card, false);
}

std::string GameFlow::DumpText(const GameState& state) {
  // Before the combinations are shown there is no snapshot of this deal: the hands as they
  // are now.
  const auto hand = [&state](int player) {
    // Once a snapshot of this hand exists, it is used instead of the live slots.
    if (!state.handSnapshot[player].empty()) return state.handSnapshot[player];
    std::string text;
    for (int slot = 1; slot <= 9; ++slot) {
      if (!state.hand[player][slot].IsEmpty()) text += state.hand[player][slot].Bytes();
    }
    return text;
  };
  // Player 1's hand is written first, then player 2's, each line ending in \r\n.
  return "Co: " + hand(1) + "\r\nMe: " + hand(2) + "\r\n";
}

void GameFlow::KeyReleased(int virtualKey) {
  if (virtualKey != kKeyF12) return;
  // Duel games and an inactive table never write a dump.
  if (engine_.State().tableActive == 0 || engine_.Modes().duelMode) return;
  WriteDump();
}

void GameFlow::WriteDump() const {
  // Written beside and renamed over the old dump, so a failed write leaves no half file.
  const std::filesystem::path target = programFolder_ / kDumpFileName;
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  {
    // Binary mode writes the \r\n endings exactly as DumpText builds them.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << DumpText(engine_.State());
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  // When the rename fails, the temporary file is removed and any older dump stays as it was.
  if (error) std::filesystem::remove(temporary, error);
}

}  // namespace klondar
