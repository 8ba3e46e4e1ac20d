/*
 * Checks the relay side of a duel: the fixed-width game report that carries two scores, how
 * ReadRelayBlock sorts a framed block by sending seat into a game message, chat line, refusal or
 * relay notice, how RelayPeerLink frames outgoing messages with its own seat, and how MoveClock
 * counts down a mover's seconds. Blocks built by FrameForRelay for one seat are read back at the
 * other seat, so each check pairs a sender with a reader.
 */
#include "duel/relay_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duel/deal_message.h"
#include "duel/duel_link.h"
#include "duel/move_clock.h"
#include "engine/deck.h"

namespace klondar::duel {
namespace {

TEST(GameReport, IsWrittenRightAlignedAndReadBackWhereverTheNumbersSplit) {
  const struct {
    int first;
    const char* text;
  } cases[] = {
      {73, "o  73 -73"}, {-5, "o  -5   5"}, {1234, "o1234-1234"}, {-12345, "o-1234512345"}};
  // Each number is right-aligned in four columns and widens when longer. 73 gives "  73" and "
  // -73", while 1234 with -1234 leaves no space between them, and -12345 with 12345 runs the
  // digits together, so reading cannot rely on spaces.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGameReport(c.first, -c.first), c.text);
    const auto read = ParseGameReport(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->first, c.first);
    EXPECT_EQ(read->second, -c.first);
  }
  // Refused: a bare letter, a letter inside a number, and a block that starts with another letter.
  for (const char* bad : {"o", "o 120 120", "ox", "o  12 -1x", "t100"}) {
    EXPECT_FALSE(ParseGameReport(bad)) << bad;
  }
}

TEST(RelayBlock, EachSeatTakesWhatTheOtherMaySend) {
  // These helpers unwrap the nested variants. They give null, false or kNothing when the block is
  // of another kind, so one failed check does not crash the next.
  const auto game = [](const RelayIncoming& in) -> const GameMessage* {
    const auto* incoming = std::get_if<Incoming>(&in);
    return incoming != nullptr ? std::get_if<GameMessage>(incoming) : nullptr;
  };
  const auto refused = [](const RelayIncoming& in) {
    const auto* incoming = std::get_if<Incoming>(&in);
    return incoming != nullptr && std::holds_alternative<Refusal>(*incoming);
  };
  const auto word = [](const RelayIncoming& in) {
    const auto* notice = std::get_if<RelayNotice>(&in);
    return notice != nullptr ? notice->word : RelayWord::kNothing;
  };
  // Seat 1 paces the steps that belong to nobody; seat 2 only follows them.
  ASSERT_NE(game(ReadRelayBlock(FrameForRelay("t500", 1), 2)), nullptr);
  EXPECT_TRUE(refused(ReadRelayBlock(FrameForRelay("t500", 2), 1)));
  ASSERT_NE(game(ReadRelayBlock(FrameForRelay("h300", 2), 1)), nullptr);
  // The accepted message carries slot 3.
  EXPECT_EQ(game(ReadRelayBlock(FrameForRelay("h300", 2), 1))->slot, 3);
  // Keeping the seven: seat 1 waits for seat 2's word, seat 2 lets seat 1's pass by.
  ASSERT_NE(game(ReadRelayBlock(FrameForRelay("t600", 2), 1)), nullptr);
  // The same block sent by seat 1 is not refused at seat 2 but becomes a notice with no word,
  // which the reader can ignore.
  const RelayIncoming kept = ReadRelayBlock(FrameForRelay("t600", 1), 2);
  ASSERT_TRUE(std::holds_alternative<RelayNotice>(kept));
  EXPECT_EQ(word(kept), RelayWord::kNothing);

  EXPECT_EQ(word(ReadRelayBlock(FrameForRelay("a", 1), 2)), RelayWord::kOpponentLeft);
  EXPECT_EQ(word(ReadRelayBlock(FrameForRelay("T", 2), 1)), RelayWord::kOpponentTimedOut);
  // A game report is only taken from seat 1, with its first score; the same block from seat 2 is
  // refused.
  const RelayIncoming report = ReadRelayBlock(FrameForRelay("o  40 -40", 1), 2);
  ASSERT_EQ(word(report), RelayWord::kGameReport);
  EXPECT_EQ(std::get<RelayNotice>(report).first, 40);
  EXPECT_TRUE(refused(ReadRelayBlock(FrameForRelay("o  40 -40", 2), 1)));

  const RelayIncoming chat = ReadRelayBlock(FrameForRelay("shi there", 2), 1);
  // The leading 's' is removed from the chat text.
  EXPECT_EQ(std::get<ChatLine>(std::get<Incoming>(chat)).text, "hi there");
  EXPECT_TRUE(refused(ReadRelayBlock(FrameForRelay("zz", 2), 1)));

  GameState dealt;
  RandomSource random(9);
  ShuffleDeck(dealt, random);
  // The deal block carries no seat, so both seats decode the same deck and a target score of 301.
  const std::string deal = FormatDeal(dealt)->substr(0, kRelayDealSize);
  for (int seat : {1, 2}) {
    const RelayIncoming in = ReadRelayBlock(deal, seat);
    const auto* message = std::get_if<DealMessage>(&std::get<Incoming>(in));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->deck, dealt.deck);
    EXPECT_EQ(message->options.targetScore, 301);
  }
}

TEST(RelayPeerLink, FramesTheGamesMessagesAndTheReportWithTheSeat) {
  std::vector<std::string> sent;
  RelayPeerLink link(2, [&sent](std::string bytes) { sent.push_back(std::move(bytes)); });
  link.SendGameMessage(std::string("t40") + kHearts);
  link.SendGameMessage("bnext");
  link.SendGameMessage("t4x0");  // no such message: nothing goes out
  link.SendDeal(GameState{});    // the relay deals
  link.ReportGameEnd(-12, 12);
  // Only three of the five calls send anything: the malformed message and the deal produce no
  // block.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], FrameForRelay(std::string("t40") + kHearts, 2));
  // The message is padded with '#' to 19 characters and then the seat digit is added, so "bnext"
  // gets 14 fill characters.
  EXPECT_EQ(sent[1], "bnext##############2");
  // The report is formatted as FormatGameReport does: "o" + " -12" + "  12" is nine characters,
  // followed by ten fill characters and the seat.
  EXPECT_EQ(sent[2], "o -12  12##########2");
}

TEST(MoveClock, TheLocalPlayerHearsItsClockAndRunsOutOnce) {
  MoveClock clock;
  clock.Start(2);
  std::vector<MoveClock::Tick> ticks;
  for (int second = 0; second < MoveClock::kSeconds + 2; ++second)
    ticks.push_back(clock.OneSecond());
  // 25 .. 8 left: the first sound; 7 .. 1: the second; then the end, said once.
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), MoveClock::Tick::kLocal), 18);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), MoveClock::Tick::kHurry), 7);
  // Index 25 is where the clock runs out, and index 26 shows that the end is not announced again.
  EXPECT_EQ(ticks[25], MoveClock::Tick::kTimeIsUp);
  EXPECT_EQ(ticks[26], MoveClock::Tick::kQuiet);

  // The other seat's clock counts down silently; following the same mover keeps the count.
  clock.Start(1);
  clock.OneSecond();
  // Following the seat that is already running keeps the one second already spent; following
  // another seat restarts the full count.
  clock.Follow(1);
  EXPECT_EQ(clock.Seconds(), MoveClock::kSeconds - 1);
  for (int second = 0; second < 30; ++second) EXPECT_EQ(clock.OneSecond(), MoveClock::Tick::kQuiet);
  clock.Follow(2);
  EXPECT_EQ(clock.Seconds(), MoveClock::kSeconds);
  clock.Stop();
  // After Stop, ticks stay quiet.
  EXPECT_EQ(clock.OneSecond(), MoveClock::Tick::kQuiet);
}

}  // namespace
}  // namespace klondar::duel
