// The duel's readers on any bytes. The first byte picks the reader's situation (server or
// client, waiting for the handshake or not, duel or relay); the rest is what one read
// brought. Whatever is taken must be written back as the same bytes, and what is left for
// the next read must be shorter than the longest message.
#include <algorithm>
#include <variant>

#include "duel/deal_message.h"
#include "duel/game_message.h"
#include "duel/read_split.h"
#include "duel/relay_block.h"
#include "fuzz_check.h"

namespace {

using namespace klondar::duel;
using klondar::fuzz::Require;

void CheckDuelRead(std::string_view text, Side side, bool awaitingHandshake) {
  const ReadSplit split = SplitDuelRead(text, side, awaitingHandshake);
  Require(split.consumed <= text.size(), "no more is taken than there is");
  Require(text.size() - split.consumed < kDealMessageSize, "no whole message is left over");
  for (const Incoming& m : split.messages) {
    if (const auto* game = std::get_if<GameMessage>(&m)) {
      Require(ActsOn(side, game->kind), "only messages the side acts on are taken");
      Require(FormatGameMessage(*game).size() == kGameMessageSize, "a message taken is written");
    } else if (const auto* deal = std::get_if<DealMessage>(&m)) {
      klondar::GameState state;
      state.deck = deal->deck;
      state.deckOrder = deal->deckOrder;
      state.deckPoints = deal->deckPoints;
      state.options = deal->options;
      Require(FormatDeal(state).has_value(), "a deal taken can be sent again");
    }
  }
}

void CheckRelayRead(std::string_view text) {
  const RelaySplit split = SplitRelayBlocks(text);
  Require(split.consumed <= text.size(), "no more is taken than there is");
  for (std::size_t i = 0; i < split.blocks.size(); ++i) {
    const std::string_view block = split.blocks[i];
    const bool deal = block.starts_with('b');
    Require(block.size() == (deal ? kRelayDealSize : kRelayBlockSize),
            "blocks are 20 characters and a deal 161");
    // Either seat reads any block without harm; a game report it takes adds up.
    for (int reader = 1; reader <= 2; ++reader) {
      const RelayIncoming read = ReadRelayBlock(block, reader);
      if (const auto* notice = std::get_if<RelayNotice>(&read);
          notice != nullptr && notice->word == RelayWord::kGameReport) {
        Require(notice->first == -notice->second, "a game's report adds up");
      }
    }
    if (deal) continue;
    const std::string_view message = RelayBlockMessage(block);
    const int seat = RelayBlockSeat(block);
    if (seat != 0 && block.substr(message.size(), kRelayBlockSize - 1 - message.size()) ==
                         std::string(kRelayBlockSize - 1 - message.size(), '#')) {
      Require(FrameForRelay(message, seat) == block, "a framed block frames back the same");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text = klondar::fuzz::AsText(data + 1, size - 1);
  const std::uint8_t mode = data[0] % 5;
  if (mode == 4) {
    CheckRelayRead(text);
  } else {
    CheckDuelRead(text, mode & 1 ? Side::kClient : Side::kServer, (mode & 2) != 0);
  }
  const Parsed<DealMessage> deal = ParseDeal(text);
  if (deal) {
    klondar::GameState state;
    state.deck = deal.value->deck;
    state.deckOrder = deal.value->deckOrder;
    state.deckPoints = deal.value->deckPoints;
    state.options = deal.value->options;
    Require(FormatDeal(state) == text.substr(0, kDealMessageSize), "a deal reads back the same");
  }
  const Parsed<GameMessage> game = ParseGameMessage(text.substr(0, kGameMessageSize));
  if (game) {
    Require(FormatGameMessage(*game.value) == text.substr(0, kGameMessageSize),
            "a game message reads back the same");
  }
  return 0;
}
