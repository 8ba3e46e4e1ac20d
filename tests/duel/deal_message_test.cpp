/*
 * Checks the duel deal message, a 169-character text built from a shuffled game state and its rule
 * options. After a leading "b" it lays out the 32 deck cards at two characters each from index 1,
 * one order character per card from 65, two point characters per card from 97, a three-digit
 * target from 161 and five option characters from 164. Formatting and parsing must round-trip,
 * formatting must decline a state without a valid deal, and parsing must refuse each malformed
 * message with a reason naming the deck position.
 */
#include "duel/deal_message.h"

#include <gtest/gtest.h>

#include "engine/deck.h"
#include "engine/random_source.h"

namespace klondar::duel {
namespace {

// Shuffles a fresh state's deck with a seeded random source, so each seed gives one fixed deal.
GameState ShuffledState(std::uint64_t seed) {
  GameState state;
  RandomSource random(seed);
  ShuffleDeck(state, random);
  return state;
}

// The unshuffled deck: seven of hearts first, ace of spades last.
GameState OrderedState() {
  GameState state;
  // Deck position p holds card number p, which the layout test reads back in order.
  for (int p = 1; p <= 32; ++p) PutDeckCard(state, p, CardFromNumber(p));
  return state;
}

TEST(DealMessage, LaysOutDeckOrdersPointsTargetAndOptions) {
  GameState state = OrderedState();
  state.options = {true, false, true, false, true, 301};
  const std::optional<std::string> text = FormatDeal(state);
  ASSERT_TRUE(text.has_value());
  ASSERT_EQ(text->size(), kDealMessageSize);
  EXPECT_EQ(text->substr(0, 5),
            "b7\xF7"
            "7\xE1");
  EXPECT_EQ(text->substr(63, 2), "\xD2\xEF");  // ace of spades, deck position 32
  EXPECT_EQ(text->substr(65, 32), "11112222333344445555666677778888");
  // Points take two characters per card, so positions 13 to 16 begin 24 characters after 97.
  EXPECT_EQ(text->substr(97, 8), "00000000");
  EXPECT_EQ(text->substr(97 + 24, 8), "10101010");  // the tens
  EXPECT_EQ(text->substr(159, 2), "11");            // the ace of spades
  EXPECT_EQ(text->substr(161, 3), "301");
  EXPECT_EQ(text->substr(164), "\xC8\xCB\xC8\xCB\xC8");
}

TEST(DealMessage, ReadsBackWhatWasSent) {
  const RuleOptions optionSets[] = {
      {true, false, true, false, true, 501},
      {false, false, false, false, false, 501},
      {true, true, true, true, true, 301},
      {false, true, false, true, false, 301},
  };
  std::uint64_t seed = 1;
  for (const RuleOptions& options : optionSets) {
    GameState state = ShuffledState(seed++);
    state.options = options;
    const std::optional<std::string> text = FormatDeal(state);
    ASSERT_TRUE(text.has_value());
    const Parsed<DealMessage> deal = ParseDeal(*text);
    ASSERT_TRUE(deal) << deal.refusal;
    EXPECT_EQ(deal.value->deck, state.deck);
    EXPECT_EQ(deal.value->deckOrder, state.deckOrder);
    EXPECT_EQ(deal.value->deckPoints, state.deckPoints);
    const RuleOptions& got = deal.value->options;
    EXPECT_EQ(got.targetScore, options.targetScore);
    EXPECT_EQ(got.optTrumpSevenExchange, options.optTrumpSevenExchange);
    EXPECT_EQ(got.optBellaFirstHandOnly, options.optBellaFirstHandOnly);
    EXPECT_EQ(got.optMustOvertrump, options.optMustOvertrump);
    EXPECT_EQ(got.optAlternateFirstBidder, options.optAlternateFirstBidder);
    EXPECT_EQ(got.optFreza, options.optFreza);
  }
}

TEST(DealMessage, StateWithoutAValidDealIsNotFormatted) {
  GameState twice = OrderedState();
  // One state per fault: card 1 placed twice, a target other than 301 or 501, and a points entry
  // that does not match its card.
  PutDeckCard(twice, 2, CardFromNumber(1));
  GameState target = OrderedState();
  target.options.targetScore = 1001;
  GameState points = OrderedState();
  points.deckPoints[5] = 250;
  EXPECT_FALSE(FormatDeal(twice).has_value());
  EXPECT_FALSE(FormatDeal(target).has_value());
  EXPECT_FALSE(FormatDeal(points).has_value());
  EXPECT_FALSE(FormatDeal(GameState{}).has_value());  // an empty deck
}

TEST(DealMessage, MalformedDealsAreRefusedWithTheirReason) {
  // Seed 7 gives a good message, and each case changes only one thing in it.
  const std::string good = *FormatDeal(ShuffledState(7));
  // Takes the good message, puts `bytes` at `at` (0-based), or cuts it to `at` characters.
  struct Case {
    const char* name;
    std::size_t at;
    std::string bytes;
    bool cut;
    const char* reason;
  };
  // Offsets follow the layout: the card at position p starts at 2p − 1, its order at 64 + p and
  // its points at 95 + 2p; so 64 is the suit half of position 32, 96 its order and 159 its points,
  // 98 is the second points character of position 1, and 164 and 168 are the first and last
  // options.
  const Case cases[] = {
      {"empty", 0, "", true, "a deal of 0 characters"},
      {"one short", 168, "", true, "a deal of 168 characters"},
      {"no b", 0, "x", false, "begins with \"b\""},
      {"rank not a rank", 1, "X", false, "not a card at deck position 1"},
      {"suit not a suit", 64, "h", false, "not a card at deck position 32"},
      {"empty place", 3, "##", false, "not a card at deck position 2"},
      {"order letter", 65, "a", false, "an order that is not the card's at deck position 1"},
      {"order out of range", 96, "9", false, "an order that is not the card's at deck position 32"},
      {"points letter", 98, "x", false, "points that are not the card's at deck position 1"},
      {"points of another card", 159, "99", false,
       "points that are not the card's at deck position 32"},
      {"target 401", 161, "401", false, "a target score other than 301 or 501"},
      {"target spaces", 161, " 51", false, "a target score other than 301 or 501"},
      {"option letter", 168, "T", false, "an option neither on nor off"},
      {"option ascii", 164, "1", false, "an option neither on nor off"},
  };
  for (const Case& c : cases) {
    std::string text = good;
    // A cut keeps the first `at` characters; otherwise the bytes overwrite as many characters as
    // they hold, so the length stays 169 and only the planted fault can be refused.
    if (c.cut) {
      text.resize(c.at);
    } else {
      text.replace(c.at, c.bytes.size(), c.bytes);
    }
    const Parsed<DealMessage> deal = ParseDeal(text);
    EXPECT_FALSE(deal) << c.name;
    EXPECT_NE(deal.refusal.find(c.reason), std::string::npos) << c.name << ": " << deal.refusal;
  }
}

TEST(DealMessage, CardTwiceIsRefused) {
  std::string text = *FormatDeal(OrderedState());
  // Position 2 becomes a second seven of hearts; its order and points stay right.
  text.replace(3, 2, "7\xF7");
  const Parsed<DealMessage> deal = ParseDeal(text);
  EXPECT_FALSE(deal);
  // The duplicate is reported at the position where the card appears the second time, not at
  // position 1.
  EXPECT_EQ(deal.refusal, "a card twice at deck position 2");
}

}  // namespace
}  // namespace klondar::duel
