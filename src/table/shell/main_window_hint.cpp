// The hint: what the expert would do now on the player's seat, from the player's own
// knowledge. Its search runs through the one door like any key, so the clicks made while it
// thinks are dropped.
#include "table/dialogs/review_window.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

namespace klondar::table {

namespace {

// The suit's symbol: hearts, diamonds, clubs, spades.
QString SuitSymbol(char suit) {
  static const char16_t kSymbols[] = {u'?', u'\u2665', u'\u2666', u'\u2663', u'\u2660'};
  return QString(QChar(kSymbols[SuitIndex(suit)]));
}

// A card as the review shows it: rank and suit symbol.
QString CardText(CardCode card) {
  static const char* kRanks[] = {"?", "7", "8", "9", "10", "J", "Q", "K", "A"};
  return QString(kRanks[SequenceOrder(card.rank)]) + SuitSymbol(card.suit);
}

}  // namespace

void TForm1::ShowHint() {
  if (screen_ != Screen::kTable || engine_.NetworkGame()) return;
  Step(InputKind::kKey, [this] {
    const std::optional<Seat2Hint> hint = computer_.AdviseSeat2(state_, *this);
    if (!hint) return;
    const QString prefix = Text(Word::kHint) + ": ";
    if (!hint->bid) {
      scene_.hinted = state_.hand[2][hint->slot];
      update();
    } else if (state_.phase == phase::kExchangePending) {
      SayInBubble(2, prefix + Text(hint->exchange ? Word::kReplaceTheSeven : Word::kPass), 'y');
    } else if (IsSuit(hint->suit) && state_.phase == phase::kBid2Local) {
      SayInBubble(2, prefix + SuitSymbol(hint->suit), 'y');
    } else {
      SayInBubble(2, prefix + Text(IsSuit(hint->suit) ? Word::kToPlay : Word::kPass), 'y');
    }
  });
}

void TForm1::ShowReview() {
  const bool dealOver = state_.phase == phase::kDealOver || state_.phase == phase::kGameOver;
  if (screen_ != Screen::kTable || engine_.NetworkGame() || !dealOver || !computer_.HasReview()) {
    return;
  }
  Step(InputKind::kKey, [this] {
    std::vector<ReviewRow> rows;
    for (const ReviewLine& line : computer_.ReviewSeat2(*this)) {
      rows.push_back({line.trick, CardText(line.played), CardText(line.expert), line.lost});
    }
    TFormReview review(rows, this);
    review.exec();
  });
}

}  // namespace klondar::table
