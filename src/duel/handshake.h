// The opening handshake and the chat line. Names and chat texts are UTF-8 here and cp1251
// on the wire.
#pragma once

#include <string>
#include <string_view>

#include "duel/parsed.h"

namespace klondar::duel {

inline constexpr int kGameCode = 37;
inline constexpr int kProtocol = 25;
inline constexpr std::size_t kNameWidth = 20;
inline constexpr std::size_t kChatWidth = 15;
// "vel" + code + protocol + "connect1", then the name field.
inline constexpr std::size_t kClientHelloHead = 15;
inline constexpr std::size_t kClientHelloSize = kClientHelloHead + kNameWidth;
inline constexpr std::string_view kServerHelloHead = "connect2";
inline constexpr std::size_t kServerHelloSize = 8 + kNameWidth;

// "vel3725connect1" + the name padded with spaces (or cut) to 20 characters.
std::string FormatClientHello(std::string_view name, int gameCode = kGameCode);
// "connect2" + the name field.
std::string FormatServerHello(std::string_view name);

// The server's test: "vel", its own game code, protocol 25 and "connect1" must all match,
// then a name field of exactly 20 characters. The name comes back without the spaces that
// fill the field, a name of all 20 characters whole.
Parsed<std::string> ParseClientHello(std::string_view text, int gameCode = kGameCode);
Parsed<std::string> ParseServerHello(std::string_view text);

// "s" + the text cut to 15 characters.
std::string FormatChat(std::string_view text);
// Everything after the "s"; control characters become spaces so that a line stays one line.
Parsed<std::string> ParseChat(std::string_view text);

}  // namespace klondar::duel
