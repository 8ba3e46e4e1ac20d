/*
 * Shows the painted card table to screen readers through Qt's accessibility framework. A factory,
 * installed once, gives the main window a TableAccessible. While the table screen is shown, that
 * interface adds seven table parts after the window's own widgets, and the hand part has one child
 * per card as drawn. All items are created and registered up front. Each one works out its name,
 * state and rectangle from the window's scene and layout every time it is asked, so nothing needs
 * rebuilding as the game moves. AnnounceChosenCard and AnnounceTableText send the focus, selection
 * and name-change events.
 */
#include "table/shell/table_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "table/look/card_names.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

namespace klondar::table {
namespace {

// kCard is not in kTableParts: cards are children of the hand, not of the window.
enum class Part { kHand, kCard, kBubble1, kBubble2, kTrick, kBoard1, kBoard2, kPanel };

// The table's items after the window's own widgets, in reading order.
constexpr std::array<Part, 7> kTableParts{Part::kHand,  Part::kBubble1, Part::kBubble2,
                                          Part::kTrick, Part::kBoard1,  Part::kBoard2,
                                          Part::kPanel};
constexpr int kMostCards = 10;

// The slots of the own hand as drawn, left to right.
std::vector<int> ShownSlots(const TForm1& window) {
  std::vector<int> shown;
  // Row 2 is the own hand here and everywhere below; slots are read from 1 to 10.
  const HandRow& row = window.Scene().hand[2];
  for (int slot = 1; slot <= kMostCards; ++slot) {
    // Empty slots are skipped, so cards in slots 2, 5 and 6 give {2, 5, 6}, and card place 2 then
    // means slot 5.
    if (!row.cards[static_cast<std::size_t>(slot)].IsEmpty()) shown.push_back(slot);
  }
  return shown;
}

QString Player(const TForm1& window, int player) { return ShownText(window.PlayerName(player)); }

class TableAccessible;

// One painted part of the table; a card is the place-th card of the own hand as drawn.
class TableItem : public QAccessibleInterface {
 public:
  // place counts from 1 for cards and is 0 for the other parts.
  TableItem(TableAccessible* table, Part part, int place)
      : table_(table), part_(part), place_(place) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  // The card's slot in the hand as drawn, 0 when the hand has fewer cards now.
  int Slot() const;
  QString Name() const;
  QString Description() const;

  // The table deletes its items through their ids in its destructor, so it must outlive them.
  TableAccessible* table_;
  Part part_;
  int place_;
};

class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(TForm1* window) : QAccessibleWidget(window, QAccessible::Window) {
    for (std::size_t i = 0; i < kTableParts.size(); ++i) {
      // Registering gives each item an id, which the destructor later uses to free it.
      parts_[i] = Register(new TableItem(this, kTableParts[i], 0));
    }
    // Ten card items exist at all times; Card hides the ones beyond the current count.
    for (int place = 1; place <= kMostCards; ++place) {
      cards_[static_cast<std::size_t>(place - 1)] =
          Register(new TableItem(this, Part::kCard, place));
    }
  }
  ~TableAccessible() override {
    // Interfaces in Qt's registry are freed by id rather than with delete.
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  // widget() is null once the window is destroyed, which makes every item invalid.
  TForm1* Window() const { return static_cast<TForm1*>(widget()); }
  bool AtTable() const {
    return Window() != nullptr && Window()->CurrentScreen() == Screen::kTable;
  }
  // No cards are counted away from the table screen, which hides every card item there.
  int CardCount() const { return AtTable() ? static_cast<int>(ShownSlots(*Window()).size()) : 0; }
  QAccessibleInterface* Card(int place) const {
    return place >= 1 && place <= CardCount() ? cards_[static_cast<std::size_t>(place - 1)]
                                              : nullptr;
  }
  QAccessibleInterface* Hand() const { return parts_[0]; }
  // The chosen card's item, or none.
  QAccessibleInterface* ChosenCard() const {
    if (!AtTable()) return nullptr;
    const std::vector<int> shown = ShownSlots(*Window());
    // The chosen card is matched by slot and then mapped to its place among the drawn cards.
    // Chosen in slot 5 of {2, 5, 6} gives cards_[1], the second card.
    const int slot = SlotOfCard(Window()->Scene().hand[2], Window()->Scene().chosen);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == slot) return cards_[i];
    }
    return nullptr;
  }
  // The parts whose text differs from when this was last asked.
  std::vector<QAccessibleInterface*> ChangedParts() {
    std::vector<QAccessibleInterface*> changed;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      QString now = parts_[i]->text(QAccessible::Name);
      if (now == told_[i]) continue;
      told_[i] = std::move(now);
      changed.push_back(parts_[i]);
    }
    return changed;
  }

  int childCount() const override {
    // Parts come after the window's own widgets and are counted only at the table.
    return QAccessibleWidget::childCount() + (AtTable() ? static_cast<int>(parts_.size()) : 0);
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const int part = index - widgets;
    // An index past the parts, or any part away from the table, gives null.
    if (!AtTable() || part >= static_cast<int>(parts_.size())) return nullptr;
    return parts_[static_cast<std::size_t>(part)];
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      if (parts_[i] == child)
        return AtTable() ? QAccessibleWidget::childCount() + static_cast<int>(i) : -1;
    }
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* focusChild() const override {
    // The window keeps the focus while the keys choose cards: the chosen card has it.
    if (Window() != nullptr && Window()->hasFocus()) {
      if (QAccessibleInterface* card = ChosenCard()) return card;
    }
    return QAccessibleWidget::focusChild();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (AtTable()) {
      // Parts are tested in kTableParts order against their screen rectangles before the widgets
      // are asked, and the first hit wins.
      for (QAccessibleInterface* part : parts_) {
        if (part->rect().contains(x, y)) return part;
      }
    }
    return QAccessibleWidget::childAt(x, y);
  }

 private:
  QAccessibleInterface* Register(TableItem* item) {
    ids_.push_back(QAccessible::registerAccessibleInterface(item));
    return item;
  }

  std::array<QAccessibleInterface*, kTableParts.size()> parts_{};
  std::array<QAccessibleInterface*, kMostCards> cards_{};
  std::vector<QAccessible::Id> ids_;
  std::array<QString, kTableParts.size()> told_;
};

// Leaving the table does not make an item invalid; state() marks it invisible instead.
bool TableItem::isValid() const { return table_->Window() != nullptr; }

QWindow* TableItem::window() const { return table_->window(); }

QAccessibleInterface* TableItem::childAt(int x, int y) const {
  if (part_ != Part::kHand) return nullptr;
  // Only cards drawn now are hit-tested, and Card is never null for these places.
  for (int place = 1; place <= table_->CardCount(); ++place) {
    QAccessibleInterface* card = table_->Card(place);
    if (card->rect().contains(x, y)) return card;
  }
  return nullptr;
}

QAccessibleInterface* TableItem::parent() const {
  return part_ == Part::kCard ? table_->Hand() : table_;
}

QAccessibleInterface* TableItem::child(int index) const {
  // Child indexes count from 0 and card places from 1, so index 0 is place 1.
  return part_ == Part::kHand ? table_->Card(index + 1) : nullptr;
}

int TableItem::childCount() const { return part_ == Part::kHand ? table_->CardCount() : 0; }

int TableItem::indexOfChild(const QAccessibleInterface* child) const {
  if (part_ != Part::kHand) return -1;
  for (int place = 1; place <= table_->CardCount(); ++place) {
    if (table_->Card(place) == child) return place - 1;
  }
  return -1;
}

int TableItem::Slot() const {
  // Non-card parts and every part away from the table get 0; Name, Description and rect all treat
  // 0 as no card.
  if (part_ != Part::kCard || !table_->AtTable()) return 0;
  const std::vector<int> shown = ShownSlots(*table_->Window());
  // A place past the number of drawn cards gives 0, so when the hand shrinks that item reads empty
  // and has an empty rectangle.
  return place_ <= static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(place_ - 1)] : 0;
}

QString TableItem::text(QAccessible::Text t) const {
  // Once the window is gone, every text is empty.
  if (!isValid()) return {};
  if (t == QAccessible::Name) return Name();
  if (t == QAccessible::Description) return Description();
  return {};
}

QString TableItem::Name() const {
  const TForm1& w = *table_->Window();
  const TableScene& scene = w.Scene();
  switch (part_) {
    case Part::kHand:
      return Text(Word::kYourCards);
    case Part::kCard: {
      const int slot = Slot();
      return slot == 0 ? QString() : CardName(scene.hand[2].cards[static_cast<std::size_t>(slot)]);
    }
    case Part::kBubble1:
    case Part::kBubble2: {
      // A bubble shows its player's name, or what the player says (a bid, "Pass").
      const int player = part_ == Part::kBubble1 ? 1 : 2;
      const QString& said = scene.bubbles[static_cast<std::size_t>(player)].text;
      const QString name = Player(w, player);
      // A bubble that is empty, or says only the name, reads as the name; otherwise it reads as
      // the name, a colon and the bubble's text.
      return said.isEmpty() || said == name ? name : name + ": " + said;
    }
    case Part::kTrick: {
      QStringList cards;
      // Each player's trick card is read with the player's name; empty places are left out, so an
      // empty trick reads as an empty string.
      for (int player = 1; player <= 2; ++player) {
        const CardCode card = scene.trick[static_cast<std::size_t>(player)];
        if (!card.IsEmpty()) cards << Player(w, player) + ": " + CardName(card);
      }
      // The combinations laid out for all to see.
      for (int place = 1; place <= scene.combinationCount; ++place) {
        const CardCode card = scene.combination[static_cast<std::size_t>(place)];
        if (!card.IsEmpty()) cards << CardName(card);
      }
      return cards.join("; ");
    }
    case Part::kBoard1:
    case Part::kBoard2: {
      const int player = part_ == Part::kBoard1 ? 1 : 2;
      const ScoreBoard& board = scene.boards[static_cast<std::size_t>(player)];
      QString text = Player(w, player) + ": " + Text(Word::kBoardGameTotal) + " " +
                     (board.total ? SignedValue(*board.total) : QString("0"));
      if (board.deal) text += ", " + Text(Word::kBoardDealPoints) + " " + SignedValue(*board.deal);
      return text;
    }
    case Part::kPanel: {
      QString text = Text(Word::kDealNumber) + " " + QString::number(scene.dealNumber);
      // The trump is named only when trumpSuit holds a real suit.
      if (IsSuit(scene.trumpSuit))
        text += ", " + Text(Word::kTrumpSuit) + ": " + SuitName(scene.trumpSuit);
      // The card that proposes the trump while the bidding runs.
      if (!scene.turnedUp.IsEmpty()) {
        text += ", " + Text(Word::kTurnedUpCard) + ": " + CardName(scene.turnedUp);
      }
      return text;
    }
  }
  return {};
}

QString TableItem::Description() const {
  const int slot = Slot();
  if (slot == 0) return {};
  const TForm1& w = *table_->Window();
  const CardCode card = w.Scene().hand[2].cards[static_cast<std::size_t>(slot)];
  QStringList said;
  // The parts are joined by commas; a card that is neither chosen nor judged playable has an empty
  // description.
  if (card == w.Scene().chosen) said << Text(Word::kChosenCard);
  const GameState& state = w.State();
  if (state.phase == phase::kPlayLocal) {
    // The hand as drawn may be sorted apart from the state's slots: the card is looked up.
    for (int s = 1; s <= kMostCards; ++s) {
      if (state.hand[2][static_cast<std::size_t>(s)] != card) continue;
      said << Text(MayPlay(state, 2, s) ? Word::kCardMayBePlayed : Word::kCardMayNotBePlayed);
      break;
    }
  }
  return said.join(", ");
}

QRect TableItem::rect() const {
  if (!table_->AtTable()) return {};
  const TForm1& w = *table_->Window();
  const TableLayout& layout = w.Layout();
  QRect area;
  switch (part_) {
    case Part::kHand:
      area = layout.hand[2];
      break;
    case Part::kCard: {
      const int slot = Slot();
      if (slot == 0) return {};
      const HandRow& row = w.Scene().hand[2];
      const std::vector<int> shown = ShownSlots(w);
      // A card's area runs up to the next drawn card's x, so overlapping cards share no area. With
      // x 100 and the next card at 130, it covers 30 pixels; the last card covers cardWidth.
      const bool last = place_ == static_cast<int>(shown.size());
      const int x = row.x[static_cast<std::size_t>(slot)];
      const int end =
          last ? x + row.cardWidth
               : row.x[static_cast<std::size_t>(shown[static_cast<std::size_t>(place_)])];
      area = QRect(x, layout.hand[2].top(), end - x, layout.hand[2].height());
      break;
    }
    case Part::kBubble1:
      area = layout.bubble[1];
      break;
    case Part::kBubble2:
      area = layout.bubble[2];
      break;
    case Part::kTrick:
      area = layout.centre;
      break;
    case Part::kBoard1:
      area = layout.board[1];
      break;
    case Part::kBoard2:
      area = layout.board[2];
      break;
    case Part::kPanel:
      area = layout.panel;
      break;
  }
  // Layout rectangles are in window coordinates; the corner is mapped so the reported rectangle is
  // on the screen.
  return QRect(w.mapToGlobal(area.topLeft()), area.size());
}

QAccessible::Role TableItem::role() const {
  switch (part_) {
    case Part::kHand:
      return QAccessible::List;
    case Part::kCard:
      return QAccessible::ListItem;
    default:
      return QAccessible::StaticText;
  }
}

QAccessible::State TableItem::state() const {
  QAccessible::State s;
  // Away from the table every item is marked invisible but still answers.
  if (!table_->AtTable()) s.invisible = true;
  if (part_ != Part::kCard) {
    s.readOnly = true;
    return s;
  }
  s.focusable = true;
  s.selectable = true;
  // The pointer comparison works because ChosenCard returns one of these same registered card
  // items.
  if (table_->ChosenCard() == this) {
    s.selected = true;
    // The card is focused only while the window itself holds the focus, in line with focusChild.
    s.focused = table_->Window()->hasFocus();
  }
  return s;
}

// Only the main window gets this interface; for any other object null lets Qt ask its other
// factories.
QAccessibleInterface* TableFactory(const QString&, QObject* object) {
  if (auto* window = qobject_cast<TForm1*>(object)) return new TableAccessible(window);
  return nullptr;
}

TableAccessible* TableOf(TForm1& window) {
  // The cast is null when the window's interface did not come from TableFactory.
  return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&window));
}

}  // namespace

void InstallTableAccessibility() {
  // The static initializer runs once per process, so the factory is installed once however often
  // this is called.
  static const bool installed = [] {
    QAccessible::installFactory(TableFactory);
    return true;
  }();
  (void)installed;
}

void AnnounceChosenCard(TForm1& window) {
  // Nothing is built or sent while no assistive tool is listening.
  if (!QAccessible::isActive()) return;
  TableAccessible* table = TableOf(window);
  QAccessibleInterface* card = table != nullptr ? table->ChosenCard() : nullptr;
  if (card == nullptr) return;
  // Focus is sent before Selection, both for the chosen card item.
  QAccessibleEvent focus(card, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  QAccessibleEvent selection(card, QAccessible::Selection);
  QAccessible::updateAccessibility(&selection);
}

void AnnounceTableText(TForm1& window) {
  if (!QAccessible::isActive()) return;
  TableAccessible* table = TableOf(window);
  if (table == nullptr || !table->AtTable()) return;
  // ChangedParts also records what it reports, so each change is announced once.
  for (QAccessibleInterface* part : table->ChangedParts()) {
    QAccessibleEvent changed(part, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace klondar::table
