/*
 * Checks the four-character game messages: each kind's text and its round trip through parsing,
 * the refusal text for each malformed form, the writer's refusal of out-of-range fields, and which
 * kinds each side acts on and may send.
 */
#include "duel/game_message.h"

#include <gtest/gtest.h>

#include <set>

namespace klondar::duel {
namespace {

using Kind = GameMessageKind;

TEST(GameMessage, EveryMessageReadsBackFromItsText) {
  const struct {
    GameMessage message;
    std::string text;
  } cases[] = {
      {{Kind::kStart}, "t000"},
      {{Kind::kTakeTrump}, "t100"},
      {{Kind::kPassStage1}, "t200"},
      {{Kind::kPassStage2}, "t300"},
      {{Kind::kNameTrump, kHearts}, "t40\xF7"},
      {{Kind::kNameTrump, kSpades}, "t40\xEF"},
      {{Kind::kBuyCards}, "t500"},
      {{Kind::kSkipExchange}, "t600"},
      {{Kind::kExchangeSeven}, "t700"},
      {{Kind::kShowCombinations}, "t800"},
      {{Kind::kStartPlay}, "t900"},
      {{Kind::kPlayCard, kNoSuit, 1}, "h100"},
      {{Kind::kPlayCard, kNoSuit, 9}, "h900"},
      {{Kind::kCollectTrick}, "xslt"},
  };
  // Steps are "t", a digit and "00", with a named trump putting its suit byte in the last place; a
  // card is "h", its slot digit and "00"; collecting the trick is "xslt".
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGameMessage(c.message), c.text);
    const Parsed<GameMessage> parsed = ParseGameMessage(c.text);
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.refusal;
    EXPECT_EQ(*parsed.value, c.message) << c.text;
  }
}

TEST(GameMessage, MalformedMessagesAreRefused) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"t10", "a game message is 4 characters"},
      {"t1000", "a game message is 4 characters"},
      {"t101", "not a game message"},
      {"t40h", "a named trump that is not a suit"},
      {"t40#", "a named trump that is not a suit"},
      {"h000", "a card slot outside 1..9"},
      {"h:00", "a card slot outside 1..9"},
      {"h1xx", "a card message ends in \"00\""},
      {"xslx", "not a game message"},
      {"T100", "not a game message"},
  };
  // Length is checked first, so "t10" and "t1000" get the length refusal; ':' sits right after '9'
  // yet is refused like '0', and "T100" shows heads are case-sensitive.
  for (const auto& c : cases) {
    const Parsed<GameMessage> parsed = ParseGameMessage(c.text);
    EXPECT_FALSE(parsed) << c.text;
    EXPECT_EQ(parsed.refusal, c.reason) << c.text;
  }
}

TEST(GameMessage, NothingIsWrittenForASuitOrSlotOutOfRange) {
  // A suit that is not a suit constant, or a slot outside 1..9, makes the writer return an empty
  // string instead of a message.
  EXPECT_EQ(FormatGameMessage({Kind::kNameTrump, 'h'}), "");
  EXPECT_EQ(FormatGameMessage({Kind::kPlayCard, kNoSuit, 0}), "");
  EXPECT_EQ(FormatGameMessage({Kind::kPlayCard, kNoSuit, 10}), "");
}

// The heads each side handles, as the dispatcher compares them.
TEST(GameMessage, EachSideActsOnWhatTheOtherMaySend) {
  const std::set<std::string> serverActsOn = {"t1", "t2", "t3", "t4", "t6", "t7", "h"};
  const std::set<std::string> clientActsOn = {"t0", "t1", "t2", "t3", "t4",  "t5",
                                              "t7", "t8", "t9", "h",  "xslt"};
  for (const GameMessageRule& rule : kGameMessageRules) {
    // Heads beginning with 't' are cut to two characters, so both named-trump texts count as "t4";
    // other tags are compared whole.
    const std::string head =
        rule.tag.starts_with('t') ? std::string(rule.tag.substr(0, 2)) : std::string(rule.tag);
    EXPECT_EQ(ActsOn(Side::kServer, rule.kind), serverActsOn.contains(head)) << head;
    EXPECT_EQ(ActsOn(Side::kClient, rule.kind), clientActsOn.contains(head)) << head;
    // What the client may send must equal what the server acts on; the server acts on none of t0,
    // t5, t8, t9 and xslt, which it paces itself.
    EXPECT_EQ(MaySend(Side::kClient, rule.kind), ActsOn(Side::kServer, rule.kind)) << head;
  }
}

}  // namespace
}  // namespace klondar::duel
