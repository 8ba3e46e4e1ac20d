#include "table/look/card_names.h"

#include <array>

#include "table/look/words.h"

namespace klondar::table {
namespace {

// Card number k of the unshuffled deck (rank (k-1)/4+1, suit (k-1)%4+1) to its name: each
// language orders and inflects rank and suit its own way, so every card is a word of its own.
constexpr std::array<std::array<Word, 8>, 4> kCardWords{{
    {Word::kCardSevenOfHearts, Word::kCardEightOfHearts, Word::kCardNineOfHearts,
     Word::kCardTenOfHearts, Word::kCardJackOfHearts, Word::kCardQueenOfHearts,
     Word::kCardKingOfHearts, Word::kCardAceOfHearts},
    {Word::kCardSevenOfDiamonds, Word::kCardEightOfDiamonds, Word::kCardNineOfDiamonds,
     Word::kCardTenOfDiamonds, Word::kCardJackOfDiamonds, Word::kCardQueenOfDiamonds,
     Word::kCardKingOfDiamonds, Word::kCardAceOfDiamonds},
    {Word::kCardSevenOfClubs, Word::kCardEightOfClubs, Word::kCardNineOfClubs,
     Word::kCardTenOfClubs, Word::kCardJackOfClubs, Word::kCardQueenOfClubs, Word::kCardKingOfClubs,
     Word::kCardAceOfClubs},
    {Word::kCardSevenOfSpades, Word::kCardEightOfSpades, Word::kCardNineOfSpades,
     Word::kCardTenOfSpades, Word::kCardJackOfSpades, Word::kCardQueenOfSpades,
     Word::kCardKingOfSpades, Word::kCardAceOfSpades},
}};

constexpr std::array<Word, 4> kSuitWords{Word::kSuitHearts, Word::kSuitDiamonds, Word::kSuitClubs,
                                         Word::kSuitSpades};

}  // namespace

QString CardName(CardCode card) {
  const int suit = SuitIndex(card.suit);
  const int rank = SequenceOrder(card.rank);
  if (suit == 0 || rank == 0) return {};
  return Text(kCardWords[static_cast<std::size_t>(suit - 1)][static_cast<std::size_t>(rank - 1)]);
}

QString SuitName(char suit) {
  const int index = SuitIndex(suit);
  return index == 0 ? QString() : Text(kSuitWords[static_cast<std::size_t>(index - 1)]);
}

}  // namespace klondar::table
