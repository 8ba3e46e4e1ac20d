// Playing at the table without a mouse: the number keys 1 to 9 choose the card at that
// place of the own hand, the arrows move the choice; Enter or Space plays the chosen card
// when a card is to be played (a card the rules refuse is refused as a click on it is),
// and otherwise presses the main button; Backspace presses the second button; Escape is
// "Exit to menu". The chosen card stands raised.
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "table/look/skin_button.h"
#include "table/scene/hand_layout.h"
#include "table/shell/main_window.h"
#include "table/shell/table_accessible.h"

namespace klondar::table {
namespace {

// The shown of the own hand as drawn, left to right.
std::vector<int> ShownSlots(const HandRow& row) {
  std::vector<int> shown;
  for (int slot = 1; slot <= 10; ++slot) {
    if (!row.cards[slot].IsEmpty()) shown.push_back(slot);
  }
  return shown;
}

}  // namespace

bool TForm1::TableKey(QKeyEvent* event) {
  if (screen_ != Screen::kTable || door_.StepRunning()) return false;
  const int key = event->key();
  const std::vector<int> shown = ShownSlots(scene_.hand[2]);
  const auto chosenAt =
      std::find(shown.begin(), shown.end(), SlotOfCard(scene_.hand[2], scene_.chosen));
  if (key >= Qt::Key_1 && key <= Qt::Key_9) {
    const auto place = static_cast<std::size_t>(key - Qt::Key_1);
    if (place < shown.size()) ChooseCardByKey(scene_.hand[2].cards[shown[place]]);
    return true;
  }
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    if (shown.empty()) return true;
    std::ptrdiff_t at =
        chosenAt == shown.end() ? (key == Qt::Key_Left ? 0 : -1) : chosenAt - shown.begin();
    at += key == Qt::Key_Left ? -1 : 1;
    const auto count = static_cast<std::ptrdiff_t>(shown.size());
    at = (at % count + count) % count;
    ChooseCardByKey(scene_.hand[2].cards[shown[static_cast<std::size_t>(at)]]);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    if (state_.phase == phase::kPlayLocal && chosenAt != shown.end()) {
      const int slot = *chosenAt;
      // The middle of the card's visible strip, as a click on it would be.
      const HandRow& row = scene_.hand[2];
      const auto next = chosenAt + 1;
      const int end = next != shown.end() ? row.x[*next] : row.x[slot] + row.cardWidth;
      const int x = (row.x[slot] + end) / 2;
      Step(InputKind::kClick, [this, x] { flow_.ClickHand(x); });
      return true;
    }
    if (Button7->isVisible() && Button7->isEnabled()) Button7->click();
    return true;
  }
  if (key == Qt::Key_Backspace) {
    if (Button8->isVisible() && Button8->isEnabled()) Button8->click();
    return true;
  }
  if (key == Qt::Key_Escape) {
    ExitToMenu();
    return true;
  }
  return false;
}

void TForm1::ChooseCardByKey(CardCode card) {
  scene_.chosen = card;
  // The hand has the focus while its cards are chosen, also after Tab took it to a button.
  setFocus(Qt::OtherFocusReason);
  update(layout_.hand[2].adjusted(0, -geometry_.Scaled(16), 0, 0));
  AnnounceChosenCard(*this);
}

bool TForm1::TableButtonKey(QObject* watched, QEvent* event) {
  if ((watched != Button7 && watched != Button8) || event->type() != QEvent::KeyPress) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      auto* button = static_cast<TVelCardsButton*>(watched);
      if (button->isEnabled()) button->click();
      return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
      // A button would move the focus with the arrows; at the table they choose cards.
      return TableKey(key);
    default:
      return false;
  }
}

}  // namespace klondar::table
