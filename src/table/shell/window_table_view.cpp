// The table-view operations of TForm1: each changes what the table shows and returns when
// its effect is over.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <thread>

#include "table/dialogs/suit_dialog.h"
#include "table/look/cursors.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/scene/hand_layout.h"
#include "table/scene/table_painter.h"
#include "table/scene/touch_effect.h"
#include "table/shell/main_window.h"

namespace klondar::table {
namespace {

// The number of combination cards the winner lays out, for spreading them evenly.
int CombinationCount(const GameState& s) {
  // With no declaration winner, no combination cards are laid out.
  if (s.declarationWinner == 0) return 0;
  int count = 0;
  for (int e = 1; e <= 3; ++e) {
    const std::uint8_t kind = s.declarations[s.declarationWinner][e].kind;
    // Each of the winner's three declaration entries adds its run length, so one four-card run and
    // one three-card run give 7.
    count += kind == kFourCardRun ? 4 : kind == kThreeCardRun ? 3 : 0;
  }
  return count;
}

}  // namespace

// Lying cards are the ones left where a flight ended. A slot that is drawn again drops them so the
// flown copy does not stay over the new drawing.
void TForm1::DropLyingAt(const std::function<bool(const TableSpot&)>& covered) {
  std::erase_if(scene_.lying, [&](const LyingCard& c) { return covered(c.spot); });
}

void TForm1::DrawHand(int player, bool faceUp) {
  if (player < 1 || player > 2) return;
  // The old row is kept so FlightPoint can still find a card that has just left the hand.
  scene_.shownBefore[player] = scene_.hand[player];
  // The slots may shift in the new layout, so player 2's hint mark is cleared.
  if (player == 2) scene_.hinted = kEmptyCard;
  const QRect area = layout_.hand[player];
  // QRect::right() is left + width - 1, so the +1 passes the area's exclusive right edge.
  scene_.hand[player] =
      LayoutHand(state_.hand[player], area.left(), area.right() + 1, geometry_.cardWidth);
  // Player 1's hand is also shown face up when the open-cards option or peerHandShown_ is set.
  scene_.faceUp[player] = faceUp || (player == 1 && (options_.openCards || peerHandShown_));
  DropLyingAt([player](const TableSpot& s) {
    return s.kind == TableSpot::Kind::kHand && s.player == player;
  });
  update();
}

int TForm1::HandCardAt(int player, int x) {
  // 0 means no card, both for a bad player and for an x outside every card.
  if (player < 1 || player > 2) return 0;
  return CardUnderX(scene_.hand[player], x);
}

void TForm1::DrawStock(CardCode turnedUp, CardCode freza, int nextCard) {
  scene_.stockDrawn = true;
  scene_.turnedUp = turnedUp;
  scene_.freza = freza;
  // The count is clamped at 0. For example, nextCard 20 leaves 13 cards in the stock.
  scene_.stockLeft = std::max(0, 33 - nextCard);
  DropLyingAt([](const TableSpot& s) {
    return s.kind == TableSpot::Kind::kTurnedUp || s.kind == TableSpot::Kind::kFreza ||
           s.kind == TableSpot::Kind::kStock;
  });
  update();
}

void TForm1::DrawStockInfo() {
  scene_.dealNumber = state_.dealNumber;
  // The panel shows a trump only once some player is the taker.
  scene_.trumpSuit = state_.taker != 0 ? state_.trumpSuit : kNoSuit;
  update();
}

void TForm1::SetStockHint(const std::string& text) {
  // "Game: 3 / 25": the word before the colon is shown in the current language.
  const std::string::size_type colon = text.find(": ");
  // Only a prefix that WordFromEnglish knows is translated, and the rest, from ": " on, is kept as
  // it is. Any other text goes whole through ShownText.
  if (colon != std::string::npos && WordFromEnglish(text.substr(0, colon))) {
    scene_.panelHint =
        ShownText(text.substr(0, colon)) + QString::fromStdString(text.substr(colon));
  } else {
    scene_.panelHint = ShownText(text);
  }
}

void TForm1::DrawScoreBoard(int player, TurnMark turnMark, bool repaintBackground,
                            std::int32_t dealValue, std::int32_t totalValue, Star star) {
  if (player < 1 || player > 2) return;
  ApplyScoreCall(scene_.boards[player], turnMark, repaintBackground, dealValue, totalValue, star);
  update();
}

void TForm1::ShowSpeech(int player, const std::string& text, char colour) {
  SayInBubble(player, ShownText(text), colour);
}

void TForm1::SayInBubble(int player, const QString& text, char colour) {
  if (player < 1 || player > 2) return;
  // A new bubble replaces the player's previous one.
  scene_.bubbles[player] = Bubble{text, colour};
  // The mark of a refused card goes with the bubble that says why.
  if (player == 2) scene_.refused = kEmptyCard;
  update();
}

void TForm1::RepaintTableSlot(TableSpot spot) {
  // Spot kinds other than these three change nothing, but the window is still updated.
  switch (spot.kind) {
    case TableSpot::Kind::kWholeTable:
      scene_.trick = {kEmptyCard, kEmptyCard, kEmptyCard};
      scene_.combination.fill(kEmptyCard);
      DropLyingAt([](const TableSpot& s) {
        return s.kind == TableSpot::Kind::kTrick || s.kind == TableSpot::Kind::kCombination;
      });
      break;
    case TableSpot::Kind::kTrick:
      // A player outside 1..2 leaves the trick array alone, but a lying card at that exact spot is
      // still dropped.
      if (spot.player >= 1 && spot.player <= 2) scene_.trick[spot.player] = kEmptyCard;
      DropLyingAt([spot](const TableSpot& s) { return s == spot; });
      break;
    case TableSpot::Kind::kCombination:
      if (spot.index >= 1 && spot.index <= 9) scene_.combination[spot.index] = kEmptyCard;
      DropLyingAt([spot](const TableSpot& s) { return s == spot; });
      break;
    default:
      break;
  }
  update();
}

void TForm1::DrawTableCard(TableSpot spot, CardCode card) {
  if (spot.kind == TableSpot::Kind::kTrick && spot.player >= 1 && spot.player <= 2) {
    scene_.trick[spot.player] = card;
  } else if (spot.kind == TableSpot::Kind::kCombination && spot.index >= 1 && spot.index <= 9) {
    scene_.combination[spot.index] = card;
    // The spread is counted again from the game state each time a combination card is drawn.
    scene_.combinationCount = CombinationCount(state_);
  } else {
    // Other spot kinds, and an out-of-range trick player or combination index, are ignored without
    // a repaint.
    return;
  }
  DropLyingAt([spot](const TableSpot& s) { return s == spot; });
  update();
}

QPoint TForm1::FlightPoint(TableSpot spot, CardCode card, bool source) const {
  const WindowGeometry& g = geometry_;
  switch (spot.kind) {
    case TableSpot::Kind::kHand: {
      // Any player other than 1 is treated as player 2.
      const int p = spot.player == 1 ? 1 : 2;
      const QRect area = layout_.hand[p];
      if (source) {
        // The card leaves the place where the player last saw it.
        for (const HandRow* row : {&scene_.hand[p], &scene_.shownBefore[p]}) {
          // The current row is searched first, then the row shown before the last DrawHand. A slot
          // of 0 means the card is not in that row.
          if (const int slot = SlotOfCard(*row, card)) return {row->x[slot], area.top()};
        }
      }
      // It arrives where the hand as it now stands will show it.
      const HandRow row = LayoutHand(state_.hand[p], area.left(), area.right() + 1, g.cardWidth);
      const int slot = SlotOfCard(row, card);
      // A card that is not in the new layout is centred over the hand area.
      return {slot != 0 ? row.x[slot] : area.center().x() - g.cardWidth / 2, area.top()};
    }
    case TableSpot::Kind::kTrick:
      return TrickCardAt(layout_, g, spot.player == 1 ? 1 : 2);
    case TableSpot::Kind::kCombination:
      return CombinationCardAt(layout_, g, std::clamp(spot.index, 1, 9), CombinationCount(state_));
    case TableSpot::Kind::kStock: {
      const QRect pile = PileRect(layout_, g);
      return {pile.center().x() - g.cardWidth / 2, pile.top()};
    }
    case TableSpot::Kind::kTurnedUp:
      // The turned-up card's place depends on whether a freza card is lying.
      return TurnedUpAt(layout_, g, !scene_.freza.IsEmpty());
    case TableSpot::Kind::kFreza:
      return FrezaAt(layout_, g);
    case TableSpot::Kind::kOffTable:
      return OffTableAt(layout_, g, spot.player == 1 ? 1 : 2);
    case TableSpot::Kind::kWholeTable:
      break;
  }
  // The table's centre is used for kWholeTable and for any kind the switch does not return from.
  return layout_.centre.center() - QPoint(g.cardWidth / 2, g.cardHeight / 2);
}

QImage TForm1::RenderTable(const TableScene& scene) {
  // The scene is painted off screen at the window's size, for use as a background.
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  const TableLook look{geometry_, layout_, cards_, pictures_, InTournament()};
  PaintTable(p, scene, look);
  return image;
}

// repaint draws at once, clipped to the window.
void TForm1::Present(const QRect& rect) { repaint(rect.intersected(this->rect())); }

void TForm1::Sleep(int milliseconds) { PauseAnimation(milliseconds); }

void TForm1::AnimateCardMove(TableSpot from, TableSpot to, CardCode card, bool eraseAtEnd) {
  // Away from the table screen no flight is shown and no lying card is recorded.
  if (screen_ != Screen::kTable) return;
  // Cards bought into the computer's hand fly face down.
  const bool faceUp = !(from.kind == TableSpot::Kind::kStock && to.kind == TableSpot::Kind::kHand &&
                        to.player == 1 && !options_.openCards);
  const QPoint start = FlightPoint(from, card, true);
  const QPoint end = FlightPoint(to, card, false);
  // The background is the scene as SceneUnderFlight gives it for this move, and the sprite is
  // drawn over it.
  const QImage background = RenderTable(SceneUnderFlight(scene_, from, to, card));
  work_ = background;
  // While overlay_ is set, ShowThinkingProgress skips its painting.
  overlay_ = true;
  repaint();
  const TableLook look{geometry_, layout_, cards_, pictures_, InTournament()};
  const QPixmap& picture = CardPicture(look, card, faceUp);
  SpriteFlight flight(background, work_, picture, *this);
  flight.Run(start, end, options_.flightSpeed, eraseAtEnd, pacer_);
  overlay_ = false;
  // Unless it is erased, the card stays lying at its end point until its spot is drawn again.
  if (!eraseAtEnd) scene_.lying.push_back(LyingCard{to, end, card, faceUp});
  update();
}

void TForm1::PlayWaveResource(const std::string& name, bool wait) {
  const int length = sounds_.Play(QString::fromStdString(name), options_.sounds);
  // Only a sound with a positive length is waited for, and Pause scales that wait.
  if (wait && length > 0) Pause(length);
}

void TForm1::PlayTouchEffect() {
  // cardStep_ decides which of the two options turns the effect on.
  const bool on = cardStep_ ? options_.saluteCards : options_.saluteButtons;
  if (!on || screen_ != Screen::kTable) return;
  // The cursor's global position is mapped into window coordinates.
  const QRect square = TouchSquare(mapFromGlobal(QCursor::pos()));
  const QImage saved = RenderTable(scene_);
  work_ = saved;
  overlay_ = true;
  RunTouchFrames(work_, saved, square, *this);
  overlay_ = false;
  repaint(square.intersected(rect()));
}

void TForm1::ShowMoveTimer(int player, int seconds) {
  if (player < 1 || player > 2) return;
  scene_.clock[player] = seconds;
  update();
}

void TForm1::SetActionButton(ActionButton which, const std::string& text, bool enabled,
                             bool visible) {
  // Any value other than kButton7 selects Button8.
  TVelCardsButton* button = which == ActionButton::kButton7 ? Button7 : Button8;
  button->setText(ShownText(text));
  button->setEnabled(enabled);
  // The button is shown only on the table screen, whatever visible asks for.
  button->setVisible(visible && screen_ == Screen::kTable);
}

void TForm1::SetGameTimer(bool enabled) {
  if (enabled) {
    // The game timer ticks every 20 ms.
    Timer1->start(20);
  } else {
    Timer1->stop();
  }
}

void TForm1::SetPointer(PointerShape shape) {
  switch (shape) {
    case PointerShape::kPointingHand:
      setCursor(ProgramCursor(CursorKind::kHand));
      break;
    case PointerShape::kHourglass:
      setCursor(ProgramCursor(CursorKind::kWait));
      break;
    case PointerShape::kNormal:
      setCursor(ProgramCursor(CursorKind::kArrow));
      break;
  }
}

void TForm1::ShowThinkingProgress(int percent) {
  scene_.thinkingPercent = percent;
  // The percent is stored in every case, but it is painted only on the table screen and outside a
  // flight or touch effect.
  if (screen_ != Screen::kTable || overlay_) return;
  // Called from inside the computer's search: paint now and keep the window served.
  repaint(layout_.panel);
  // User input is excluded so that clicks are not handled while the search is still running.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::Pause(int milliseconds) {
  // The wait is scaled by pausePercent, so 1000 ms at 50 gives 500 ms and 0 returns at once.
  // Events are served in steps of sleep of at most 5 ms.
  milliseconds = milliseconds * options_.pausePercent / 100;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const qint64 left = milliseconds - clock.elapsed();
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(left, 5)));
  }
}

std::optional<char> TForm1::AskTrumpSuit(char unavailableSuit) {
  TFormMastKlo dialog(unavailableSuit, this);
  // The hint is offered only when the game is not a network game.
  if (!engine_.NetworkGame()) {
    dialog.SetHint([this] {
      const std::optional<Seat2Hint> hint = computer_.AdviseSeat2(state_, *this);
      return hint ? hint->suit : kNoSuit;
    });
  }
  dialog.exec();
  const char choice = dialog.Choice();
  // Anything that is not a suit, such as when the dialog leaves no choice, gives nullopt.
  if (!IsSuit(choice)) return std::nullopt;
  return choice;
}

}  // namespace klondar::table
