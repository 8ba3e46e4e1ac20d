/*
 * Builds a seeded random mid-deal position. It shuffles and deals nine cards to each player, picks
 * trump and the freza option, shows a few of player 2's cards and some combination points to the
 * computer's card knowledge, then lets the engine play random legal cards for both players. Play
 * stops when player 1 is to play in the trick chosen by the shape. KnowledgeInDeal passes the
 * engine's played-card notices into the deal's own knowledge, so that knowledge ends as the
 * computer would have kept it.
 */
#include "random_deal.h"

#include <vector>

#include "engine/engine.h"
#include "engine/hand.h"
#include "engine/random_source.h"
#include "engine/recording_table_view.h"
#include "opponent/computer_opponent.h"

namespace klondar::oracle {

namespace {

void Deal(GameState& s, RandomSource& random) {
  std::vector<int> numbers;
  for (int n = 1; n <= 32; ++n) numbers.push_back(n);
  // Fisher-Yates from the back with j in 0..i, so every order of the 32 numbers is equally likely
  // when Below is uniform.
  for (int i = 31; i > 0; --i) {
    const int j = static_cast<int>(random.Below(static_cast<std::uint32_t>(i + 1)));
    std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(j)]);
  }
  for (int i = 1; i <= 32; ++i)
    s.deck[i] = CardFromNumber(numbers[static_cast<std::size_t>(i - 1)]);
  // kSuits is read at 1..4, hence the shift of Below(4) by one.
  s.trumpSuit = kSuits[1 + random.Below(4)];
  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= 10; ++slot) EmptySlot(s, p, slot);
    for (int slot = 1; slot <= 9; ++slot) {
      // Deck places 1..9 go to player 1 and 10..18 to player 2; e.g. for p = 2, slot 1 reads
      // deck[10]. Slot 10 is emptied but never filled.
      const CardCode card = s.deck[(p - 1) * 9 + slot];
      PutCard(s, p, slot, card, TrickOrder(card, s.trumpSuit), TrickPoints(card, s.trumpSuit));
    }
    SortHand(s, p);
  }
}

// Some of player 2's cards seen on the table, as after shown combinations.
void ShowSomeCards(const GameState& s, CardKnowledge& knowledge, RandomSource& random) {
  const int shown = static_cast<int>(random.Below(5));  // 0..4
  // Slots are drawn with replacement, so the same card can be added twice and fewer distinct cards
  // may show than the count drawn.
  for (int i = 1; i <= shown; ++i) {
    AddCardToTable(s.hand[2][1 + random.Below(9)], knowledge.knownHeld[2]);
  }
}

int RandomPlayableSlot(const GameState& s, int player, RandomSource& random) {
  std::vector<int> slots;
  for (int slot = 1; slot <= 9; ++slot) {
    if (MayPlay(s, player, slot)) slots.push_back(slot);
  }
  // Requires at least one playable slot in 1..9, since the pick indexes the list directly.
  return slots[random.Below(static_cast<std::uint32_t>(slots.size()))];
}

// The computer as the engine tells it of every card played, its card knowledge kept in
// the deal being built.
class KnowledgeInDeal : public ComputerOpponent {
 public:
  KnowledgeInDeal(RandomSource& random, CardKnowledge& knowledge)
      : ComputerOpponent(random), knowledge_(knowledge) {}
  // Every notice from the engine lands in the deal's own knowledge, the one returned with the
  // state.
  void NoteCardPlayed(const GameState& state, int player) override {
    NotePlayedByPlayer(knowledge_, state, player);
  }

 private:
  // Refers to the knowledge of the deal being built; this opponent must not outlive it.
  CardKnowledge& knowledge_;
};

}  // namespace

MidDeal RandomMidDeal(std::uint64_t seed, const DealShape& shape) {
  RandomSource random(seed);
  MidDeal deal;
  GameState& s = deal.state;
  s.options.optMustOvertrump = shape.mustOvertrump;
  s.options.optBellaFirstHandOnly = shape.bellaFirstHandOnly;
  s.options.optFreza = random.Below(2) == 1;
  s.taker = static_cast<std::uint8_t>(shape.taker);
  Deal(s, random);
  deal.knowledge.Clear();
  ShowSomeCards(s, deal.knowledge, random);
  // Combination points of one side, or none.
  static constexpr int kCombinationPoints[] = {0, 0, 20, 50, 70};
  s.dealPoints = {0, 0, 0};
  // One side, 1 or 2, gets a value from the table; two of its five entries are 0, so two times in
  // five neither side has points.
  s.dealPoints[1 + random.Below(2)] = kCombinationPoints[random.Below(5)];
  NoteVisibleCards(deal.knowledge, s);

  // The cards are played by the engine itself; its view only records, never waits.
  RecordingTableView view(s);
  KnowledgeInDeal computer(random, deal.knowledge);
  Engine engine(s, view, computer, random);
  engine.Settings().cardFlights = false;
  // E.g. computerCards 8 gives trick 2: one card each has gone in trick 1, leaving player 1 with
  // eight.
  const int targetTrick = 10 - shape.computerCards;
  s.trickNumber = 1;
  s.leader = static_cast<std::uint8_t>(1 + random.Below(2));
  s.trickPos = 1;
  s.trick = {kEmptyCard, kEmptyCard, kEmptyCard};
  s.phase = static_cast<std::uint8_t>(20 + s.leader);
  for (;;) {
    // At the start of the target trick the leader is set from shape.computerLeads, whoever won the
    // last trick, and previousLeader is kept in step with it.
    if (s.trickNumber == targetTrick && s.trickPos == 1) {
      s.leader = static_cast<std::uint8_t>(shape.computerLeads ? 1 : 2);
      s.previousLeader = s.leader;
      s.phase = static_cast<std::uint8_t>(20 + s.leader);
    }
    const int toPlay = s.trickPos == 1 ? s.leader : GameState::Other(s.leader);
    // Player 1 is to play either as the leader or as second after player 2's lead; in both cases
    // play stops before its card.
    if (s.trickNumber == targetTrick && toPlay == 1) break;
    engine.PlayCard(toPlay, RandomPlayableSlot(s, toPlay, random));
    // The loop's checks on trickNumber and trickPos rely on the engine advancing them once a
    // finished trick is collected.
    if (s.phase == phase::kTrickComplete) engine.CollectTrick();
  }
  s.phase = phase::kPlayOpponent;
  return deal;
}

}  // namespace klondar::oracle
