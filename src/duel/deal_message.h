// The server's deal message: "b", the 32 cards, their sequence orders and plain points, the
// target score and the five rule options, 169 cp1251 characters in all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "duel/parsed.h"
#include "engine/game_state.h"

namespace klondar::duel {

inline constexpr std::size_t kDealMessageSize = 169;
inline constexpr char kOptionOn = '\xC8';
inline constexpr char kOptionOff = '\xCB';

// Positions 1..32 as in GameState; index 0 is unused.
struct DealMessage {
  std::array<CardCode, 33> deck{};
  std::array<std::uint8_t, 33> deckOrder{};
  std::array<std::uint8_t, 33> deckPoints{};
  RuleOptions options;
};

// The deal of the state's deck, orders, points and options. nullopt when the state does
// not hold a deal the client would accept (a card twice, a target other than 301 or 501, ...):
// the server then has nothing it may send.
std::optional<std::string> FormatDeal(const GameState& state);

// The first kDealMessageSize characters of `text`. Refused unless every card is a card code,
// each of the 32 cards is there once, every order and point value is the one of its card,
// the target is 301 or 501 and every option character is one of the two.
Parsed<DealMessage> ParseDeal(std::string_view text);

}  // namespace klondar::duel
