/*
 * Checks how raw reads are cut into messages: SplitDuelRead on one read, DuelInbox across reads
 * and during the hello, and the relay's 20-character blocks and deals with their seat marks and
 * fixed rules. Words flattens each result into short strings for comparison.
 */
#include "duel/read_split.h"

#include <gtest/gtest.h>

#include "duel/handshake.h"
#include "engine/deck.h"

namespace klondar::duel {
namespace {

using Kind = GameMessageKind;

std::string OrderedDeal() {
  GameState state;
  // Deck position p gets card number p, so position 32 holds the ace of spades, as the relay test
  // checks.
  for (int p = 1; p <= 32; ++p) PutDeckCard(state, p, CardFromNumber(p));
  return *FormatDeal(state);
}

// The messages as short words: "t100", "deal", "chat:TEXT", "name:NAME", "refused:REASON".
std::vector<std::string> Words(const std::vector<Incoming>& messages) {
  std::vector<std::string> words;
  for (const Incoming& m : messages) {
    if (const auto* game = std::get_if<GameMessage>(&m)) {
      words.push_back(FormatGameMessage(*game));
    } else if (std::holds_alternative<DealMessage>(m)) {
      words.push_back("deal");
    } else if (const auto* chat = std::get_if<ChatLine>(&m)) {
      words.push_back("chat:" + chat->text);
    } else if (const auto* name = std::get_if<PeerName>(&m)) {
      words.push_back("name:" + name->name);
    } else {
      // Anything else is taken as a Refusal; std::get throws std::bad_variant_access if it is not
      // one.
      words.push_back("refused:" + std::get<Refusal>(m).reason);
    }
  }
  return words;
}

using W = std::vector<std::string>;

TEST(DuelRead, GameMessagesOfOneReadAreTakenInOrder) {
  const struct {
    Side side;
    std::string text;
    W words;
    std::size_t consumed;
  } cases[] = {
      {Side::kClient, "t100t500", {"t100", "t500"}, 8},
      {Side::kClient, "xslth300t200", {"xslt", "h300", "t200"}, 12},
      {Side::kServer, "h900t40\xEF", {"h900", "t40\xEF"}, 8},
      // A message cut by the read waits for its remaining characters.
      {Side::kClient, "t100t5", {"t100"}, 4},
      {Side::kClient, "x", {}, 0},
      // The server paces these steps itself: a client's "t500" or "xslt" is passed over.
      {Side::kServer,
       "t500h100xslt",
       {"refused:a message the server does not act on", "h100",
        "refused:a message the server does not act on"},
       12},
      {Side::kClient, "t600t700", {"refused:a message the client does not act on", "t700"}, 8},
      {Side::kClient, "h000t100", {"refused:a card slot outside 1..9", "t100"}, 8},
      // Nothing after a byte that begins no message can be trusted.
      {Side::kClient, "t100?t200", {"t100", "refused:not a message"}, 9},
      {Side::kServer, OrderedDeal(), {"refused:not a message"}, 169},
      // A chat line has no length: it takes the rest of the read.
      {Side::kServer, "shi t100", {"chat:hi t100"}, 8},
      {Side::kClient, "t100shi", {"t100", "chat:hi"}, 7},
  };
  for (const auto& c : cases) {
    // The false flag reads the bytes as game messages, not a hello. A message cut by the read
    // stays unconsumed, while a byte that begins no message, or a chat line, consumes the rest of
    // the read.
    const ReadSplit split = SplitDuelRead(c.text, c.side, false);
    EXPECT_EQ(Words(split.messages), c.words) << c.text;
    // On the server the ordered deal's first byte begins no message, so the whole read goes with
    // one refusal.
    EXPECT_EQ(split.consumed, c.consumed) << c.text;
  }
}

TEST(DuelRead, DealIsTakenWholeWithTheMessagesAfterIt) {
  const std::string deal = OrderedDeal();
  EXPECT_EQ(Words(SplitDuelRead(deal + "t000", Side::kClient, false).messages),
            (W{"deal", "t000"}));
  std::string broken = deal;
  // Byte 1 holds deck position 1; the deal's fixed length lets the "t000" after its refusal still
  // be read.
  broken[1] = 'X';
  EXPECT_EQ(Words(SplitDuelRead(broken + "t000", Side::kClient, false).messages),
            (W{"refused:not a card at deck position 1", "t000"}));
}

TEST(DuelInbox, MessagesCutAcrossReadsArriveWhole) {
  const std::string stream = OrderedDeal() + "t000h300xslt";
  // Every cut into two reads gives the same messages.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    // Cuts run from 0 to the full length, so every boundary inside the deal and the messages is
    // tried; Pending of zero shows nothing stays held.
    DuelInbox inbox(Side::kClient);
    std::vector<Incoming> got = inbox.Take(stream.substr(0, cut), false);
    for (Incoming& m : inbox.Take(stream.substr(cut), false)) got.push_back(std::move(m));
    EXPECT_EQ(Words(got), (W{"deal", "t000", "h300", "xslt"})) << cut;
    EXPECT_EQ(inbox.Pending(), 0u) << cut;
  }
}

TEST(DuelInbox, HandshakeIsWaitedForAndAStrangerIsRefused) {
  DuelInbox server(Side::kServer);
  const std::string hello = FormatClientHello("Anna");
  // The first 10 bytes give nothing and are held until the rest of the hello arrives.
  EXPECT_TRUE(server.Take(hello.substr(0, 10), true).empty());
  EXPECT_EQ(Words(server.Take(hello.substr(10), true)), W{"name:Anna"});

  DuelInbox other(Side::kServer);
  // Five bytes are enough to refuse another game, and the refused bytes are dropped, not held.
  EXPECT_EQ(Words(other.Take("vel38", true)), W{"refused:another game"});
  EXPECT_EQ(other.Pending(), 0u);
  EXPECT_EQ(Words(other.Take("GET / HTTP/1.0\r\n", true)), W{"refused:not a handshake"});

  DuelInbox client(Side::kClient);
  EXPECT_EQ(Words(client.Take(FormatServerHello("Boris") + "t000", true)),
            (W{"name:Boris", "t000"}));
  // With the flag still true the text is read as the server's hello, so a game message is refused.
  EXPECT_EQ(Words(client.Take("t100", true)), W{"refused:not a reply"});
}

TEST(RelayFraming, MessagesAreFilledAndSignedWithTheSeat) {
  // Messages are filled with '#' to 19 characters and the seat digit makes the 20th; 20 characters
  // or seat 0 give an empty string.
  EXPECT_EQ(FrameForRelay("t100", 2), "t100###############2");
  EXPECT_EQ(FrameForRelay("o  12 -12", 1), "o  12 -12##########1");
  EXPECT_EQ(FrameForRelay(std::string(19, 'a'), 1), std::string(19, 'a') + "1");
  EXPECT_EQ(FrameForRelay(std::string(20, 'a'), 1), "");
  EXPECT_EQ(FrameForRelay("t100", 0), "");
  const std::string block = FrameForRelay("shello", 2);
  EXPECT_EQ(RelayBlockMessage(block), "shello");
  EXPECT_EQ(RelayBlockSeat(block), 2);
}

TEST(RelayFraming, ReadIsCutIntoBlocksAndDeals) {
  const std::string deal = OrderedDeal().substr(0, kRelayDealSize);
  const std::string text = FrameForRelay("t100", 1) + FrameForRelay("xslt", 1) + deal;
  // The other seat's first bid glued to the deal is not lost with it.
  const std::string read = text + FrameForRelay("t200", 2) + "h1";
  // The trailing "h1" is an unfinished block, so consumed stops after the t200 block, and the deal
  // between blocks is its own entry.
  const RelaySplit split = SplitRelayBlocks(read);
  ASSERT_EQ(split.blocks.size(), 4u);
  EXPECT_EQ(RelayBlockMessage(split.blocks[0]), "t100");
  EXPECT_EQ(RelayBlockMessage(split.blocks[1]), "xslt");
  EXPECT_EQ(split.blocks[2], deal);
  EXPECT_EQ(RelayBlockMessage(split.blocks[3]), "t200");
  EXPECT_EQ(split.consumed, text.size() + kRelayBlockSize);

  // A block or a deal cut by the read is kept for the next one.
  EXPECT_EQ(SplitRelayBlocks(FrameForRelay("t100", 1) + "t200#").consumed, kRelayBlockSize);
  // A deal with only 100 bytes arrived is not consumed at all.
  EXPECT_EQ(SplitRelayBlocks(deal.substr(0, 100)).consumed, 0u);
}

TEST(RelayFraming, RelayDealPlaysByTheFixedRules) {
  // Two '#' after the deal bytes are accepted; the options are fixed: target 301 with all five
  // rules on. A 160-byte prefix is refused.
  const Parsed<DealMessage> deal = ParseRelayDeal(OrderedDeal().substr(0, kRelayDealSize) + "##");
  ASSERT_TRUE(deal) << deal.refusal;
  EXPECT_EQ(deal.value->deck[32], MakeCard(kAce, kSpades));
  const RuleOptions& o = deal.value->options;
  EXPECT_EQ(o.targetScore, 301);
  EXPECT_TRUE(o.optTrumpSevenExchange && o.optBellaFirstHandOnly && o.optMustOvertrump &&
              o.optAlternateFirstBidder && o.optFreza);
  EXPECT_FALSE(ParseRelayDeal(OrderedDeal().substr(0, 160)));
}

}  // namespace
}  // namespace klondar::duel
