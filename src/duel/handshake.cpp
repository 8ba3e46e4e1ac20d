/*
 * Builds and reads the opening hello messages and the chat line. The client's hello carries a head
 * of prefix, game code, protocol and "connect1". The server's reply carries its own fixed head.
 * Both end in a 20-character name field, converted between UTF-8 and cp1251 and padded with
 * spaces. Chat lines are "s" plus text.
 */
#include "duel/handshake.h"

#include "storage/cp1251.h"
#include "storage/fixed_text.h"

namespace klondar::duel {

namespace {

std::string NameField(std::string_view name) {
  return storage::PadRight(storage::Utf8ToCp1251(name), kNameWidth);
}

std::string ClientHelloHead(int gameCode) {
  // Only the last two digits of the code are sent, zero-padded. Example: code 5 gives "05" and
  // code 137 gives "37".
  return "vel" + storage::ZeroPadded(gameCode % 100, 2) + storage::ZeroPadded(kProtocol, 2) +
         "connect1";
}

Parsed<std::string> ReadName(std::string_view field) {
  using Result = Parsed<std::string>;
  // The field must be exactly 20 characters, so any bytes after the name make the hello fail.
  if (field.size() != kNameWidth) {
    return Result::Refused("a name field of " + std::to_string(field.size()) +
                           " characters, not 20");
  }
  if (storage::HasControlByte(field)) return Result::Refused("a control character in the name");
  // The padding spaces are dropped; a field of spaces only becomes empty and is refused.
  const std::string_view name = storage::TrimRight(field);
  if (name.empty()) return Result::Refused("an empty name");
  return Result::Ok(storage::Cp1251ToUtf8(name));
}

}  // namespace

std::string FormatClientHello(std::string_view name, int gameCode) {
  return ClientHelloHead(gameCode) + NameField(name);
}

std::string FormatServerHello(std::string_view name) {
  return std::string(kServerHelloHead) + NameField(name);
}

Parsed<std::string> ParseClientHello(std::string_view text, int gameCode) {
  const std::string head = ClientHelloHead(gameCode);
  if (text.size() < kClientHelloHead) return Parsed<std::string>::Refused("not a handshake");
  const std::string_view got = text.substr(0, kClientHelloHead);
  // The head is compared piece by piece, so the refusal says whether the prefix, the game code,
  // the protocol or "connect1" differs.
  if (got.substr(0, 3) != head.substr(0, 3)) return Parsed<std::string>::Refused("not a handshake");
  if (got.substr(3, 2) != head.substr(3, 2)) return Parsed<std::string>::Refused("another game");
  if (got.substr(5, 2) != head.substr(5, 2)) {
    return Parsed<std::string>::Refused("another protocol");
  }
  if (got.substr(7) != head.substr(7)) return Parsed<std::string>::Refused("not a handshake");
  return ReadName(text.substr(kClientHelloHead));
}

Parsed<std::string> ParseServerHello(std::string_view text) {
  if (!text.starts_with(kServerHelloHead)) return Parsed<std::string>::Refused("not a reply");
  return ReadName(text.substr(kServerHelloHead.size()));
}

std::string FormatChat(std::string_view text) {
  // The text is cut after conversion to cp1251, so at most 15 bytes of text follow the "s".
  return "s" + storage::Utf8ToCp1251(text).substr(0, kChatWidth);
}

Parsed<std::string> ParseChat(std::string_view text) {
  if (!text.starts_with('s')) return Parsed<std::string>::Refused("a chat line begins with \"s\"");
  // No length limit is applied: everything after the "s" is the chat text.
  return Parsed<std::string>::Ok(
      storage::Cp1251ToUtf8(storage::ControlsToSpaces(std::string(text.substr(1)))));
}

}  // namespace klondar::duel
